/*
 * Steps a test screen frame by frame and compares a log of completion events with the look of the
 * window. The fixture builds a window with a background group and a panel, and its listeners
 * append "open" or "close". The tests cover immediate completion, replaced runs, requests made
 * before the controller is ready, and destruction.
 */
#include "game/menus/animation/window_animation_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_fixture.h"

namespace Harrowdeck::Menus {
namespace {

using Engine::UI::Testing::UiFixture;

struct Controllers : ::testing::Test, UiFixture {
    std::vector<std::string> log;

    void Listen(WindowAnimationControllerBase& c) {
        c.OnOpenAnimationComplete.Add([this] { log.push_back("open"); });
        c.OnCloseAnimationComplete.Add([this] { log.push_back("close"); });
    }
    void Run(float seconds) {
        // Counts 60 steps to a second; adding 0.5 rounds to the nearest step, so 0.1 s gives 6 and
        // 1 s gives 60.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Step();
    }
    // A window with a faded background and a panel, `T` on it.
    template <typename T>
    std::shared_ptr<T> Window() {
        auto window = MakeRect("Window", *canvasObject, {0, 0}, {400, 300});
        auto group = window->AddComponent<Engine::UI::CanvasGroup>();
        auto panel = MakeRect("Panel", *window, {0, -50}, {300, 100});
        auto hidden = MakeRect("Hidden", *window, {0, -300}, {10, 10});
        // The window stays inactive while the component is added and its parts are assigned, so
        // that Awake finds them set when the window is activated.
        window->SetActive(false);
        auto c = window->AddComponent<T>();
        c->_canvasGroup = group.get();
        if constexpr (std::is_same_v<T, PopupWindowAnimationController>) {
            c->_scaledPanel = &RectOf(*panel);
        } else {
            c->_movedPanel = &RectOf(*panel);
            c->_hidePositionAnchor = &RectOf(*hidden);
        }
        window->SetActive(true);
        Listen(*c);
        return c;
    }
};

TEST_F(Controllers, TheEmptyControllerCompletesBeforeTheRunReturns) {
    auto window = MakeRect("Window", *canvasObject, {0, 0}, {100, 100});
    auto c = window->AddComponent<EmptyWindowAnimationController>();
    Listen(*c);
    // No Step follows, so the log entry can only come from inside the call itself.
    c->RunOpenAnimation();
    EXPECT_EQ(log, (std::vector<std::string>{"open"}));
    // A given action replaces every handler of that completion.
    c->RunCloseAnimation([this] { log.push_back("given"); });
    EXPECT_EQ(log, (std::vector<std::string>{"open", "given"}));
}

TEST_F(Controllers, ThePopupScalesAndFadesInAndAReplacedRunNeverCompletes) {
    auto c = Window<PopupWindowAnimationController>();
    auto& panel = *c->_scaledPanel;
    // Awake alone must have put the window into its closed look, as no run has started yet.
    EXPECT_FLOAT_EQ(c->_canvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, c->_minScale.x);

    c->RunOpenAnimation();
    // Six frames end before both the 0.2 s fade and the 0.25 s scaling, so the opening is still
    // under way.
    Run(0.1f);
    EXPECT_TRUE(log.empty());
    // Closing while opening kills the opening: only the close completes.
    c->RunCloseAnimation();
    // A full second would be enough for the opening to finish as well, so a log with only "close"
    // proves it was killed.
    Run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"close"}));
    EXPECT_FLOAT_EQ(c->_canvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, c->_minScale.x);

    log.clear();
    c->RunOpenAnimation();
    Run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"open"}));
    EXPECT_FLOAT_EQ(c->_canvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
    EXPECT_FALSE(c->IsAnimating());
}

TEST_F(Controllers, TheMovePanelWaitsOneFrameAfterEnablingAndRunsTheLastRequest) {
    auto c = Window<MoveWindowAnimationController>();
    auto& panel = *c->_movedPanel;
    const auto hidden = c->_hidePositionAnchor->Position();
    EXPECT_FLOAT_EQ(panel.Position().y, hidden.y);
    EXPECT_FALSE(c->Initialized());

    c->RunOpenAnimation();
    c->RunCloseAnimation();  // replaces the waiting open
    // Both requests were only stored, so no sequence exists until the first frame has passed.
    EXPECT_FALSE(c->IsAnimating());
    Run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"close"}));

    log.clear();
    c->RunOpenAnimation();
    // The controller is ready by now, so the run starts within the call, before any step.
    EXPECT_TRUE(c->IsAnimating());
    Run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"open"}));
    EXPECT_FLOAT_EQ(c->_canvasGroup->alpha, 1);
    // Comparing with Offset() keeps the check valid for either screen shape, 16 or 34.
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, c->Offset());

    c->RunCloseAnimation();
    Run(1);
    EXPECT_FLOAT_EQ(c->_canvasGroup->alpha, 0);
    EXPECT_NEAR(panel.Position().y, hidden.y, 1e-3);
}

TEST_F(Controllers, DestroyingTheWindowStopsTheAnimationAndClearsTheEvents) {
    auto c = Window<PopupWindowAnimationController>();
    c->RunOpenAnimation();
    Step();
    Engine::Destroy(c->GetGameObject());
    // The shared pointer still holds the component after Destroy, so the empty log shows that the
    // animation was stopped, not merely that its object was freed.
    Run(1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace Harrowdeck::Menus
