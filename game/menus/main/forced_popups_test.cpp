// The forced popups at the main menu over small doubles of the features'
// popup sources: the order (tournaments, events, live-ops), one popup per
// pass, the idle test, a request during a pass, and the cross-promotion.

#include "game/menus/main/forced_popups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/menus/main/forced_popup_sources.h"
#include "game/menus/main/main_screen_template.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/menus/main/menu_scene_port.h"
#include "game/menus/testing/main_screen_services.h"
#include "game/menus/testing/menu_screen.h"

namespace Harrowdeck::Menus {
namespace {

// All the doubles write to this one list, so a test can check the order of calls across features.
struct Log {
    std::vector<std::string> calls;
};

// Only the two cross-promotion calls are recorded, as they are all the handler asks of the scene;
// the rest are inert.
class FakeScene final : public IMenuScene {
public:
    explicit FakeScene(Log& log) : _log(log) {}
    void StartNewDefaultModeGame(const std::string&) override {}
    bool ContinueGame() override { return false; }
    void FadeIn(std::function<void()> onFaded) override {
        // The callback runs at once, so a caller waiting for the fade goes on without any frames
        // passing.
        if (onFaded) onFaded();
    }
    void FadeOut() override {}
    void CancelDelayedShowCrossPromo() override { _log.calls.push_back("cancel cross-promo"); }
    void DelayedTryShowCrossPromo(bool shown) override {
        _log.calls.push_back(shown ? "cross-promo dropped" : "cross-promo may run");
    }
    bool OpenCalendar() override { return false; }
    void OpenMe() override {}
    void GoToBackground() override {}
    [[nodiscard]] std::string CurrentUIPlacement() const override { return "main_screen"; }
    void OpenSettings() override {}
    void OpenAwards() override {}
    bool OpenCoinShop(const std::string&, std::function<void()>) override { return false; }

private:
    Log& _log;
};

// The "popup" is just a flag: IsFinishedPopup ignores the window it is given, so the main window
// can stay on top. Nothing here clears shownWindow, so a test that runs several passes resets it
// itself.
class FakeTournaments final : public ITournamentsPopups {
public:
    explicit FakeTournaments(Log& log) : _log(log) {}
    void ShowPendingPopUp() override {
        _log.calls.push_back("tournaments asked");
        if (pending) shownWindow = true;
    }
    bool IsFinishedPopup(const Quillfern::UI::IWindowController*) const override { return shownWindow; }
    bool pending = false;
    bool shownWindow = false;

private:
    Log& _log;
};

class FakeEvents final : public IEventsPopups {
public:
    explicit FakeEvents(Log& log) : _log(log) {}
    Quillfern::Core::Event<>& ShowPopupRequest() override { return request; }
    bool TryShowPopup(std::function<void()> onClosed) override {
        _log.calls.push_back("events asked");
        if (!pending) return false;
        // Each pending popup is shown once, so a repeat pass finds nothing waiting.
        pending = false;
        // The callback is kept so that a test can choose the moment the popup closes by calling
        // it.
        close = std::move(onClosed);
        return true;
    }
    Quillfern::Core::Event<> request;
    bool pending = false;
    std::function<void()> close;

private:
    Log& _log;
};

// Showing the popup changes no state: while finished and need stay set, each idle pass that
// reaches this step shows it again.
class FakeLiveOps final : public ILiveOpsPopups {
public:
    explicit FakeLiveOps(Log& log) : _log(log) {}
    bool HasOpenWindow() const override { return windowOpen; }
    bool IsFinishedEventToShow() const override { return finished; }
    bool IsNeedToShowPopup() const override { return need; }
    void ShowPopup() override { _log.calls.push_back("live-ops popup"); }
    Quillfern::Core::Event<>& RequestToShowPopup() override { return request; }
    bool windowOpen = false, finished = false, need = false;
    Quillfern::Core::Event<> request;

private:
    Log& _log;
};

// The flag and the event are independent, so a test has to clear animating itself before it raises
// completed.
class FakeBanners final : public IBannersSettling {
public:
    bool IsAnimating() const override { return animating; }
    Quillfern::Core::Event<>& AnimationsCompleted() override { return completed; }
    bool animating = false;
    Quillfern::Core::Event<> completed;
};

struct Popups : ::testing::Test, Testing::MenuScreen {
    // The log is declared before the doubles because they keep a reference to it; it is thus built
    // before them and destroyed after them.
    Log log;
    std::shared_ptr<FakeScene> scene = std::make_shared<FakeScene>(log);
    std::shared_ptr<FakeTournaments> tournaments = std::make_shared<FakeTournaments>(log);
    std::shared_ptr<FakeEvents> events = std::make_shared<FakeEvents>(log);
    std::shared_ptr<FakeLiveOps> liveOps = std::make_shared<FakeLiveOps>(log);
    FakeBanners banners;
    std::shared_ptr<Engine::GameObject> windowTemplate = MakeMainScreenTemplate(false);
    MainScreenViewController* window = nullptr;
    std::unique_ptr<MainScreenForcedPopupsHandler> handler;

