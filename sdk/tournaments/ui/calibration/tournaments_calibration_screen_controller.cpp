/*
 * Connects the calibration view to its host and to the window manager. Open stores the record,
 * OnSubscribe wires the buttons and may schedule the tutorial, and OnShow writes the text and
 * starts listening for tournament updates until OnHide. The stored record is the shared state:
 * once it is gone, the description is no longer refreshed and no analytics are sent, though the
 * buttons still work.
 */
#include "sdk/tournaments/ui/calibration/tournaments_calibration_screen_controller.h"

#include "sdk/core/extensions/component_ext.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/calibration/calibration_text.h"
#include "sdk/tournaments/ui/calibration/i_calibration_screen_host.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Quillfern::Tournaments {

namespace {
using A = TournamentsAnalytics;
}  // namespace

void TournamentsCalibrationScreenController::SetHost(ICalibrationScreenHost* host) {
    _host = host;
    // A view that already exists gets the host at once; OnShow passes it again for one created
    // later.
    if (auto* view = View()) view->SetHost(host);
}

void TournamentsCalibrationScreenController::Open(const TournamentUISettings& settings) {
    // Stored even without a tournament; OnShow drops such a record.
    _settings = settings;
    if (!IsSettingsValid()) return;
    A::TournamentScreen(_settings->Tournament->Name, A::PopupType::tr_calibration, _settings->Placement.value_or(""),
                        _settings->Tournament->CalibrationGamesLeft);
}

void TournamentsCalibrationScreenController::OnSubscribe() {
    if (auto* view = View()) {
        view->Subscribe([this] { OnBackButton(); }, [this] { OnInfoButton(); },
                        [this](Engine::Rect rect) { OnPlayButton(rect); });
    }
    if (_manager != nullptr) _manager->SetOnEscape([this] { OnBackButton(); });
    if (_host == nullptr || _host->IsTutorialPopUpShown()) return;
    // The first visit: the tutorial opens over the screen a frame later.
    if (auto routines = Core::RoutineManager::Instance()) {
        // The delayed call may outlive this controller. The weak pointer expires with the _alive
        // member, so it is tested before anything is read through this.
        std::weak_ptr<bool> alive = _alive;
        (void)Extensions::ComponentExt::DelayFrames(
            *routines,
            [this, alive] {
                if (!alive.expired() && _host != nullptr) _host->ShowTutorialPopUp();
            },
            1);
    }
}

void TournamentsCalibrationScreenController::OnShow(bool playAnimation, UI::Callback onComplete) {
    if (auto* view = View()) view->SetHost(_host);
    // Without a tournament the window still opens, but it neither changes the description nor
    // subscribes to updates.
    if (!IsSettingsValid()) {
        _settings.reset();
        AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
        return;
    }
    _settings->Tournament->Data.Progress().VisitedTournamentScreen = true;
    UpdateDescription();
    AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
    if (_host != nullptr) _updated = _host->TournamentUpdated().Subscribe([this] { OnTournamentUpdated(); });
}

void TournamentsCalibrationScreenController::OnHide(bool playAnimation, UI::Callback onComplete) {
    // The subscription ends before the record is cleared, so no update arrives for a screen that
    // is hiding.
    _updated.Reset();
    _settings.reset();
    AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

void TournamentsCalibrationScreenController::OnTournamentUpdated() {
    // The host's tournament is only tested for presence; the number shown comes from the record
    // given to Open.
    if (_host != nullptr && _host->CurrentTournament()) {
        UpdateDescription();
        return;
    }
    // The tournament is gone: the screen closes itself.
    Action(A::CloseAction::close);
    Back();
}

void TournamentsCalibrationScreenController::UpdateDescription() {
    auto* view = View();
    if (view == nullptr || _host == nullptr || !IsSettingsValid()) return;
    view->SetDescriptionText(CalibrationLabelText(_settings->Tournament->CalibrationGamesLeft, _host->Settings(),
                                                  Localization::LocalizationControllerBase::Instance()));
}

void TournamentsCalibrationScreenController::OnBackButton() {
    Action(A::CloseAction::back);
    SoundClick();
    Back();
}

void TournamentsCalibrationScreenController::OnInfoButton() {
    Action(A::CloseAction::info);
    SoundClick();
    if (_host != nullptr) _host->ShowTutorialPopUp();
}

void TournamentsCalibrationScreenController::OnPlayButton(Engine::Rect rect) {
    Action(A::CloseAction::play);
    SoundClick();
    // The host receives the button's rectangle as measured by the view at the click.
    if (_host != nullptr) _host->PlayLevelRequested(rect);
}

void TournamentsCalibrationScreenController::Action(A::CloseAction action) {
    if (IsSettingsValid()) A::TournamentScreenAction(_settings->Tournament->Name, A::PopupType::tr_calibration, action);
}

void TournamentsCalibrationScreenController::SoundClick() {
    if (_host != nullptr) _host->SoundClick();
}

void TournamentsCalibrationScreenController::Back() {
    if (_manager != nullptr) _manager->Back();
}

}  // namespace Quillfern::Tournaments
