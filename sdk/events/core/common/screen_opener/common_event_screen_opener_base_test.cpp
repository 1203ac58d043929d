/*
 * Checks the opener's decisions alone, with a fake event, a subclass whose package state is plain
 * fields, and delegates that write what they are asked to show into one log. TryOpen stores those
 * delegates, and the failure events and CanShowFullUi then drive the wait as a real event type
 * would. The log's exact content and order are the main result, so an extra screen or a second
 * alert fails a test as surely as a missing one. Closing actions and alert buttons are kept by the
 * fixture, so a test can play the player's part later.
 */
#include "sdk/events/core/common/screen_opener/common_event_screen_opener_base.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillfern::Events::Core {
namespace {

using Log = std::vector<std::string>;
using Reachability = Engine::Reachability;

// An event instance as the opener sees it.
struct TestEvent {
    bool fullUi = false;
    // Raising this does not change fullUi. The opener acts on the notice itself and does not ask
    // IsCanShowFullUi again.
    Quillfern::Core::Event<> canShowFullUi;
    [[nodiscard]] bool IsCanShowFullUi() const { return fullUi; }
    Quillfern::Core::Event<>& CanShowFullUi() { return canShowFullUi; }
};

// An event type's opener whose package state the test sets, with the failure notices it raises.
class TestOpener final : public CommonEventScreenOpenerBase<TestEvent> {
public:
    using Base = CommonEventScreenOpenerBase<TestEvent>;
    TestOpener(std::shared_ptr<TestEvent> ev, Log& log) : Base(106, std::move(ev)), _log(log) {}

    bool canOpen = true, validationError = false, crossError = false, space = true;
    // Starts with all four flags false, which TryOpen takes as downloads still running: it opens
    // the loading screen without a restart.
    DownloadInfo info;
    Quillfern::Core::Event<PackageCallbackReason> downloadFail;
    Quillfern::Core::Event<> validationFail, crossFail;

protected:
    bool IsCanTryOpenEventScreen(std::string& error) override {
        error = canOpen ? "" : "terminated";
        return canOpen;
    }
    bool IsHasValidationError() override { return validationError; }
    bool IsHasCrossValidationError() override { return crossError; }
    DownloadInfo GetDownloadInfo() override { return info; }
    bool IsHaveSpaceToDownload() override { return space; }
    // Shares the log with the delegates, so a test sees that the restart comes after the loading
    // screen has opened.
    void ResetFailsAndRestartDownload() override { _log.emplace_back("restart"); }
    void SubscribeToFails(DownloadFailHandler onDownload, Action onValidation, Action onCross) override {
        _subs.push_back(downloadFail.Subscribe(std::move(onDownload)));
        _subs.push_back(validationFail.Subscribe(std::move(onValidation)));
        _subs.push_back(crossFail.Subscribe(std::move(onCross)));
    }
    // Dropping the subscriptions ends them. StopWaiting often calls this from inside one of these
    // handlers, while its event is still being raised.
    void UnsubscribeFromFails() override { _subs.clear(); }

private:
    Log& _log;
    // Declared after the events it listens to, so it is destroyed before them.
    std::vector<Quillfern::Core::Subscription> _subs;
};

class ScreenOpenerTest : public ::testing::Test {
public:
    // The override is static and would otherwise carry over into later tests.
    void TearDown() override { Engine::NetworkReachability::SetOverride(std::nullopt); }

    // TryOpen with delegates that log what they show; `loading` and `alerts` say whether those open.
    bool Open(bool loading = true, bool alerts = true) {
        return opener.TryOpen(
            [this](TestEvent&, const std::string& placement) {
                log.push_back("screen " + placement);
                return true;
            },
            [this, loading](TestEvent&, std::function<void()> onClosed) {
                log.emplace_back("loading");
                // Kept even when the screen then refuses to open. The action holds the opener
                // weakly and does nothing once the opener is gone.
                closeLoading = std::move(onClosed);
                return loading;
            },
            [this, alerts](TestEvent&, EventsAlertPopupType type, std::function<void()> one, std::function<void()> two,
                           const std::string& placement, bool useBack) {
                // The number is the popup type's value, as the cases show: 0 something wrong, 1 no
                // internet, 2 no disk space. With useBack the opener passes empty button actions;
                // without it both lead to the start screen.
                log.push_back("alert " + std::to_string(static_cast<int>(type)) + " " + placement +
                              (useBack ? " back" : (one && two ? " to start" : " no buttons")));
                button = std::move(one);
                return alerts;
            },
            [this] { log.emplace_back("start"); }, "g_startscreen");
    }

