#include "sdk/tournaments/controller/tournaments_controller.h"

#include <utility>

#include "sdk/core/exceptions.h"
#include "sdk/tournaments/integration/tournaments_constants.h"

namespace Quillfern::Tournaments {

namespace {
TournamentsController* g_instance = nullptr;
}  // namespace

TournamentsController::TournamentsController() {
    g_instance = this;
}

TournamentsController::~TournamentsController() {
    if (g_instance == this) g_instance = nullptr;
}

TournamentsController* TournamentsController::Instance() {
    return g_instance;
}

void TournamentsController::Initialize(std::shared_ptr<TournamentsInitializationData> initializationData,
                                       std::shared_ptr<TournamentsSettings> settings) {
    if (_isEnabled) return;
    if (!initializationData) throw Core::ArgumentNullException("initializationData");
    if (!settings) throw Core::ArgumentNullException("settings");
    if (!settings->GetTournamentsEnabled(*initializationData->ConfigController)) return;

    _data = std::move(initializationData);
    _settings = std::move(settings);
    _isEnabled = true;
    _localStorage = _data->LocalStorage;
    // FIXME: the migrations of older saves (key/value store to local
    // storage, then to the current module version) run here once they exist.
    _persistentData = CommonPersistentDataWrapper::Create(*_localStorage);
    SaveCurrentVersion();
    CreateControllers();
    InitializeControllers();
}

void TournamentsController::SaveCurrentVersion() {
    _persistentData->Data().ModuleVersion = std::string(Constants::Version);
    // A failed write is reported by the storage; the module runs on.
    (void)_persistentData->Write();
}

void TournamentsController::CreateControllers() {
    // FIXME: the sub-controllers (app info, participation notices, server
    // clock, fonts, widgets, UI, awards, deep links, localization, back end,
    // events, avatars) are created here, in that order, as they are built.
}

void TournamentsController::InitializeControllers() {
    // FIXME: notices, awards callback, event controller, back end and
    // avatars are initialised here, in that order, as they are built.
}

std::shared_ptr<TournamentEvent> TournamentsController::CurrentTournament() const {
    return nullptr;
}

std::optional<Ui::Widgets::QuillWidgetDataPair> TournamentsController::GetWinScreenWidget(int /*gameMode*/) const {
    // Without the UI controller no tournament can show.
    return std::nullopt;
}

bool TournamentsController::TryShowPendingPopUp(std::function<void()> /*onClosed*/) {
    return false;
}

bool TournamentsController::OpenTournamentsScreenFromDeeplink(const std::string& /*deeplink*/) {
    return false;
}

void TournamentsController::IsBannerActive(bool /*isActive*/) {}

}  // namespace Quillfern::Tournaments
