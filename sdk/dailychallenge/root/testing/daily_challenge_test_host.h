/*
 * Plays the host for tests by implementing three of the module's interfaces in one object. Calls
 * worth checking append a line to Log in call order, tests raise the public event members to drive
 * the module, and the other calls give fixed answers or do nothing.
 */
#pragma once
// Test helper: the host's side of the daily challenge, recording what the
// module tells it ("start <day> <progress> <source>[ local]", "month ...",
// "completed ...", "reminders ...") and raising the level events the tests
// give it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/dailychallenge/opening/daily_challenge_notification_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_host_interfaces.h"

namespace Quillfern::DailyChallenge::Testing {

class Host : public IDailyChallengeAppStateSender,
             public IDailyChallengeAdapterUi,
             public IDailyChallengeNotificationAdapter {
public:
    // The getters return the public members by reference, so raising `_started` in a test reaches
    // the handlers added through LevelStarted().
    Core::Event<const Date&, float, PlayClickSource>& LevelStarted() override { return _started; }
    Core::Event<const Date&, float>& LevelProgressChanged() override { return _progress; }
    Core::Event<const Date&, float>& LevelComplete() override { return _complete; }
    Core::Event<const Date&, float>& LevelFailed() override { return _failed; }
    int SessionNumber() const override { return Session; }
    std::string UserLevel() const override { return "12"; }
    std::string LevelId() const override { return "dc_7"; }
    void RequestLevelStart(const Date& date, float progress, PlayClickSource source, bool isLocal) override {
        // std::to_string writes a float with six decimals: day 5 at 0.5F with isLocal gives "start
        // 5 0.500000 ", the source's name, then " local".
        Log.push_back("start " + std::to_string(date.Day()) + " " + std::to_string(progress) + " " +
                      std::string(EnumName(source)) + (isLocal ? " local" : ""));
    }
    void RequestLevelStartError(const Date&, std::shared_ptr<const DailyChallengeQuillPopupData>,
                                std::shared_ptr<const Core::IFallbackData>) override {}
    void OnMonthProgressChanged(const Date& monthDate, int completedDays) override {
        // Day() is the day within the month, so a month date on the 1st with 3 completed days logs
        // as "month 1 3".
        Log.push_back("month " + std::to_string(monthDate.Day()) + " " + std::to_string(completedDays));
    }
    void OnCompletedMonth(const Date& monthDate) override {
        Log.push_back("completed " + std::to_string(monthDate.Day()));
    }
    std::shared_ptr<UI::IWindowsManager> GetWindowsManager() override { return nullptr; }
    void OnBackEscape() override {}
    void OnTabBarClick(UI::TabBarButtonType) override {}
    std::vector<UI::TabBarButtonType> GetTabBarButtons() override { return {}; }
    // The callback is dropped without being run, so work that waits for it does not go on under
    // this host.
    void ShowLoadingScreen(std::function<void()>) override {}
    void CloseLoadingScreen() override {}
    Core::Event<>& NotificationsRequest() override { return _notifications; }
    void AddNotifications(const std::vector<NotificationData>& notifications) override {
        // Only the first entry's time is logged, after the count. An empty list skips front() and
        // logs "reminders 0 " with the space at its end.
        Log.push_back("reminders " + std::to_string(notifications.size()) + " " +
                      (notifications.empty() ? "" : notifications.front().TimeToShow.ToInvariantString()));
    }

    // Tests change this to pose as another play session.
    int Session = 1;
    std::vector<std::string> Log;
    Core::Event<const Date&, float, PlayClickSource> _started;
    Core::Event<const Date&, float> _progress, _complete, _failed;
    Core::Event<> _notifications;
};

}  // namespace Quillfern::DailyChallenge::Testing
