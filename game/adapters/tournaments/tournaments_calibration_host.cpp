/*
 * Connects the calibration screen to the running module through the shared UI context. Tournament
 * data and settings come from the root, the tutorial and closing go to the UI controller, and a
 * play request goes to the game's own sender. Once the module is no longer live, actions do
 * nothing and queries return empty or default values.
 */
#include "game/adapters/tournaments/tournaments_calibration_host.h"

#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/integration/i_tournaments_app_state_sender.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"

namespace Harrowdeck::Adapters::Tournaments {

namespace QT = Quillfern::Tournaments;

namespace {
// What a host answers once the module went.
const QT::TournamentsSettings Unset;
}  // namespace

// Forwarded without a live check, as the caller needs a reference to a real event even after the
// module stopped.
Quillfern::Core::Event<>& TournamentsCalibrationHost::TournamentUpdated() {
    return _context->TournamentUpdated();
}

std::shared_ptr<QT::TournamentEvent> TournamentsCalibrationHost::CurrentTournament() const {
    if (!_context->Live()) return nullptr;
    return _context->Root->CurrentTournament();
}

bool TournamentsCalibrationHost::IsTutorialPopUpShown() const {
    if (!_context->Live()) return false;
    return _context->Ui->IsTutorialPopUpShown();
}

void TournamentsCalibrationHost::ShowTutorialPopUp() {
    if (!_context->Live()) return;
    _context->Ui->ShowTutorialPopUp();
}

void TournamentsCalibrationHost::CloseTournamentsScreen() {
    if (!_context->Live()) return;
    _context->Ui->CloseTournamentsScreen();
}

void TournamentsCalibrationHost::PlayLevelRequested(Engine::Rect buttonRect) {
    if (!_context->Live()) return;
    const auto& data = _context->Root->Data();
    // The sender is optional: without it the tap on play is dropped silently.
    if (!data || !data->AppStateSender) return;
    // The rectangle is passed on as position, then size, in the order x, y, width, height.
    data->AppStateSender->PlayLevelRequested({buttonRect.x, buttonRect.y, buttonRect.width, buttonRect.height});
}

const QT::TournamentsSettings& TournamentsCalibrationHost::Settings() const {
    // The caller gets a reference, so the default must be an object that lasts; a temporary would
    // be gone on return.
    if (!_context->Live()) return Unset;
    // The root keeps its settings from the start on; the host exists only
    // for a started module.
    return *_context->Root->Settings();
}

}  // namespace Harrowdeck::Adapters::Tournaments
