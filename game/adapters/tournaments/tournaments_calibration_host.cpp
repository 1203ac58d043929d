#include "game/adapters/tournaments/tournaments_calibration_host.h"

#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/integration/i_tournaments_app_state_sender.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_controller.h"

namespace Harrowdeck::Adapters::Tournaments {

namespace QT = Quillfern::Tournaments;

Quillfern::Core::Event<>& TournamentsCalibrationHost::TournamentUpdated() {
    return _context.Root->TournamentUpdated;
}

std::shared_ptr<QT::TournamentEvent> TournamentsCalibrationHost::CurrentTournament() const {
    return _context.Root->CurrentTournament();
}

bool TournamentsCalibrationHost::IsTutorialPopUpShown() const {
    return _context.Ui->IsTutorialPopUpShown();
}

void TournamentsCalibrationHost::ShowTutorialPopUp() {
    _context.Ui->ShowTutorialPopUp();
}

void TournamentsCalibrationHost::CloseTournamentsScreen() {
    _context.Ui->CloseTournamentsScreen();
}

void TournamentsCalibrationHost::PlayLevelRequested(Engine::Rect buttonRect) {
    const auto& data = _context.Root->Data();
    if (!data || !data->AppStateSender) return;
    data->AppStateSender->PlayLevelRequested({buttonRect.x, buttonRect.y, buttonRect.width, buttonRect.height});
}

const QT::TournamentsSettings& TournamentsCalibrationHost::Settings() const {
    // The root keeps its settings from the start on; the host exists only
    // for a started module.
    return *_context.Root->Settings();
}

}  // namespace Harrowdeck::Adapters::Tournaments
