#include "game/session/views/new_high_score_view.h"

#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "game/session/views/stats_variables_factory.h"

namespace Harrowdeck::Session::Views {
namespace {

using Engine::UI::CanvasGroup;
using Engine::UI::Testing::UiFixture;

// The celebration over a panel: the cup (60 x 60) on its backing, the
// label, the rays and one particle effect; the cup's slot (30 x 20) sits
// 100 units to the right.
struct CelebrationTest : ::testing::Test, UiFixture {
    // Members are initialised in declaration order and later ones use earlier ones as parents, so
    // the view object must precede the backing, and the backing the cup.
    std::shared_ptr<Engine::GameObject> viewObject = MakeRect("Celebration", *canvasObject, {0, 0}, {300, 200});
    std::shared_ptr<NewHighScoreView> view = viewObject->AddComponent<NewHighScoreView>();
    std::shared_ptr<Engine::GameObject> backing = MakeRect("Backing", *viewObject, {0, 20}, {80, 80});
    std::shared_ptr<Engine::GameObject> cup = MakeTarget<Engine::UI::Image>("Cup", *backing, {0, 0}, {60, 60});
    std::shared_ptr<Engine::GameObject> label = MakeTarget<Engine::UI::Text>("Label", *viewObject, {0, -50}, {215, 40});
    std::shared_ptr<Engine::GameObject> rays = MakeTarget<Engine::UI::Image>("Rays", *viewObject, {0, 20}, {200, 200});
    std::shared_ptr<Engine::GameObject> slot = MakeRect("Slot", *canvasObject, {100, 0}, {30, 20});
    std::shared_ptr<Engine::Anim::ParticleSystem> stars;

