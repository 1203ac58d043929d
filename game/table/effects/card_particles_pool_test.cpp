/*
 * Lends a pooled burst to a real card view, steps the frames by hand and reads the pool's taken
 * count to see the loan open and close. The fixture declares the view last, so it is destroyed
 * first, while the lender, the pool and the scene root it depends on still exist.
 */
#include "game/table/effects/card_particles_pool.h"

#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "game/table/views/card_skin.h"

namespace Harrowdeck::GameView {
namespace {

// A card view lent the pool's old-style burst.
class CardParticlesLending : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        sprites = EffectSprites::Load(HD_ART_DIR, error);
        ASSERT_TRUE(sprites) << error;
        skin = CardSkin::Load(HD_ART_DIR, 1, 1, error);
        ASSERT_TRUE(skin) << error;
        root = Engine::GameObject::Create("Table");
        effects = std::make_unique<EffectPool>(sprites, &root->GetTransform());
        lender = std::make_unique<CardParticlesPool>(*effects);
        card.SetOpened(true);
        view = std::make_unique<CardView>(card, *skin, &root->GetTransform());
    }

    Engine::FramePump pump;
    std::shared_ptr<EffectSprites> sprites;
    std::shared_ptr<CardSkin> skin;
    std::shared_ptr<Engine::GameObject> root;
    std::unique_ptr<EffectPool> effects;
    std::unique_ptr<CardParticlesPool> lender;
    Core::Card card{Core::CardSuit::Hearts, Core::CardRank::A};
    std::unique_ptr<CardView> view;
};

TEST_F(CardParticlesLending, TheBurstPlaysOnTheCardAndGoesBackToThePoolWhenItEnds) {
    view->RunParticles(*lender);
    pump.StepFor(0.1, 0.01);
    EXPECT_TRUE(view->AreParticlesPlaying());
    EXPECT_EQ(effects->Taken(CardParticles::Type), 1u);

    // Now 0.7 s in, past the system's 0.5 s duration and the particles' 0.4 s lifetime.
    pump.StepFor(0.6, 0.01);
    EXPECT_FALSE(view->AreParticlesPlaying());
    EXPECT_EQ(effects->Taken(CardParticles::Type), 0u) << "back after its cycle";
    // The returned effect is the pool's one spare, so Get hands out that same object and its
    // parent can be checked.
    auto& idle = effects->Get<CardParticles>(CardParticles::Type);
    EXPECT_EQ(idle.Transform().Parent(), &root->GetTransform()) << "under the pool again";
    // Put back before the next loan: were it still taken, the pool would make a second effect and
    // the count below would be 2.
    effects->Return(CardParticles::Type, idle);
    // Lent again, the card plays the pool's one effect.
    view->RunParticles(*lender);
    pump.StepFor(0.1, 0.01);
    EXPECT_TRUE(view->AreParticlesPlaying());
    EXPECT_EQ(effects->Taken(CardParticles::Type), 1u);
}

TEST_F(CardParticlesLending, ACardThatGoesMidBurstGivesTheEffectBackAlive) {
    view->RunParticles(*lender);
    pump.StepFor(0.1, 0.01);
    // The view is destroyed while the burst is attached to it, so the effect must leave the card
    // before the card's object goes.
    view.reset();
    pump.Step(0.01);
    EXPECT_EQ(effects->Taken(CardParticles::Type), 0u);
    auto& again = effects->Get<CardParticles>(CardParticles::Type);
    EXPECT_FALSE(again.Particles().GetGameObject().IsDestroyed());
    EXPECT_EQ(again.Transform().Parent(), &root->GetTransform()) << "under the pool, not the gone card";
    lender->ReturnParticles(again.Particles());  // not lent by the lender: left alone
    // The one taken is `again`, which came straight from the pool and so has no entry in the
    // lender's map.
    EXPECT_EQ(effects->Taken(CardParticles::Type), 1u);
}

}  // namespace
}  // namespace Harrowdeck::GameView
