/*
 * Tests the banner's state changes together with the default animation, on a real object tree
 * whose time moves only through the fixture's pump. The fixture builds one tile carrying the
 * canvas group, view and banner, and Note records callbacks in order in calls. The tests cover a
 * full show, a hide that interrupts a show, and the banner's own Show and Hide.
 */
#include "sdk/ui/banners/banner.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/ui_fixture.h"

namespace Quillfern::UI {
namespace {

using Engine::UI::Testing::UiFixture;

class TileView : public Engine::Behaviour {};

// A banner that becomes Active when shown and counts its hooks.
class TileBanner : public BaseBanner<TileView> {
public:
    int stateUpdates = 0, initialized = 0;
    BannerState next = BannerState::Active;
    bool animated = true;

protected:
    void OnStateUpdated() override { ++stateUpdates; }
    void OnInitialize() override { ++initialized; }
    void OnBecomeVisible() override {}
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void OnFocused() override {}
    // Reached from Show through the default OnShow, so the tests that call Show go through
    // SetBannerState as well.
    void UpdateBannerState() override { SetBannerState(next, animated, nullptr); }
};

struct BannerTest : ::testing::Test {
    UiFixture screen;
    std::shared_ptr<Engine::GameObject> tile = UiFixture::MakeRect("Tile", *screen.canvasObject, {0, 0}, {300, 100});
    std::shared_ptr<Engine::UI::CanvasGroup> group = tile->AddComponent<Engine::UI::CanvasGroup>();
    std::shared_ptr<TileView> view = tile->AddComponent<TileView>();
    std::shared_ptr<TileBanner> banner = tile->AddComponent<TileBanner>();
    std::vector<std::string> calls;

    BannerTest() {
        banner->_canvasGroup = group.get();
        banner->_bannerView = view.get();
        banner->Initialize();
        // The tile must start inactive, since showing an active one finishes at once without
        // animating.
        tile->SetActive(false);
    }
    Callback Note(const char* what) {
        return [this, what] { calls.emplace_back(what); };
    }
    float Scale() const { return tile->GetTransform().LocalScale().x; }
};

TEST_F(BannerTest, AShowPopsInFromLargerWhileFadingInAndAnInstantShowEndsAtRestAtOnce) {
    EXPECT_EQ(banner->initialized, 1);
    banner->SetBannerState(BannerState::Active, true, Note("shown"));
    EXPECT_TRUE(tile->ActiveSelf());
    EXPECT_EQ(banner->stateUpdates, 1);  // right after the animation started
    // Halfway through the 0.8 second show, so scale and alpha are both still between their start
    // and end values.
    screen.pump.StepFor(0.4f);
    EXPECT_GT(Scale(), 1);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    EXPECT_TRUE(calls.empty());
    // Brings the total to 0.85 seconds, just past the end of the show.
    screen.pump.StepFor(0.45f);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown"}));
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->blocksRaycasts);

    // Already active: another show (ActiveStub) finishes at once; the same state again is ignored.
    banner->SetBannerState(BannerState::ActiveStub, true, Note("stub"));
    // The state already matches, so SetBannerState returns before it reaches the animation and the
    // callback is dropped.
    banner->SetBannerState(BannerState::ActiveStub, true, Note("ignored"));
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "stub"}));
}

TEST_F(BannerTest, AHideDuringAShowCompletesTheShowFirstAndLoadingNeverCallsBack) {
    banner->SetBannerState(BannerState::Active, true, Note("shown"));
    screen.pump.StepFor(0.2f);
    banner->SetBannerState(BannerState::Hidden, true, Note("hidden"));
    // The hide completes the running show before it starts, so "shown" is recorded without any
    // further step of the pump.
    EXPECT_EQ(calls, (std::vector<std::string>{"shown"}));
    EXPECT_EQ(group->alpha, 1);
    // Completing the show turned raycasts on and the starting hide turned them off again; the
    // alpha is still 1 because no time has passed.
    EXPECT_FALSE(group->blocksRaycasts);
    screen.pump.StepFor(0.85f);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_FALSE(tile->ActiveSelf());
    EXPECT_EQ(group->alpha, 0);

    banner->SetBannerState(BannerState::Loading, true, Note("loading"));
    screen.pump.StepFor(1);
    // Loading changes the state but plays nothing, so the count stays at the two earlier
    // callbacks.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_THROW(banner->SetBannerState(BannerState::None, true, nullptr), std::out_of_range);
    EXPECT_EQ(banner->State(), BannerState::None);  // taken before the refusal
}

TEST_F(BannerTest, HidingTheBannerCompletesARunningShowThenHidesItWithoutAnimation) {
    banner->Show();
    EXPECT_TRUE(banner->IsShown());
    screen.pump.StepFor(0.2f);
    // Taken after the show has counted its own update, so the difference below belongs to Hide
    // alone.
    const int updates = banner->stateUpdates;
    banner->Hide();
    EXPECT_FALSE(banner->IsShown());
    EXPECT_EQ(banner->State(), BannerState::Hidden);
    EXPECT_FALSE(tile->ActiveSelf());
    // Finalizing the show adds no state update; the one counted here comes from the change to
    // Hidden.
    EXPECT_EQ(banner->stateUpdates, updates + 1);
    banner->Hide();  // already hidden: nothing more
    EXPECT_EQ(banner->stateUpdates, updates + 1);
}

}  // namespace
}  // namespace Quillfern::UI
