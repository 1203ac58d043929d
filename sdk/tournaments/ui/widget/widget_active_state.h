#pragma once
// WidgetActiveState: the widget's face for a ranked player: the player's
// place on each leaderboard with the change since last time, and for a
// single leaderboard a score row (total score with the pending games, or
// the best score). While a game waits for the service the rows show their
// waiting notice instead of the places.

#include <string>

#include "engine/core/behaviour.h"
#include "sdk/tournaments/ui/widget/i_tournaments_widget_state.h"
#include "sdk/tournaments/ui/widget/widget_position_indicator.h"

namespace Engine {
class GameObject;
namespace UI {
class LayoutElement;
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Quillfern::Tournaments {

class WidgetActiveState final : public Engine::Behaviour, public ITournamentsWidgetState {
public:
    [[nodiscard]] float PreferredHeight() const override;
    [[nodiscard]] float MinHeight() const override;
    void Init(ITournamentsWidgetHost* host) override;
    void SetWaitingForUpdate(bool isWaiting) override;
    void UpdateState(TournamentEvent& tournament) override;
    void SetEnabled(bool isEnabled) override;

private:
    struct Row {
        Engine::GameObject* container = nullptr;
        Engine::UI::Text* name = nullptr;
        Engine::GameObject* noInternet = nullptr;
        Engine::UI::Text* position = nullptr;
        WidgetPositionIndicator indicator;
    };
    void Bind(Row& row, const char* name);
    void SetWaiting(Row& row, bool isWaiting);
    void SetPlace(Row& row, const std::string& nameKey, TournamentEvent& tournament, int board);
    void TotalLayout(TournamentEvent& tournament, bool star, const std::string& customKey);
    void BestLayout(TournamentEvent& tournament, bool star, const std::string& customKey);
    void TwoBoardsLayout(TournamentEvent& tournament);
    void SetScoreRow(bool star, const std::string& name, int score);
    void AnchorRow2(float minY, float maxY);
    [[nodiscard]] std::string Text(const std::string& key) const;

    ITournamentsWidgetHost* _host = nullptr;
    Engine::UI::LayoutElement* _layoutElement = nullptr;
    Row _row1, _row2;
    Engine::UI::RectTransform* _row2Transform = nullptr;
    Engine::GameObject* _rowScoreContainer = nullptr;
    Engine::UI::Text* _rowScoreName = nullptr;
    Engine::UI::Text* _rowScoreText = nullptr;
    Engine::GameObject* _rowScoreStarContainer = nullptr;
};

}  // namespace Quillfern::Tournaments
