/*
 * Checks the object pool on stepped frames: copies made at start, reuse by type, growth on demand
 * and return. The fixture builds inactive templates, each carrying a Glow beside its PoolObject,
 * hands them to a new Pool and steps one frame so that Start can copy them. The tests then ask for
 * a Glow by type and go back to its PoolObject through the game object both share, to compare it
 * with the pool's list.
 */
#include "game/core/pool.h"

#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"

namespace Harrowdeck::Utils {
namespace {

// A component of the pooled effect objects.
class Glow final : public Engine::Behaviour {};

struct PoolTest : ::testing::Test {
    Engine::FramePump pump;
    std::shared_ptr<Pool> pool;

    static std::shared_ptr<PoolObject> Template(PoolObjectType type, std::int32_t count) {
        auto object = Engine::GameObject::Create("Template");
        object->SetActive(false);
        object->AddComponent<Glow>();
        auto poolObject = object->AddComponent<PoolObject>();
        poolObject->_poolObjectType = type;
        poolObject->_initialCount = count;
        return poolObject;
    }
    void MakePool(std::vector<std::shared_ptr<PoolObject>> templates) {
        auto object = Engine::GameObject::Create("Pool");
        pool = object->AddComponent<Pool>();
        // The templates have to be in place before the step below, because Start copies from them.
        pool->_poolObjectsTemplates = std::move(templates);
        pump.Step();  // Start makes the copies
    }
    static std::shared_ptr<PoolObject> PoolObjectOf(const std::shared_ptr<Glow>& glow) {
        return glow->GetGameObject().GetComponent<PoolObject>();
    }
};

TEST_F(PoolTest, IdleObjectsAreReusedInJoiningOrderAndMoreAreMadeOnDemand) {
    MakePool({Template(PoolObjectType::WinGlow, 2), Template(PoolObjectType::TapAnimation, 1)});
    ASSERT_EQ(pool->Objects().size(), 3u);
    for (const auto& object : pool->Objects()) {
        EXPECT_FALSE(object->GetGameObject().ActiveSelf());
        EXPECT_EQ(object->Transform().Parent(), &pool->GetGameObject().GetTransform());
    }
    auto first = pool->GetPoolObject<Glow>(PoolObjectType::WinGlow);
    auto second = pool->GetPoolObject<Glow>(PoolObjectType::WinGlow);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PoolObjectOf(first), pool->Objects()[0]);
    EXPECT_EQ(PoolObjectOf(second), pool->Objects()[1]);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());

    // All busy: a new copy, which joins when it comes back.
    auto extra = pool->GetPoolObject<Glow>(PoolObjectType::WinGlow);
    // The idle TapAnimation copy is of another type and does not serve this request. The list
    // stays at 2 + 1 = 3, since the extra copy is not entered until its return.
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(pool->Objects().size(), 3u);
    pool->ReturnObjectToPool(PoolObjectOf(extra));
    pool->ReturnObjectToPool(PoolObjectOf(extra));  // twice: one entry
    EXPECT_EQ(pool->Objects().size(), 4u);
    EXPECT_FALSE(extra->GetGameObject().ActiveSelf());
    // The first two are still out, so extra is the one idle WinGlow.
    EXPECT_EQ(pool->GetPoolObject<Glow>(PoolObjectType::WinGlow), extra);

    EXPECT_EQ(pool->GetPoolObject<Glow>(PoolObjectType::FaceUpFlare), nullptr);  // no template
    EXPECT_EQ(pool->GetTemplate(PoolObjectType::TapAnimation)->Type(), PoolObjectType::TapAnimation);
}

// The WinParticles template comes second, so its single copy sits behind the 300 others at index
// 300, which an 8-bit index (at most 255) could not reach.
TEST_F(PoolTest, MoreThan255PooledObjectsAreAllReachable) {
    MakePool({Template(PoolObjectType::ParticleSystem, 300), Template(PoolObjectType::WinParticles, 1)});
    ASSERT_EQ(pool->Objects().size(), 301u);
    auto last = pool->GetPoolObject<Glow>(PoolObjectType::WinParticles);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(PoolObjectOf(last), pool->Objects()[300]);
}

}  // namespace
}  // namespace Harrowdeck::Utils