    CelebrationTest() {
        view->CupBackgroundTransform = &RectOf(*backing);
        view->CupCanvasGroup = backing->AddComponent<CanvasGroup>().get();
        view->CupIconTransform = &RectOf(*cup);
        view->CupIcon = cup->GetComponent<Engine::UI::Image>().get();
        view->CupFlightTarget = &RectOf(*slot);
        view->LabelTransform = &RectOf(*label);
        view->LabelCanvasGroup = label->AddComponent<CanvasGroup>().get();
        view->RaysTransform = &RectOf(*rays);
        view->RaysCanvasGroup = rays->AddComponent<CanvasGroup>().get();
        // The effect is registered twice on purpose: StarsBottom receives the start speed, while
        // PlayParticles starts what is in the ParticleSystems list.
        auto effects = Engine::GameObject::Create("Stars", &viewObject->GetTransform());
        stars = effects->AddComponent<Engine::Anim::ParticleSystem>();
        view->StarsBottom = stars.get();
        view->ParticleSystems = {stars.get()};
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses no
        // step: 0.25 s is 15 steps, 1.5 s is 90.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Step();
    }
};

TEST_F(CelebrationTest, CupPopsUpWithTheLabelAndRaysThenFliesIntoItsSlot) {
    view->ResetState();
    EXPECT_FALSE(viewObject->ActiveSelf());
    EXPECT_FLOAT_EQ(backing->GetTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(view->CupCanvasGroup->alpha, 0);
    // ResetState has left the object inactive, and AddAnimation expects the caller to have
    // activated it.
    viewObject->SetActive(true);
    const Engine::Vector3 start = cup->GetTransform().Position();

    auto sequence = Engine::Anim::Sequence::Create();
    view->AddAnimation(sequence);
    // At 0.25 s nothing has begun, as the first tweens start at 0.3 s.
    Run(0.25f);
    EXPECT_FLOAT_EQ(view->LabelCanvasGroup->alpha, 0);
    // At 0.45 s the rays' short fade (0.3 s to 0.4 s) is over and the particle callback at 0.4 s
    // has fired.
    Run(0.2f);
    EXPECT_FLOAT_EQ(view->RaysCanvasGroup->alpha, 1);
    EXPECT_TRUE(stars->IsPlaying());
    // w / 43 - 1 <= speed <= w / 43 with w = 215.
    EXPECT_GE(stars->startSpeed.min, 4);
    EXPECT_LE(stars->startSpeed.max, 5);
    // At 0.75 s the pops, which end at 0.7 s, are complete, and so is the change of the cup's
    // parent that hangs on the backing's pop.
    Run(0.3f);
    EXPECT_FLOAT_EQ(backing->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(view->CupCanvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(view->LabelCanvasGroup->alpha, 1);
    // Off the backing, at the same place, ready to fly.
    EXPECT_EQ(cup->GetTransform().Parent(), &viewObject->GetTransform());
    // The cup sits at the backing's local origin, so scaling the backing does not shift it.
    EXPECT_NEAR(cup->GetTransform().Position().x, start.x, 0.5f);
    Run(1.5f);  // 2.25 s
    EXPECT_FLOAT_EQ(view->LabelCanvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(backing->GetTransform().LocalScale().x, 0.5f);
    // The fades ended at 2.2 s while the flight runs from 2.1 s to 2.5 s, so here the cup is only
    // under way.
    EXPECT_GT(cup->GetTransform().Position().x, start.x);
    Run(0.4f);  // 2.65 s
    EXPECT_NEAR(cup->GetTransform().Position().x, slot->GetTransform().Position().x, 0.01f);
    // The slot is 30 x 20 and the cup 60 x 60, which gives 0.5 across and a third down.
    EXPECT_NEAR(cup->GetTransform().LocalScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(cup->GetTransform().LocalScale().y, 20.0f / 60, 1e-4);
    // The rays go on turning until 3.0 s although they have been invisible since 2.0 s.
    Run(0.5f);  // 3.15 s
    EXPECT_NEAR(rays->GetTransform().LocalEulerAngles().z, -90, 0.01f);

    // The second reset starts from a finished run, so it has to undo the new parent, the flight
    // and the rotation as well.
    view->ResetState();
    EXPECT_EQ(cup->GetTransform().Parent(), &backing->GetTransform());
    EXPECT_EQ(cup->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(rays->GetTransform().LocalEulerAngles().z, 0);
    EXPECT_FALSE(stars->IsPlaying());
}

TEST(StatsVariablesFactory, ThePanelFollowsTheModeTheNewLoopGroupTheShopAndTheDevice) {
    UiFixture ui;
    auto parent = Engine::GameObject::Create("Parent");
    std::map<std::string, int> loads;
    auto loader = [&](const std::string& name) {
        // The name is captured by value because the returned loader outlives this call; the
        // counter map is shared by reference.
        return [&, name] {
            ++loads[name];
            auto panel = Engine::GameObject::Create(name);
            panel->SetActive(false);
            return panel;
        };
    };
    const StatsVariablesFactory::Templates templates{loader("default"), loader("dclo"), loader("dclo-shop"),
                                                     loader("nhs"), loader("nhs-tablet")};
    using Core::GameMode;
    struct Case {
        GameMode mode;
        bool newLoop, shop, tablet;
        // The rows separate the flags: the shop matters only together with the new loop (LiveOps
        // with the shop alone stays on default), and the tablet flag only in HighScore, which
        // ignores the other two. Tutorial has no panel.
        const char* expected;
    } cases[] = {
        {GameMode::Random, false, false, false, "default"},         {GameMode::Random, true, false, false, "dclo"},
        {GameMode::DailyChallenge, true, true, false, "dclo-shop"}, {GameMode::StoryBook, true, false, true, "dclo"},
        {GameMode::LiveOps, false, true, false, "default"},         {GameMode::HighScore, false, false, false, "nhs"},
        {GameMode::HighScore, true, true, true, "nhs-tablet"},      {GameMode::Tutorial, true, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected ? c.expected : "none");
        // Each row gets its own factory, so no template cached by an earlier row is reused.
        StatsVariablesFactory factory(templates, c.shop);
        auto panel = factory.CreateInstance(parent->GetTransform(), c.mode, c.newLoop, c.tablet);
        if (!c.expected) {
            EXPECT_FALSE(panel);
            continue;
        }
        ASSERT_TRUE(panel);
        // The suffix shows that the panel is a copy and not the loaded template itself.
        EXPECT_EQ(panel->Name(), std::string(c.expected) + "(Clone)");
        EXPECT_EQ(panel->GetTransform().Parent(), &parent->GetTransform());
    }
    StatsVariablesFactory factory(templates, false);
    factory.CreateInstance(parent->GetTransform(), GameMode::Random, false, false);
    factory.CreateInstance(parent->GetTransform(), GameMode::Bramble, false, false);
    // Two rows of the table, Random and LiveOps, loaded the default template once each. The last
    // factory makes two panels from it but adds one load, which gives 3.
    EXPECT_EQ(loads["default"], 3) << "one load per factory";
}

}  // namespace
}  // namespace Harrowdeck::Session::Views
