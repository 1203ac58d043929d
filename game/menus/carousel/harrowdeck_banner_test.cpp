// The simpler banner base: its state reports, its show request, disposal
// that silences both, and the live-ops variant with its view absent and
// present.

#include "game/menus/carousel/harrowdeck_banner_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "game/menus/carousel/banner_sources.h"
#include "game/menus/testing/menu_screen.h"

namespace Harrowdeck::Menus {
namespace {

using State = HarrowdeckBannerController::State;

// Counts the calls of the two protected hooks, which a test cannot otherwise see.
class CountingBanner final : public HarrowdeckBannerController {
public:
    int inits = 0, disposals = 0;

protected:
    void InitInternal() override { ++inits; }
    void DisposeInternal() override { ++disposals; }
};

TEST(HarrowdeckBanner, ReportsEachNewStateAndItsShowRequestUntilDisposed) {
    Testing::MenuScreen screen;
    auto object = Engine::GameObject::Create("Banner");
    auto banner = object->AddComponent<CountingBanner>();
    banner->Init(4);
    EXPECT_EQ(banner->ShowPriority, 4);
    EXPECT_EQ(banner->inits, 1);
    EXPECT_EQ(banner->CurrentState(), State::Hidden);

    std::vector<State> states;
    int requests = 0;
    auto stateToken = banner->OnStateChanged().Subscribe([&](State s) { states.push_back(s); });
    auto requestToken = banner->ShowRequested().Subscribe([&] { ++requests; });
    // Showing comes twice in a row, so five calls should give four reports.
    for (State s : {State::Showing, State::Showing, State::Shown, State::Hiding, State::Hidden})
        banner->SetCurrentState(s);
    EXPECT_EQ(states, (std::vector<State>{State::Showing, State::Shown, State::Hiding, State::Hidden}))
        << "only changes are reported";
    banner->RequestShow();
    EXPECT_EQ(requests, 1);

    banner->Dispose();
    // The second call must stop at the disposed flag; otherwise the count below would be 2.
    banner->Dispose();
    EXPECT_EQ(banner->disposals, 1) << "disposed once";
    // The state itself still changes after disposal, but the listeners were cleared, so the list
    // stays at four.
    banner->SetCurrentState(State::Shown);
    banner->RequestShow();
    EXPECT_EQ(states.size(), 4u) << "no listener after disposal";
    EXPECT_EQ(requests, 1);
    Engine::Destroy(*object);
    // Lets the destruction run its course. OnDestroy then calls Dispose a third time, which must
    // not reach the hook again.
    screen.Step();
    EXPECT_EQ(banner->disposals, 1) << "destruction does not dispose again";
}

// A live-ops view that shows the banner through its show callback when asked to show.
class CallingBackView final : public ILiveOpsBannerView {
public:
    // With no view object, InitInternal skips the reparenting, so these tests cover only the calls
    // between banner and view.
    Engine::GameObject* ViewObject() override { return nullptr; }
    std::optional<int> CurrentEventId() const override { return 3; }
    void Initialize(std::function<void(bool, std::function<void()>)> show,
                    std::function<void(bool, std::function<void()>)>) override {
        // Only the show callback is kept; the hide callback is ignored.
        _show = std::move(show);
    }
    void Subscribe() override {}
    void Unsubscribe() override {}
    void Show() override {
        ++shows;
        // Calls the banner back before this Show returns, while the banner's flag is still set.
        // That is the nested case the banner has to complete without starting over.
        if (_show) _show(true, [this] { ++completed; });
    }
    void Hide() override {}
    void FocusChanged(bool) override {}
    int shows = 0, completed = 0;

private:
    std::function<void(bool, std::function<void()>)> _show;
};

// With the view, one Show should run as follows: the request is raised once, the view shows once,
// its call back into the banner only runs the completion, and everything unwinds. Without the flag
// the two would call each other without end.
TEST(HarrowdeckBanner, TheLiveOpsVariantRequestsAShowThenShowsItsView) {
    // In the pass without a view, the request is still raised and nothing else happens.
    for (const bool withView : {false, true}) {
        SCOPED_TRACE(withView ? "with the live-ops view" : "without live-ops");
        Testing::MenuScreen screen;
        auto view = std::make_shared<CallingBackView>();
        if (withView) screen.data.more.push_back([view](Testing::MenuTestRoot& r) { r.Add<ILiveOpsBannerView>(view); });
        // On the screen's canvas, where the menu's feature views are handed down.
        auto object = Engine::GameObject::Create("LiveOpsBanner", &screen.canvasObject->GetTransform());
        auto banner = object->AddComponent<Ui::LiveOpsBannerController>();
        // Init looks the view up, so the view has to be registered and the banner placed under the
        // canvas before this.
        banner->Init(0);
        EXPECT_EQ(banner->LiveOpsBanner() != nullptr, withView);
        int requests = 0;
        auto token = banner->ShowRequested().Subscribe([&] { ++requests; });
        banner->Show(true, nullptr);
        // Stays at 1 with the view too, which shows that the nested call raised no second request.
        EXPECT_EQ(requests, 1);
        // The view's own call back into the banner completes without asking again.
        EXPECT_EQ(view->shows, withView ? 1 : 0);
        // The completion comes from the banner's nested branch, as the outer call was given no
        // callback.
        EXPECT_EQ(view->completed, withView ? 1 : 0);
        Engine::Destroy(*object);
        screen.Step();
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus
