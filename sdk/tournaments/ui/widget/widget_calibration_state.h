#pragma once
// WidgetCalibrationState: the widget's face while the tournament calibrates:
// how many games are left before the player is ranked, or, while the last
// game waits for the service, the connection notice with its waiting line.

#include <string>

#include "engine/core/behaviour.h"
#include "sdk/tournaments/ui/widget/i_tournaments_widget_state.h"

namespace Engine {
class GameObject;
namespace UI {
class LayoutElement;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Quillfern::Tournaments {

class WidgetCalibrationState final : public Engine::Behaviour, public ITournamentsWidgetState {
public:
    static constexpr float PaddingTop = 10;
    static constexpr float PaddingBottom = 10;
    static constexpr float Spacing = 4;

    [[nodiscard]] float PreferredHeight() const override { return CalculateHeight(false); }
    [[nodiscard]] float MinHeight() const override { return CalculateHeight(true); }
    void Init(ITournamentsWidgetHost* host) override;
    void SetWaitingForUpdate(bool isWaiting) override;
    void UpdateState(TournamentEvent& tournament) override;
    void SetEnabled(bool isEnabled) override;

    // The text for `gamesLeft` calibration games: the single-game key's text
    // as it is, else the many-games key's text with {0} = the count; the
    // highlight tags are dropped.
    [[nodiscard]] std::string CalibrationText(int gamesLeft) const;

private:
    [[nodiscard]] float CalculateHeight(bool isMin) const;
    void Layout();

    ITournamentsWidgetHost* _host = nullptr;
    Engine::UI::Text* _calibrationText = nullptr;
    Engine::GameObject* _noInternetContainer = nullptr;
    Engine::UI::LayoutElement* _noInternetElement = nullptr;
    Engine::UI::LayoutElement* _descriptionElement = nullptr;
};

}  // namespace Quillfern::Tournaments
