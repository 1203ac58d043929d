/*
 * Exercises both component pools and the cached component lookup on game objects built by a common
 * fixture. Copies of one inactive template go out under a parent, come back as spares and are
 * handed out again, and the tests check identity, name, active state and spare count on the way.
 * The two pools are held to different rules: the extended one accepts a repeated return and keeps
 * old names, the simple one refuses the repeat and renames.
 */
#include "sdk/core/pool/component_pool.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "sdk/core/pool/autocached_behaviour.h"

namespace Quillfern::Pool {
namespace {

class CardView final : public Engine::Behaviour {
public:
    // Declaring the copy constructor suppresses the implicit default one, so it has to be asked
    // for.
    CardView() = default;
    CardView(const CardView& other) = default;
};

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        templateObject = Engine::GameObject::Create("card");
        cardTemplate = templateObject->AddComponent<CardView>();
        // A copy handed out with activate false is expected to be inactive, which the adoption
        // test relies on for its hidden copy.
        templateObject->SetActive(false);
        parent = Engine::GameObject::Create("table");
    }
    // Declared first, so it is destroyed after the objects below it.
    Engine::FramePump pump;
    std::shared_ptr<Engine::GameObject> templateObject;
    std::shared_ptr<CardView> cardTemplate;
    std::shared_ptr<Engine::GameObject> parent;
};

TEST_F(PoolTest, ExtendedPoolHandsBackAllButTheFirstAndReusesTheLastReturned) {
    ComponentPoolExtended<CardView> pool(cardTemplate, &parent->GetTransform(), false, false);
    // The literal needs the const char* overload: without it, pointer to bool would win over
    // std::string and the call would land in GetObject(bool, int).
    auto a = pool.GetObject("a", true);
    auto b = pool.GetObject("b", true);
    auto c = pool.GetObject("c", true);
    EXPECT_EQ(pool.GetObject(true, 0), a);
    EXPECT_EQ(pool.Active.size(), 3U);
    // Returns from the back, c and then b, so b ends up on top of the spares.
    pool.ReturnToPool(1);
    EXPECT_EQ(pool.Active, std::vector<std::shared_ptr<CardView>>{a});
    EXPECT_EQ(pool.SpareCount(), 2U);
    EXPECT_FALSE(b->GetGameObject().ActiveSelf());
    auto reused = pool.GetObject("new name", true);
    EXPECT_EQ(reused, b);                            // the last one returned
    EXPECT_EQ(reused->GetGameObject().Name(), "b");  // keeps its old name
    EXPECT_TRUE(reused->GetGameObject().ActiveSelf());
    pool.ReturnToPool(c);
    pool.ReturnToPool(c);
    EXPECT_EQ(pool.SpareCount(), 3U);  // c was spare already: now three entries
}

TEST_F(PoolTest, SimplePoolKeepsOneEntryPerCopyAndRenamesReusedOnes) {
    ComponentPool<CardView> pool(cardTemplate, &parent->GetTransform(), false);
    auto a = pool.GetObject("a", true);
    EXPECT_EQ(a->GetTransform().Parent(), &parent->GetTransform());
    pool.ReturnToPool(a);
    pool.ReturnToPool(a);
    pool.ReturnToPool(std::shared_ptr<CardView>());
    EXPECT_EQ(pool.SpareCount(), 1U);
    auto again = pool.GetObject("renamed", true);
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->GetGameObject().Name(), "renamed");
    EXPECT_THROW(ComponentPool<CardView>(nullptr, nullptr, false), Core::ArgumentNullException);
}

TEST_F(PoolTest, CopiesUnderTheParentAreAdopted) {
    ComponentPoolExtended<CardView> maker(cardTemplate, &parent->GetTransform(), false, false);
    auto shown = maker.GetObject(true);
    auto hidden = maker.GetObject(false);
    // Adopts without changing states: shown is active and counts as in use, hidden becomes the
    // spare.
    ComponentPoolExtended<CardView> keep(cardTemplate, &parent->GetTransform(), true, true);
    EXPECT_EQ(keep.Active, std::vector<std::shared_ptr<CardView>>{shown});
    EXPECT_EQ(keep.SpareCount(), 1U);
    // Adds the found copies in reverse, hidden and then shown, and deactivates shown although two
    // other pools still list it as in use.
    ComponentPool<CardView> stack(cardTemplate, &parent->GetTransform(), true);
    EXPECT_EQ(stack.SpareCount(), 2U);
    EXPECT_FALSE(shown->GetGameObject().ActiveSelf());
    EXPECT_EQ(stack.GetObject(false), shown);  // the first found is on top
}

class Holder final : public Utils::AutocachedBehaviour<CardView> {};

TEST_F(PoolTest, CachedLookupIsRedoneAfterDestruction) {
    auto object = Engine::GameObject::Create("holder");
    auto holder = object->AddComponent<Holder>();
    // A failed lookup is not final: the slot stays empty, so the next call searches again and
    // finds the component added since.
    EXPECT_EQ(holder->Cached(), nullptr);
    auto first = object->AddComponent<CardView>();
    EXPECT_EQ(holder->Cached(), first);
    // The local pointer first still owns the component, so the cache must go by engine destruction
    // and not by the pointer's lifetime.
    Engine::DestroyImmediate(*first);
    auto second = object->AddComponent<CardView>();
    EXPECT_EQ(holder->Cached(), second);
}

}  // namespace
}  // namespace Quillfern::Pool
