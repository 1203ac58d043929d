#pragma once
// The interfaces through which the daily challenge and its host talk. The
// host implements them; the module subscribes to the host's level events and
// asks the host to start deals.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/core/event.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics_types.h"
#include "sdk/dailychallenge/records/daily_challenge_module_data.h"

namespace Engine {
class Sprite;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Quillfern::Core {
class IFallbackData;
}

namespace Quillfern::UI {
class IWindowsManager;
enum class TabBarButtonType : std::int32_t;
}  // namespace Quillfern::UI

namespace Quillfern::DailyChallenge {

struct DailyChallengeQuillPopupData;  // the error popup the host shows (built with the module's popups)
struct NotificationData;              // a reminder (built with the module's reminders)

using Date = Engine::DateTime;

// The module's delegates.
using LevelStartedDelegate = std::function<void(const Date& date, float progress, PlayClickSource source)>;
using LevelProgressChanged = std::function<void(const Date& date, float progress)>;
using LevelCompleteDelegate = std::function<void(const Date& date, float progress)>;
using LevelLoseDelegate = std::function<void(const Date& date, float progress)>;
using DailyChallengeOnProgressChanged = std::function<void(const DailyChallengeMonthDataModel& month, const Date&)>;

// The host's side of level play.
class IDailyChallengeAppStateSender {
public:
    virtual ~IDailyChallengeAppStateSender() = default;
    // Raised by the host when a daily deal starts, with its date, progress
    // and where the start came from.
    virtual Core::Event<const Date&, float, PlayClickSource>& LevelStarted() = 0;
    // Raised when the progress of the deal in play changes.
    virtual Core::Event<const Date&, float>& LevelProgressChanged() = 0;
    // Raised when the deal is won, with its final progress.
    virtual Core::Event<const Date&, float>& LevelComplete() = 0;
    // Raised when the deal is lost.
    virtual Core::Event<const Date&, float>& LevelFailed() = 0;
    [[nodiscard]] virtual int SessionNumber() const = 0;
    [[nodiscard]] virtual std::string UserLevel() const = 0;
    [[nodiscard]] virtual std::string LevelId() const = 0;
    // Start the deal of that day; `isLocal` is the settings' UseCustomQfr.
    virtual void RequestLevelStart(const Date& date, float progress, PlayClickSource source, bool isLocal) = 0;
    // The deal of that day cannot start: the popup to show and the error.
    virtual void RequestLevelStartError(const Date& date, std::shared_ptr<const DailyChallengeQuillPopupData> popupData,
                                        std::shared_ptr<const Core::IFallbackData> fallbackData) = 0;
    // After every stored change of a day's progress: the day's date and the
    // completed days of its month.
    virtual void OnMonthProgressChanged(const Date& monthDate, int completedDays) = 0;
    // Once, when a day's completion completes its month (the day's date).
    virtual void OnCompletedMonth(const Date& monthDate) = 0;
};

// The host's side of the screens.
class IDailyChallengeAdapterUi {
public:
    virtual ~IDailyChallengeAdapterUi() = default;
    virtual std::shared_ptr<UI::IWindowsManager> GetWindowsManager() = 0;
    virtual void OnBackEscape() = 0;
    virtual void OnTabBarClick(UI::TabBarButtonType button) = 0;
    virtual std::vector<UI::TabBarButtonType> GetTabBarButtons() = 0;
    virtual void ShowLoadingScreen(std::function<void()> onLoadingScreenClosed) = 0;
    virtual void CloseLoadingScreen() = 0;
};

// The host asks for the module's reminders and takes them.
class IDailyChallengeNotificationAdapter {
public:
    virtual ~IDailyChallengeNotificationAdapter() = default;
    virtual Core::Event<>& NotificationsRequest() = 0;
    virtual void AddNotifications(const std::vector<NotificationData>& notifications) = 0;
};

// Optional: preview pictures of a day's deal.
class IDailyChallengeLevelPreviewProvider {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<Engine::Sprite>)>;
    virtual ~IDailyChallengeLevelPreviewProvider() = default;
    virtual void GetCalendarDayLevelPreview(const Date& date, SpriteCallback onComplete) = 0;
    virtual void GetWinScreenLevelPreview(const Date& date, SpriteCallback onComplete) = 0;
    virtual void UnloadSprite(const Date& date, Engine::UI::Image& image) = 0;
};

}  // namespace Quillfern::DailyChallenge
