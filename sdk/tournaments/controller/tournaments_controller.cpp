/*
 * Starts the module once and afterwards forwards calls to the controllers it built. Initialize
 * checks the switch, keeps the host's objects, runs the migrations, then creates and initialises
 * the controllers; each step reads members set by the one before. Notices travel outwards through
 * lambdas that raise the public events. Host queries travel inwards past null or enabled checks,
 * so they also get an answer before a start.
 */
#include "sdk/tournaments/controller/tournaments_controller.h"

#include <utility>

#include "sdk/core/exceptions.h"
#include "sdk/tournaments/awards/tournaments_awards_controller.h"
#include "sdk/tournaments/awards/tournaments_deep_link_controller.h"
#include "sdk/tournaments/awards/tournaments_stats_events_controller.h"
#include "sdk/tournaments/backend/app_info_provider.h"
#include "sdk/tournaments/controller/bundleless_tournament_resources.h"
#include "sdk/tournaments/controller/pending_tournament_pop_ups.h"
#include "sdk/tournaments/controller/tournaments_ui_parts.h"
#include "sdk/tournaments/event/tournaments_event_controller.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/manager/tournaments_backend_controller.h"
#include "sdk/tournaments/migration/tournaments_legacy_progress_data_extractor.h"
#include "sdk/tournaments/migration/tournaments_migrate_to_21_command.h"
#include "sdk/tournaments/migration/tournaments_migrate_to_local_storage_command.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"

