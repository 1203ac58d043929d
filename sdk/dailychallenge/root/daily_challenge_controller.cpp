#include "sdk/dailychallenge/root/daily_challenge_controller.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/platform/app_paths.h"
#include "sdk/core/q_time.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/core/daily_challenge_context.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/root/daily_challenge_tab_bar_keeper.h"

namespace Quillfern::DailyChallenge {

using Engine::DateTime;

namespace {

template <typename T>
void BindIfGiven(const std::shared_ptr<T>& instance) {
    if (instance) DailyChallengeContext::Bind<T>(instance);
}

// The content that ships with the app: its content list in the app's data
// folder and its packs in the "release" subfolder. Nothing when the app has
// none or the file cannot be decoded (then only downloads fill the cache).
std::shared_ptr<const DailyChallengeLocalContentSettings> ShippedLocalContent() {
    const std::string path = Engine::AppPaths::AppDataPath() + "/dailychallenge/local_content.bin";
    std::string error;
    auto local =
        DailyChallengeLocalContentSettings::Load(path, DailyChallengeBackendPlatform::android, "release", error);
    if (!local) return nullptr;
    return std::make_shared<const DailyChallengeLocalContentSettings>(std::move(*local));
}

}  // namespace

DailyChallengeController::DailyChallengeController() {
    ReadToday();
}

void DailyChallengeController::ReadToday() {
    _today = DailyChallengeTimeManager::Today();
    _todayReadUtc = Core::QTime::UtcNow();
    // The instant of the next local midnight, which the zone's rules place (a summer-time day is
    // 23 or 25 hours long); a deadline that is not ahead (a zone without that midnight) is read
    // again a second later.
    _nextDayUtc = _today.AddDays(1).ToUniversalTime();
    if (_nextDayUtc <= _todayReadUtc) _nextDayUtc = _todayReadUtc.AddSeconds(1);
}

void DailyChallengeController::Initialize(DailyChallengeInitializationData initializationData) {
    if (!initializationData.Settings || !initializationData.AppStateSender || !initializationData.AdapterUi ||
        !initializationData.NotificationAdapter) {
        throw std::invalid_argument(
            "DailyChallengeController. Initialize. settings, app-state sender, adapter UI and notification adapter "
            "are required");
    }
    // 1. The initialisation data and the JSON codec.
    _initializationData.emplace(std::move(initializationData));
    auto& init = *_initializationData;
    BindIfGiven(init.JsonProvider);
    // The calendar's bar is copied from the module's own copy of the host's template, kept on this object
    // across scenes.
    if (init.TabBarTemplate && GameObjectOrNull() != nullptr)
        init.TabBarTemplate = KeepTabBarTemplate(init.TabBarTemplate, GetGameObject());

    // 2. The progress store, loaded at once.
    _dataController = std::make_shared<DailyChallengeDataController>(init.Settings);
    _dataController->Initialize();

    // 3. The calendar data controller (initialised in step 12).
    // FIXME: the UI controller is not part of the module yet; it is created
    // here once it exists.
    _calendarDataController = std::make_shared<DailyChallengeCalendarDataController>();

    // 4. The cache manager and the resources provider.
    _cacheManager = std::make_shared<DailyChallengeCacheManager>(*_dataController);
    _resourcesProvider = std::make_shared<DailyChallengeResourcesProvider>(*_dataController, *_cacheManager);

    // 5. and 6. The backend API and the resource manager; without a request
    // queue nothing is downloaded.
    if (init.Network) {
        if (!init.LocalContent) init.LocalContent = ShippedLocalContent();
        _backendApi = std::make_unique<DailyChallengeBackendApi>(init.Settings, init.QuillAppController.get(),
                                                                 init.QuillAbController.get(), *init.Network);
        _resourceManager = std::make_shared<DailyChallengeResourceManager>(
            init.Settings, init.LocalContent, *_dataController, *_cacheManager, *_backendApi,
            init.QuillAppController.get(), OnDateChanged, init.AppVersion);
    }

    // 7. The awards manager and the cups provider, over the root's content
    // updates (which relay the resource manager's); the provider starts
    // caching the current month's cup at once. Without an awards service no
    // cups are pushed or shown.
    if (init.AwardsManager) {
        _awardsManager =
            std::make_unique<DailyChallengeAwardsManager>(*init.AwardsManager, *_dataController, OnContentUpdated);
        _cupsProvider =
            std::make_shared<DailyChallengeCupsProvider>(init.AwardsManager, _dataController, &OnContentUpdated);
    }

    // 8. The sound and notification controllers.
    _soundController = std::make_shared<DailyChallengeSoundController>(init.SoundSettings, init.Settings->ClickSoundId);
    _notificationController = std::make_shared<DailyChallengeNotificationController>(
        [adapter = init.NotificationAdapter.get()](const std::vector<NotificationData>& notifications) {
            adapter->AddNotifications(notifications);
        },
        init.LocalizationController);

    // 9. Today.
    ReadToday();

    // 10. The sync controller.
    _syncController = std::make_shared<DailyChallengeSyncController>(_dataController, init.Settings);

    // 11. The registry, in the module's order (missing services skipped).
    BindIfGiven(_cupsProvider);
    DailyChallengeContext::Bind<DailyChallengeNotificationController>(_notificationController);
    DailyChallengeContext::Bind<DailyChallengeDataController>(_dataController);
    DailyChallengeContext::Bind<DailyChallengeCalendarDataController>(_calendarDataController);
    BindIfGiven(_resourceManager);
    DailyChallengeContext::Bind<DailyChallengeCacheManager>(_cacheManager);
    DailyChallengeContext::Bind<DailyChallengeSoundController>(_soundController);
    DailyChallengeContext::Bind<DailyChallengeSettings>(init.Settings);
    DailyChallengeContext::Bind<IDailyChallengeAppStateSender>(init.AppStateSender);
    BindIfGiven(init.QuillAppController);
    DailyChallengeContext::Bind<IDailyChallengeNotificationAdapter>(init.NotificationAdapter);
    BindIfGiven(init.LocalizationController);
    DailyChallengeContext::Bind<DailyChallengeController>(
        std::static_pointer_cast<DailyChallengeController>(shared_from_this()));
    BindIfGiven(init.FontsController);
    BindIfGiven(init.LevelPreviewProvider);

    // 12. The calendar months are built before anything downloads; then
    // the awards manager starts pushing cups and the module's sounds are
    // registered.
    _calendarDataController->Initialize(_dataController, OnDateChanged);
    if (_resourceManager) _resourceManager->Initialize();
    if (_awardsManager) _awardsManager->Initialize();
    _soundController->Initialize();

    // 13. The store's and the host's events.
    ConnectHost();

    // 14.
    _isInitialized = true;
    if (init.InitializedCallback) init.InitializedCallback();
}

void DailyChallengeController::ConnectHost() {
    auto& sender = *_initializationData->AppStateSender;
    _subscriptions.push_back(_dataController->CompletedMonth.Subscribe(
        [this](const DateTime& date) { _initializationData->AppStateSender->OnCompletedMonth(date); }));
    _subscriptions.push_back(_dataController->ProgressChanged.Subscribe(
        [this](const DailyChallengeMonthDataModel& record, const DateTime& date) {
            int count = 0;
            if (record.IsCompletedMonth) {
                count = static_cast<int>(record.Days.size());
            } else {
                for (float day : record.Days) count += std::fabs(1.0F - day) < Constants::Epsilon ? 1 : 0;
            }
            _initializationData->AppStateSender->OnMonthProgressChanged(date, count);
        }));
    _subscriptions.push_back(
        sender.LevelStarted().Subscribe([this](const DateTime& date, float progress, PlayClickSource source) {
            SendPlayEvent(date, progress, source);
        }));
    _subscriptions.push_back(sender.LevelFailed().Subscribe([](const DateTime&, float) {}));
    auto store = [this](const DateTime& date, float progress) {
        _dataController->UpdateProgressForDay(date, progress);
    };
    _subscriptions.push_back(sender.LevelProgressChanged().Subscribe(store));
    _subscriptions.push_back(sender.LevelComplete().Subscribe(store));
    _subscriptions.push_back(_initializationData->NotificationAdapter->NotificationsRequest().Subscribe(
        [this] { _notificationController->OnNotificationRequest(); }));
    if (_resourceManager) {
        _subscriptions.push_back(
            _resourcesProvider->FileInvalidated.Subscribe([this] { _resourceManager->OnFileInvalidated(); }));
        _subscriptions.push_back(_resourceManager->OnContentUpdated.Subscribe([this] { OnContentUpdated.Raise(); }));
    }
    if (_initializationData->AwardsManager)
        _subscriptions.push_back(
            _initializationData->AwardsManager->OnShowChallengesAwardsRetry.Subscribe([this] { OnAwardsRetry(); }));
}

void DailyChallengeController::OnAwardsRetry() {
    // The awards window's retry: the content is downloaded again only when none is stored.
    if (!_isInitialized || !_resourceManager) return;
    const auto& response = _dataController->BackendData().Response;
    if (response && !response->Content.empty()) return;
    _resourceManager->DownloadContent();
}

void DailyChallengeController::SendPlayEvent(const DateTime& date, float progress, PlayClickSource source) {
    const auto& sender = *_initializationData->AppStateSender;
    DailyChallengeAnalytics::DailyChallengeCalendarPlay(
        date, progress, source, _dataController->GetCompletedDaysForMonth(date), sender.UserLevel(), sender.LevelId());
}

void DailyChallengeController::Update() {
    // The local date is worked out again only once the day can have turned: at the next local
    // midnight, or when the clock was set back before the last reading.
    const DateTime now = Core::QTime::UtcNow();
    if (now < _nextDayUtc && now >= _todayReadUtc) return;
    const DateTime previous = _today;
    ReadToday();
    if (_today.Date() == previous.Date()) return;
    OnDateChanged.Raise();
}

std::shared_ptr<IDailyChallengeAppStateSender> DailyChallengeController::AppStateSender() const {
    return _initializationData ? _initializationData->AppStateSender : nullptr;
}

std::shared_ptr<IDailyChallengeAdapterUi> DailyChallengeController::AdapterUi() const {
    return _initializationData ? _initializationData->AdapterUi : nullptr;
}

std::shared_ptr<const DailyChallengeServices> DailyChallengeController::Services() const {
    if (!_isInitialized) return nullptr;
    // Made at each call: a bundle kept here would keep this root alive through its own field.
    auto services = std::make_shared<DailyChallengeServices>();
    const auto& init = *_initializationData;
    services->Controller = std::const_pointer_cast<DailyChallengeController>(
        std::static_pointer_cast<const DailyChallengeController>(shared_from_this()));
    services->DataController = _dataController;
    services->AppStateSender = init.AppStateSender;
    services->Settings = init.Settings;
    services->Sound = _soundController;
    services->Resources = _resourceManager;
    services->Cache = _cacheManager;
    services->Cups = _cupsProvider;
    services->Localization = init.LocalizationController;
    services->Fonts = init.FontsController;
    services->AppController = init.QuillAppController;
    services->Previews = init.LevelPreviewProvider;
    return services;
}

bool DailyChallengeController::UseCustomImageForDays() const {
    return _initializationData && _initializationData->Settings->UseCustomImagesForDays();
}

float DailyChallengeController::GetProgressForDay(const DateTime& date) {
    return _isInitialized ? _dataController->GetProgressForDay(date) : 0.0F;
}

int DailyChallengeController::GetCompletedDaysForMonth(const DateTime& date) const {
    return _isInitialized ? _dataController->GetCompletedDaysForMonth(date) : 0;
}

std::vector<DateTime> DailyChallengeController::GetCompletedMonthsDates() const {
    return _isInitialized ? _dataController->GetCompletedMonthsDates() : std::vector<DateTime>{};
}

std::map<DateTime, int> DailyChallengeController::GetAllAvailableMonthsDates() const {
    return _isInitialized ? _dataController->GetAllMonthProgress() : std::map<DateTime, int>{};
}

int DailyChallengeController::GetAvailableDays() const {
    return _isInitialized ? _calendarDataController->GetAvailableDays() : 0;
}

bool DailyChallengeController::IsAvailableDaysInCurrentMonth() const {
    return _isInitialized && _calendarDataController->IsAvailableDaysInCurrentMonth();
}

LoadingState DailyChallengeController::GetPackLoadingState() const {
    if (_initializationData && _initializationData->Settings->UseCustomQfr()) return LoadingState::local;
    if (!_isInitialized) return LoadingState::error;
    const int index = _calendarDataController->OpeningMonthIndex;
    const auto& months = _calendarDataController->GetMonthsData();
    if (index < 0 || index >= static_cast<int>(months.size())) return LoadingState::error;
    const auto file = _dataController->GetFileByDate(months[static_cast<size_t>(index)].MonthDate);
    if (!file) return LoadingState::error;
    // The pack counts as ready when the cache record lists it and it lies on disk.
    const auto& cached = _dataController->CacheManagerData().CachedFiles;
    const bool ready = cached.count(file->FileId) > 0 && DailyChallengeDataController::IsFileExists(*file);
    return ready ? LoadingState::ready : LoadingState::loading;
}

void DailyChallengeController::RestartLevelFromLoseScreen() {
    if (!_isInitialized) return;
    _initializationData->AppStateSender->RequestLevelStart(
        LastRequestedLevelDate, _dataController->GetProgressForDay(LastRequestedLevelDate),
        PlayClickSource::lose_screen, _initializationData->Settings->UseCustomQfr());
}

void DailyChallengeController::DisableAutorotation() {
    if (!_isInitialized || !_initializationData->EnabledAutorotation) return;
    // FIXME: fix the screen orientation to the current one once the platform
    // layer offers orientation control; the game passes false.
}

void DailyChallengeController::EnableAutorotation() {
    if (!_isInitialized || !_initializationData->EnabledAutorotation) return;
    // FIXME: turn automatic rotation on once the platform layer offers it.
}

void DailyChallengeController::ForceUpdateContentForMonth(const DateTime& date) {
    if (!_isInitialized || !_resourceManager) return;
    _resourceManager->ForceUpdateContentForMonth(date);
}

void DailyChallengeController::ClearCacheManagerData() {
    DailyChallengeDataController::ClearCacheManagerData();
}

}  // namespace Quillfern::DailyChallenge
