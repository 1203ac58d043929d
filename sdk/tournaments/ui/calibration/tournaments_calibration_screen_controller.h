#pragma once
// The calibration screen (screen id "tournaments_calibration"): how many
// calibration games are left, refreshed on every tournament update; closes
// itself when the tournament goes. Back (button or key) closes it, info opens
// the tutorial, play asks the host for a game; each is reported for a
// record with a tournament (Open reports tr_calibration with the games left;
// the actions "close", "back", "info", "play"; a record without a tournament
// keeps the template's text and sends nothing). The first visit opens the
// tutorial one frame after subscribing.
//
// Bind a host (SetHost) before opening; without one the screen shows its
// template only and back still closes it.

#include <memory>
#include <optional>

#include "engine/core/vector.h"
#include "sdk/core/event.h"
#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/ui/calibration/tournaments_calibration_screen_view.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_settings.h"
#include "sdk/ui/windows/abstract_window_controller.h"

namespace Quillfern::Tournaments {

class TournamentsCalibrationScreenController final
    : public UI::AbstractWindowController<TournamentsCalibrationScreenView>,
      public UI::IOpen<TournamentUISettings> {
public:
    [[nodiscard]] std::string ScreenId() const override { return "tournaments_calibration"; }
    void SetHost(ICalibrationScreenHost* host);
    void Open(const TournamentUISettings& settings) override;
    // A record with a tournament.
    [[nodiscard]] bool IsSettingsValid() const { return _settings && _settings->Tournament != nullptr; }

    void OnInfoButton();
    void OnBackButton();

protected:
    void OnSubscribe() override;
    void OnShow(bool playAnimation, UI::Callback onComplete) override;
    void OnHide(bool playAnimation, UI::Callback onComplete) override;

private:
    void OnPlayButton(Engine::Rect rect);
    void OnTournamentUpdated();
    void UpdateDescription();
    void Action(TournamentsAnalytics::CloseAction action);
    void SoundClick();
    void Back();

    ICalibrationScreenHost* _host = nullptr;
    std::optional<TournamentUISettings> _settings;
    Core::Subscription _updated;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillfern::Tournaments