namespace Quillfern::Tournaments {

namespace {
// Owns nothing; only the constructor and destructor below write it.
TournamentsController* g_instance = nullptr;
}  // namespace

TournamentsController::TournamentsController() {
    g_instance = this;
}

TournamentsController::~TournamentsController() {
    // With roots A and then B, destroying A leaves B registered; destroying B sets null and does
    // not bring A back.
    if (g_instance == this) g_instance = nullptr;
    // The windows side goes before the controllers it reaches.
    if (_popUps) _popUps->Attach(nullptr);
    // Popups are detached by now, so a request made while the controllers are torn down is only
    // recorded. The reset drops the root's share; parts the host still holds live on.
    _uiParts.reset();
}

void TournamentsController::SetUiParts(std::shared_ptr<ITournamentsUiParts> parts) {
    // The popups and the event controller hold raw pointers obtained from these parts, so a swap
    // after the start could leave them dangling.
    if (_isEnabled) return;
    _uiParts = std::move(parts);
}

TournamentsController* TournamentsController::Instance() {
    return g_instance;
}

void TournamentsController::Initialize(std::shared_ptr<TournamentsInitializationData> initializationData,
                                       std::shared_ptr<TournamentsSettings> settings) {
    if (_isEnabled) return;
    if (!initializationData) throw Core::ArgumentNullException("initializationData");
    if (!settings) throw Core::ArgumentNullException("settings");
    // Read through the argument because _data is still null. Moving the assignments above this
    // check would make Data() non-null on a disabled root.
    if (!settings->GetTournamentsEnabled(*initializationData->ConfigController)) return;

    _data = std::move(initializationData);
    _settings = std::move(settings);
    // Raised before the steps below, so CreateResources and CreateUi receive an enabled root, and
    // a nested Initialize or SetUiParts from them returns at once.
    _isEnabled = true;
    _localStorage = _data->LocalStorage;
    MigrateToLocalStorage();
    _persistentData = CommonPersistentDataWrapper::Create(*_localStorage);
    // Must precede SaveCurrentVersion: the command is handed the same record, which would
    // otherwise already hold the new version.
    MigrateTo21();
    SaveCurrentVersion();
    CreateControllers();
    InitializeControllers();
}

void TournamentsController::MigrateToLocalStorage() {
    TournamentsMigrateToLocalStorageCommand(*_data->DataProvider, *_localStorage).Execute();
}

void TournamentsController::MigrateTo21() {
    // A version constant that does not parse skips this migration; the start goes on.
    if (auto version = ModuleVersion::Parse(Constants::Version)) {
        TournamentsMigrateTo21Command(*_localStorage, _persistentData, *version).Execute();
    }
}

void TournamentsController::SaveCurrentVersion() {
    _persistentData->Data().ModuleVersion = std::string(Constants::Version);
    // A failed write is reported by the storage; the module runs on.
    (void)_persistentData->Write();
}

// Follows the dependencies: the back end binds references to the clock and app info, and the event
// controller takes raw pointers to objects made above it. Creating one of them after its user
// would hand over null.
void TournamentsController::CreateControllers() {
    // The bundles and windows (UI controller, widgets, localization) are
    // the host's parts, built in modules above this one.
    _appInfoProvider = std::make_unique<AppInfoProvider>(_settings, _data, _data->AppVersion);
    _statsEventsController = std::make_unique<TournamentsStatsEventsController>();
    _timeStampController = std::make_unique<TimeStampController>();
    _popUps = std::make_unique<PendingTournamentPopUps>();
    // Asks the root each time instead of capturing the event controller, which does not exist yet;
    // until it does, the getter returns null.
    _awardsController = std::make_unique<TournamentsAwardsController>(
        _data, [this]() -> std::shared_ptr<const TournamentEvent> { return CurrentTournament(); },
        _data->MedalArt.get());
    _backendController = std::make_unique<TournamentsBackendController>(*_timeStampController, *_appInfoProvider, _data,
                                                                        _persistentData);
    _resources = std::make_unique<BundlelessTournamentResources>(_settings);
    // During this call Events() is still null and there is no current tournament. A null result
    // makes the event controller use _resources, which is built in either case.
    _hostResources = _uiParts ? _uiParts->CreateResources(*this) : nullptr;
    TournamentEventContext context{_localStorage.get(), _timeStampController.get(), {}, {}, {}, {}, {}};
    context.Updated = [stats = _statsEventsController.get()](TournamentEvent& t) {
        stats->ProceedTournamentUpdated(&t);
    };
    context.Finished = [stats = _statsEventsController.get()](TournamentEvent& t) {
        stats->ProceedTournamentFinished(&t);
    };
    // The tournaments may outlive the root: they keep the host's getter itself.
    context.LegacyProgress = [getter = _data->LegacyProgressGetter](const std::string& uuid) {
        return TournamentsLegacyProgressDataExtractor::Extract(getter, uuid);
    };
    _eventController = std::make_unique<TournamentsEventController>(
        TournamentsEventController::Services{
            _backendController.get(), _timeStampController.get(),
            _hostResources ? _hostResources : static_cast<ITournamentsEventResources*>(_resources.get()), _popUps.get(),
            _awardsController.get()},
        _data, std::move(context));
    if (_uiParts) {
        // Attach does not replay a popup recorded earlier. Doing it here means that requests made
        // during InitializeControllers already find the windows side.
        _popUps->Attach(_uiParts->CreateUi(*this));
        _deepLinkController = std::make_unique<TournamentsDeepLinkController>(_data, *_uiParts);
    }
}

std::optional<Data::Models::TournamentsEventProgressData> TournamentsController::GetProgressDataFromLegacy(
    const std::string& id) const {
    // _data is null until a start, and the getter is read through it.
    if (!_data) return std::nullopt;
    return TournamentsLegacyProgressDataExtractor::Extract(_data->LegacyProgressGetter, id);
}

void TournamentsController::MigrateToTournamentsModule(const TournamentsMigrationData* record,
                                                       LocalData::LocalStorage& storage, const std::string& directory) {
    MigrateToTournamentModuleCommand::Execute(record, storage, directory);
}

// The callbacks capture the root itself, which owns the controllers they are given to. A notice
// raised without subscribers is dropped, not kept, so a host that needs the first ones subscribes
// before Initialize.
void TournamentsController::InitializeControllers() {
    _statsEventsController->Initialize(
        [this](const std::string& uuid) {
            if (OnBecameTournamentParticipant.HasSubscribers()) OnBecameTournamentParticipant.Raise(uuid);
        },
        [this](const std::string& uuid, int rank) {
            if (OnTournamentFinished.HasSubscribers()) OnTournamentFinished.Raise(uuid, rank);
        });
    _awardsController->Initialize([this](const TournamentsAwardEvent& award) {
        if (ApplyReward.HasSubscribers()) ApplyReward.Raise(award);
    });
    _eventController->Initialize(
        [this] {
            if (TournamentUpdated.HasSubscribers()) TournamentUpdated.Raise();
        },
        [this] {
            if (UserChanged.HasSubscribers()) UserChanged.Raise();
        });
    _backendController->Initialize();
}

std::shared_ptr<TournamentEvent> TournamentsController::CurrentTournament() const {
    return _eventController ? _eventController->CurrentTournament() : nullptr;
}

std::optional<Ui::Widgets::QuillWidgetDataPair> TournamentsController::GetWinScreenWidget(int gameMode) const {
    // Without the windows side no tournament can show.
    if (!_isEnabled || !_uiParts) return std::nullopt;
    return _uiParts->GetWinScreenWidget(gameMode);
}

bool TournamentsController::TryShowPendingPopUp(std::function<void()> onClosed) {
    // Without a start or parts, onClosed is dropped uncalled; the caller has to go by the false
    // result.
    return _isEnabled && _uiParts && _uiParts->TryShowPendingPopUp(std::move(onClosed));
}

bool TournamentsController::OpenTournamentsScreenFromDeeplink(const std::string& deeplink) {
    return _isEnabled && _deepLinkController && _deepLinkController->OpenTournamentsScreenFromDeeplink(deeplink);
}

void TournamentsController::IsBannerActive(bool isActive) {
    // A state reported before the start is lost, not applied later.
    if (_eventController) _eventController->IsBannerActive(isActive);
}

}  // namespace Quillfern::Tournaments
