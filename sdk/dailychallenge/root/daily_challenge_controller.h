#pragma once
// DailyChallengeController: the daily challenge's root, a behaviour on an
// object the host keeps across scenes. Initialize (once) builds the module's
// controllers in a fixed order, binds them in DailyChallengeContext, builds
// its screens' services (DailyChallengeServices) and connects the host's
// level events to the progress store. It keeps the device's local date and
// raises OnDateChanged on the first frame of a new one (also when the clock
// goes back); a frame reads only the UTC clock, the local date is worked out
// again at the next local midnight or when the clock went back. Main thread
// only.
//
// With a request queue it also builds the backend API and the resource
// manager; without LocalContent in the initialization data the content
// shipped with the app is used (the app data folder's
// "dailychallenge/local_content.bin", packs in the "release" subfolder), so a
// first run without a network still has its packaged months. The cups'
// awards manager is built only when an awards service is given.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics_types.h"
#include "sdk/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "sdk/dailychallenge/cups/daily_challenge_awards_manager.h"
#include "sdk/dailychallenge/cups/daily_challenge_cups_provider.h"
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"
#include "sdk/dailychallenge/opening/daily_challenge_notification_controller.h"
#include "sdk/dailychallenge/opening/daily_challenge_sound_controller.h"
#include "sdk/dailychallenge/packs/daily_challenge_cache_manager.h"
#include "sdk/dailychallenge/packs/daily_challenge_resources_provider.h"
#include "sdk/dailychallenge/resources/daily_challenge_resource_manager.h"
#include "sdk/dailychallenge/root/daily_challenge_initialization_data.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"
#include "sdk/dailychallenge/sync/daily_challenge_sync_controller.h"

namespace Quillfern::DailyChallenge {

class DailyChallengeController : public Engine::Behaviour {
public:
    DailyChallengeController();

    // Builds and starts the module. Throws std::invalid_argument without
    // settings or one of the three required host interfaces; a second call
    // fails in the registry (std::logic_error).
    void Initialize(DailyChallengeInitializationData initializationData);
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }

    // The progress store's module data; requires Initialize.
    [[nodiscard]] const DailyChallengeModuleDataModel& Data() const { return _dataController->Data(); }
    [[nodiscard]] std::shared_ptr<IDailyChallengeAppStateSender> AppStateSender() const;
    [[nodiscard]] std::shared_ptr<IDailyChallengeAdapterUi> AdapterUi() const;
    [[nodiscard]] const std::optional<DailyChallengeInitializationData>& InitializationData() const {
        return _initializationData;
    }
    [[nodiscard]] std::shared_ptr<DailyChallengeDataController> DataController() const { return _dataController; }
    [[nodiscard]] std::shared_ptr<DailyChallengeCalendarDataController> CalendarDataController() const {
        return _calendarDataController;
    }
    // Null without an awards service in the initialisation data.
    [[nodiscard]] DailyChallengeAwardsManager* AwardsManager() const { return _awardsManager.get(); }
    // Null without an awards service.
    [[nodiscard]] const std::shared_ptr<DailyChallengeCupsProvider>& CupsProvider() const { return _cupsProvider; }
    [[nodiscard]] std::shared_ptr<DailyChallengeSoundController> SoundController() const { return _soundController; }
    [[nodiscard]] std::shared_ptr<DailyChallengeNotificationController> NotificationController() const {
        return _notificationController;
    }
    [[nodiscard]] std::shared_ptr<DailyChallengeCacheManager> CacheManager() const { return _cacheManager; }
    [[nodiscard]] std::shared_ptr<DailyChallengeResourcesProvider> ResourcesProvider() const {
        return _resourcesProvider;
    }
    // Null without a request queue in the initialisation data.
    [[nodiscard]] std::shared_ptr<DailyChallengeResourceManager> ResourceManager() const { return _resourceManager; }
    // Progress in and out of the device; null before Initialize.
    [[nodiscard]] std::shared_ptr<DailyChallengeSyncController> Sync() const { return _syncController; }
    [[nodiscard]] bool UseCustomImageForDays() const;
    // What the module's screens use, handed to them through the holders on
    // its templates; null before Initialize ends.
    [[nodiscard]] std::shared_ptr<const DailyChallengeServices> Services() const;

    // The defaults before Initialize: 0, empty collections, false.
    [[nodiscard]] float GetProgressForDay(const Engine::DateTime& date);
    [[nodiscard]] int GetCompletedDaysForMonth(const Engine::DateTime& date) const;
    [[nodiscard]] std::vector<Engine::DateTime> GetCompletedMonthsDates() const;
    [[nodiscard]] std::map<Engine::DateTime, int> GetAllAvailableMonthsDates() const;
    [[nodiscard]] int GetAvailableDays() const;
    [[nodiscard]] bool IsAvailableDaysInCurrentMonth() const;
    // local with UseCustomQfr; error when the opening month is not listed or
    // has no pack; else ready when its pack is cached and on disk, loading
    // when not.
    [[nodiscard]] LoadingState GetPackLoadingState() const;
    // Asks the host to start LastRequestedLevelDate's deal again.
    void RestartLevelFromLoseScreen();
    void DisableAutorotation();
    void EnableAutorotation();
    void ForceUpdateContentForMonth(const Engine::DateTime& date);

    // Deletes the content cache files; needs no initialised module.
    static void ClearCacheManagerData();

    Engine::DateTime LastRequestedLevelDate;
    Core::Event<> OnDateChanged;
    Core::Event<> OnContentUpdated;

protected:
    void Update() override;

private:
    void ConnectHost();
    // The awards window asked to try the challenge awards again.
    void OnAwardsRetry();
    void SendPlayEvent(const Engine::DateTime& date, float progress, PlayClickSource source);
    // Reads the local date and the UTC instants it holds between.
    void ReadToday();

    std::optional<DailyChallengeInitializationData> _initializationData;
    std::shared_ptr<DailyChallengeDataController> _dataController;
    std::shared_ptr<DailyChallengeCalendarDataController> _calendarDataController;
    std::shared_ptr<DailyChallengeCacheManager> _cacheManager;
    std::shared_ptr<DailyChallengeResourcesProvider> _resourcesProvider;
    std::unique_ptr<DailyChallengeBackendApi> _backendApi;
    std::shared_ptr<DailyChallengeResourceManager> _resourceManager;
    std::unique_ptr<DailyChallengeAwardsManager> _awardsManager;
    std::shared_ptr<DailyChallengeCupsProvider> _cupsProvider;
    std::shared_ptr<DailyChallengeSoundController> _soundController;
    std::shared_ptr<DailyChallengeNotificationController> _notificationController;
    std::shared_ptr<DailyChallengeSyncController> _syncController;
    Engine::DateTime _today;
    Engine::DateTime _todayReadUtc;
    Engine::DateTime _nextDayUtc;
    bool _isInitialized = false;
    std::vector<Core::Subscription> _subscriptions;
};

}  // namespace Quillfern::DailyChallenge
