#pragma once
// The calibration screen's host in the game: the module root's tournament,
// update event and settings, the UI controller's tutorial and screen flag,
// and the game's play and sound hooks.

#include "game/adapters/tournaments/tournaments_ui_context.h"
#include "sdk/tournaments/ui/calibration/i_calibration_screen_host.h"

namespace Harrowdeck::Adapters::Tournaments {

class TournamentsCalibrationHost final : public Quillfern::Tournaments::ICalibrationScreenHost {
public:
    explicit TournamentsCalibrationHost(std::shared_ptr<const TournamentsUiContext> context)
        : _context(std::move(context)) {}

    Quillfern::Core::Event<>& TournamentUpdated() override;
    [[nodiscard]] std::shared_ptr<Quillfern::Tournaments::TournamentEvent> CurrentTournament() const override;
    [[nodiscard]] bool IsTutorialPopUpShown() const override;
    void ShowTutorialPopUp() override;
    void CloseTournamentsScreen() override;
    void PlayLevelRequested(Engine::Rect buttonRect) override;
    void SoundClick() override { _context->SoundClick(); }
    [[nodiscard]] const Quillfern::Tournaments::TournamentsSettings& Settings() const override;

private:
    std::shared_ptr<const TournamentsUiContext> _context;
};

}  // namespace Harrowdeck::Adapters::Tournaments
