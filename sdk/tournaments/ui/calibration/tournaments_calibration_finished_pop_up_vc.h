#pragma once
// The popup shown once after the service has placed the player: one button
// ("tr_event_calibration" analytics). Its description shows the settings'
// CalibrationFinishKey, with the player's points for a "{0}" in the text.
//
// Parts: those of FinishPopUpBase, plus "Description" (a label, optional).

#include <memory>

#include "sdk/tournaments/ui/finished/finish_pop_up_base.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_settings.h"

namespace Engine::UI {
class Text;
}

namespace Quillfern::Tournaments {

class TournamentsSettings;

class TournamentsCalibrationFinishedPopUpVc final : public FinishPopUpBase<TournamentUISettings> {
public:
    [[nodiscard]] std::string ScreenId() const override { return "tournaments_calibration_finished_pop_up"; }
    [[nodiscard]] TournamentsAnalytics::PopupType AnalyticsPopUpType() const override {
        return TournamentsAnalytics::PopupType::tr_event_calibration;
    }
    void SetSettings(std::shared_ptr<const TournamentsSettings> settings) { _moduleSettings = std::move(settings); }

protected:
    void OnInit() override;
    void ShowLogic(UI::Callback onComplete) override;

private:
    Engine::UI::Text* _description = nullptr;
    std::shared_ptr<const TournamentsSettings> _moduleSettings;
};

}  // namespace Quillfern::Tournaments