    Popups() : MenuScreen(375, 812) {
        // The window gets the same doubles through the test root, so its own handler would write
        // to the same log if it stayed subscribed.
        data.more.push_back([this](Testing::MenuTestRoot& root) {
            root.Add<IMenuScene>(scene);
            root.Add<ITournamentsPopups>(tournaments);
            root.Add<IEventsPopups>(events);
            root.Add<ILiveOpsPopups>(liveOps);
        });
        settings->phone.ViewControllers.insert(settings->phone.ViewControllers.begin(),
                                               windowTemplate->GetComponent<MainScreenViewController>());
        templates.push_back(windowTemplate);
        Testing::UseBoundServices(*windowTemplate);
        window = MainScreenViewController::OpenIn(*manager, {windowTemplate});
        Step();
        // The window's own chain (without a carousel) stays out of the way of the one tested here.
        window->ForcedPopups()->Unsubscribe();
        // This handler is built by hand so that it gets the fake banners; the real window serves
        // as host for its deferred steps and as the top window the idle test looks for.
        handler = std::make_unique<MainScreenForcedPopupsHandler>(
            &banners, manager.get(), Engine::Handle<Engine::Behaviour>(static_cast<Engine::Behaviour&>(*window)),
            ForcedPopupsServices{tournaments, events, liveOps}, scene);
        handler->Subscribe();
    }
    // The handler holds bare pointers to the banners and the manager, so it goes while both still
    // exist.
    ~Popups() override { handler.reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    // One pass: its tournaments wait included.
    void Pass() {
        handler->ProcessPopups();
        // Ten frames of waiting and one to spare make sure the deferred tournaments check has run,
        // along with the steps that follow it directly.
        Frames(MainScreenForcedPopupsHandler::TournamentsWaitFrames + 1);
    }
};

// Later features stay pending in the cases where an earlier one wins, so a wrong order would show
// up as extra or different calls. The event case logs no cross-promotion call because its pass has
// not ended when the log is compared.
TEST_F(Popups, APassShowsTheFirstWaitingPopupInFeatureOrder) {
    struct Case {
        const char* what;
        bool tournament, event, liveOpsFinished;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"nothing waits", false, false, false, {"tournaments asked", "events asked", "cross-promo may run"}},
        {"a tournament result comes first",
         true,
         true,
         true,
         {"tournaments asked", "cancel cross-promo", "cross-promo dropped"}},
        {"then an event popup", false, true, true, {"tournaments asked", "events asked"}},
        {"then the live-ops finish popup",
         false,
         false,
         true,
         {"tournaments asked", "events asked", "live-ops popup", "cancel cross-promo", "cross-promo dropped"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.calls.clear();
        tournaments->pending = c.tournament;
        // No window really closes here, so the result of an earlier case would otherwise still
        // count as shown.
        tournaments->shownWindow = false;
        events->pending = c.event;
        liveOps->finished = liveOps->need = c.liveOpsFinished;
        Pass();
        EXPECT_EQ(log.calls, c.calls);
        // An event popup holds the pass until it closes.
        EXPECT_EQ(handler->IsInProgressOrScheduled(), c.event && !c.tournament);
        // The swap empties close before the callback runs, so the next case cannot call an old
        // one. The calls this adds to the log are cleared when that case starts.
        if (events->close) std::exchange(events->close, nullptr)();
        EXPECT_FALSE(handler->IsInProgressOrScheduled());
    }
}

// Each of the three passes has exactly one thing blocking it: moving banners, then an open
// live-ops window, then a reward animation. Each condition is thereby tested alone.
TEST_F(Popups, NoPopupWhileTheMenuIsBusyAndAPassFollowsTheBannersSettling) {
    liveOps->finished = liveOps->need = true;
    banners.animating = true;
    Pass();
    liveOps->windowOpen = true;
    banners.animating = false;
    Pass();
    window->IsCurrencyAnimPlaying = true;
    liveOps->windowOpen = false;
    Pass();
    // A blocked check returns before the first step, so not even the tournaments are asked.
    EXPECT_TRUE(log.calls.empty());
    window->IsCurrencyAnimPlaying = false;
    // Nothing calls ProcessPopups this time; the pass can start only through the subscription to
    // the banners' event.
    banners.completed.Raise();
    Frames(MainScreenForcedPopupsHandler::TournamentsWaitFrames + 1);
    EXPECT_EQ(log.calls.back(), "cross-promo dropped");
    EXPECT_NE(std::find(log.calls.begin(), log.calls.end(), "live-ops popup"), log.calls.end());
}

TEST_F(Popups, ARequestDuringAnOpenEventPopupRunsOneMorePassAfterItCloses) {
    events->pending = true;
    Pass();
    // Calling an empty std::function throws, so the test stops here if no popup was shown.
    ASSERT_TRUE(events->close);
    log.calls.clear();
    // The fake popup leaves the main window on top, so the menu still counts as idle; it is the
    // running pass that holds the request back.
    liveOps->request.Raise();  // the live-ops module asks while the event popup is up
    EXPECT_TRUE(log.calls.empty());
    std::exchange(events->close, nullptr)();
    // Closing cancels the cross-promotion, but the scene is not yet told the outcome, because a
    // repeat is due.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"cancel cross-promo"}));
    // Two frames until the repeat, ten for its tournaments wait and one to spare make 13.
    Frames(MainScreenForcedPopupsHandler::RepeatPassFrames + MainScreenForcedPopupsHandler::TournamentsWaitFrames + 1);
    // The repeat finds nothing to show, so the scene is told that the cross-promotion may run,
    // although the first pass did show a popup.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"cancel cross-promo", "tournaments asked", "events asked",
                                                   "cross-promo may run"}));
}

}  // namespace
}  // namespace Harrowdeck::Menus