    std::shared_ptr<TestEvent> ev = std::make_shared<TestEvent>();
    Log log;
    // Keeps a reference to log, so log has to be declared first and outlive it.
    TestOpener opener{ev, log};
    std::function<void()> closeLoading, button;
};

// What TryOpen shows for each state of the event's packages.
TEST_F(ScreenOpenerTest, TryOpenChoosesTheScreenTheLoadingScreenOrAnAlert) {
    using Info = TestOpener::DownloadInfo;
    struct Case {
        const char* name;
        bool fullUi, validationError, space, online;
        Info info;
        Log shown;
        bool waiting;
    };
    // The order of checks in TryOpen decides the overlapping cases. With every request finished,
    // space free and the network up, an old other error still gives a wait with a restart.
    // Finished requests without space skip that branch, and with no error flag set they wait
    // without a restart. Space is tested before offline, so both flags together give alert 2.
    const Case cases[] = {
        {"full UI ready despite old errors",
         true,
         true,
         true,
         true,
         {true, true, true, true},
         {"screen g_startscreen"},
         false},
        {"a validation error wins",
         false,
         true,
         true,
         true,
         {false, false, false, false},
         {"alert 0 g_startscreen back"},
         false},
        {"all finished, online: wait and restart",
         false,
         false,
         true,
         true,
         {false, false, true, true},
         {"loading", "restart"},
         true},
        {"all finished, offline",
         false,
         false,
         true,
         false,
         {false, false, false, true},
         {"alert 1 g_startscreen back"},
         false},
        {"all finished, no space, no error: wait",
         false,
         false,
         false,
         true,
         {false, false, false, true},
         {"loading"},
         true},
        {"still downloading: wait", false, false, true, true, {false, false, false, false}, {"loading"}, true},
        {"space and offline errors",
         false,
         false,
         true,
         true,
         {true, true, false, false},
         {"alert 2 g_startscreen back"},
         false},
        {"offline error", false, false, true, true, {true, false, true, false}, {"alert 1 g_startscreen back"}, false},
        {"other error", false, false, true, true, {false, false, true, false}, {"alert 0 g_startscreen back"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        ev->fullUi = c.fullUi;
        opener.validationError = c.validationError;
        opener.space = c.space;
        opener.info = c.info;
        // Only a case with all requests finished and space available gets as far as asking for the
        // network state.
        Engine::NetworkReachability::SetOverride(c.online ? Reachability::ReachableViaLocalAreaNetwork
                                                          : Reachability::NotReachable);
        EXPECT_TRUE(Open());
        EXPECT_EQ(log, c.shown);
        EXPECT_EQ(opener.IsWaitingOnLoadingScreen(), c.waiting);
        // The opener is reused by the next case, so a wait left open would carry its subscriptions
        // over.
        if (c.waiting) closeLoading();  // the player leaves it
        EXPECT_FALSE(opener.IsWaitingOnLoadingScreen());
    }
    // A refusal comes before any delegate is called, so nothing is shown, not even an alert.
    opener.canOpen = false;
    log.clear();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(log.empty());
}

// Each way the wait ends, and that nothing of the wait is left afterwards.
TEST_F(ScreenOpenerTest, TheWaitEndsAtTheFirstNoticeAndListensToNothingAfterwards) {
    struct Case {
        const char* name;
        std::function<void(ScreenOpenerTest&)> end;
        bool alerts;
        Log shown;
    };
    // Apart from termination, each ending runs StopWaiting inside the raise that caused it, so
    // these cases also cover unsubscribing during delivery. The refused alert is logged before its
    // delegate returns false, which is why "start" follows it.
    const Case cases[] = {
        {"full UI ready", [](ScreenOpenerTest& t) { t.ev->canShowFullUi.Raise(); }, true, {"screen g_startscreen"}},
        {"no space",
         [](ScreenOpenerTest& t) { t.opener.downloadFail.Raise(PackageCallbackReason::NoSpace); },
         true,
         {"alert 2 g_startscreen to start"}},
        {"offline",
         [](ScreenOpenerTest& t) { t.opener.downloadFail.Raise(PackageCallbackReason::NoInternet); },
         true,
         {"alert 1 g_startscreen to start"}},
        {"bad file",
         [](ScreenOpenerTest& t) { t.opener.downloadFail.Raise(PackageCallbackReason::BadFile); },
         true,
         {"alert 0 g_startscreen to start"}},
        {"invalid package, alert refused",
         [](ScreenOpenerTest& t) { t.opener.validationFail.Raise(); },
         false,
         {"alert 0 g_startscreen to start", "start"}},
        {"invalid combination",
         [](ScreenOpenerTest& t) { t.opener.crossFail.Raise(); },
         true,
         {"alert 0 g_startscreen to start"}},
        {"terminated", [](ScreenOpenerTest& t) { t.opener.OnTerminated(); }, true, {"start"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ev->fullUi = false;
        ASSERT_TRUE(Open(true, c.alerts));
        ASSERT_TRUE(opener.IsWaitingOnLoadingScreen());
        // Removes the "loading" entry, leaving just what the ending shows.
        log.clear();
        c.end(*this);
        EXPECT_EQ(log, c.shown);
        EXPECT_FALSE(opener.IsWaitingOnLoadingScreen());
        log.clear();
        // If any of these were still subscribed, it would add a screen or alert line. OnTerminated
        // returns early because the opener no longer waits.
        ev->canShowFullUi.Raise();
        opener.downloadFail.Raise(PackageCallbackReason::Error);
        opener.validationFail.Raise();
        opener.OnTerminated();
        EXPECT_TRUE(log.empty()) << "still listening after the wait ended";
    }
    // An alert shown during the wait leads to the start screen from its button.
    ASSERT_TRUE(Open());
    opener.downloadFail.Raise(PackageCallbackReason::NoInternet);
    log.clear();
    // A function is there because alerts shown during a wait pass useBack as false. An alert
    // straight from TryOpen would leave it empty.
    ASSERT_TRUE(button);
    button();
    EXPECT_EQ(log, (Log{"start"}));
}

// A loading screen that does not open leaves nothing subscribed; termination while idle does nothing.
TEST_F(ScreenOpenerTest, ARefusedLoadingScreenSubscribesNothing) {
    // The loading delegate runs and logs, but returns false, so Listen leaves before it subscribes
    // or sets the waiting flag.
    EXPECT_FALSE(Open(false));
    EXPECT_FALSE(opener.IsWaitingOnLoadingScreen());
    log.clear();
    ev->canShowFullUi.Raise();
    opener.downloadFail.Raise(PackageCallbackReason::NoSpace);
    opener.OnTerminated();
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace Quillfern::Events::Core
