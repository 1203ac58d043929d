/*
 * Fills up to two rows out of three from a tournament's leaderboards and arranges them in the
 * upper and lower halves of the face. Init must run first, as it stores the host and looks up
 * every part by name; parts that are not found stay null and are skipped when written. UpdateState
 * then picks one of three layouts, and each sets the visibility of all three rows and the anchors
 * of Row2, so no layout depends on the one before. Waiting is separate: it swaps places for
 * notices without touching the layout.
 */
#include "sdk/tournaments/ui/widget/widget_active_state.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_widgets_provider.h"
#include "sdk/tournaments/ui/widget/widget_text.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Tournaments {

namespace {

Engine::GameObject* Child(Engine::GameObject* root, const char* name) {
    if (root == nullptr) return nullptr;
    auto* found = UI::FindDeep(root->GetTransform(), name);
    return found ? &found->GetGameObject() : nullptr;
}

// The result is a plain pointer that owns nothing, so it is usable only while the child object
// keeps the component. A missing child and a missing component both give null.
template <typename T>
T* ChildPart(Engine::GameObject* root, const char* name) {
    auto* child = Child(root, name);
    return child ? child->GetComponent<T>().get() : nullptr;
}

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

// Zero before Init, or when the face has no layout element.
float WidgetActiveState::PreferredHeight() const {
    return _layoutElement != nullptr ? _layoutElement->PreferredHeight() : 0;
}

float WidgetActiveState::MinHeight() const {
    return _layoutElement != nullptr ? _layoutElement->MinHeight() : 0;
}

void WidgetActiveState::Init(ITournamentsWidgetHost* host) {
    _host = host;
    _layoutElement = GetGameObject().GetComponent<Engine::UI::LayoutElement>().get();
    Bind(_row1, "Row1");
    Bind(_row2, "Row2");
    _row2Transform = UI::FindRect(*this, "Row2");
    _rowScoreContainer = UI::FindObject(*this, "RowScore");
    // The search starts at the score row because Row1 and Row2 have a "Name" of their own.
    _rowScoreName = ChildPart<Engine::UI::Text>(_rowScoreContainer, "Name");
    _rowScoreText = ChildPart<Engine::UI::Text>(_rowScoreContainer, "Score");
    _rowScoreStarContainer = Child(_rowScoreContainer, "Star");
}

void WidgetActiveState::Bind(Row& row, const char* name) {
    row.container = UI::FindObject(*this, name);
    row.name = ChildPart<Engine::UI::Text>(row.container, "Name");
    row.noInternet = Child(row.container, "NoInternet");
    row.position = ChildPart<Engine::UI::Text>(row.container, "Position");
    row.indicator.Bind(Child(row.container, "Badge"));
}

void WidgetActiveState::SetEnabled(bool isEnabled) {
    GetGameObject().SetActive(isEnabled);
}

// Both rows are switched, including one the current layout hides, so a later change of layout
// shows the right state. The score row keeps its number throughout.
void WidgetActiveState::SetWaitingForUpdate(bool isWaiting) {
    SetWaiting(_row1, isWaiting);
    SetWaiting(_row2, isWaiting);
}

void WidgetActiveState::SetWaiting(Row& row, bool isWaiting) {
    SetActive(row.noInternet, isWaiting);
    if (row.position != nullptr) row.position->GetGameObject().SetActive(!isWaiting);
    row.indicator.SetWaitingForUpdate(isWaiting);
}

void WidgetActiveState::UpdateState(TournamentEvent& tournament) {
    // With no leaderboards the face keeps whatever it showed before.
    if (tournament.Leaderboards.empty()) return;
    // Two or more boards use the first two by position: index 0 is captioned as total score and
    // index 1 as best score, without a look at their types. The order of the list therefore
    // matters.
    if (tournament.Leaderboards.size() > 1) {
        TwoBoardsLayout(tournament);
        return;
    }
    const auto* settings = _host != nullptr ? _host->Settings() : nullptr;
    // Stands in when there is no host or no settings. It is a named local because the reference
    // below may bind to it and is used until the end of the method.
    const TournamentsSettings defaults;
    const auto& source = settings != nullptr ? *settings : defaults;
    if (tournament.Leaderboards.front().type == LeaderboardType::total_score) {
        TotalLayout(tournament, source.UseStarIconOnWidget(), source.WidgetSecondRowTotalCustomKey());
    } else {
        BestLayout(tournament, source.UseStarIconOnWidget(), source.WidgetSecondRowMaxCustomKey());
    }
}

std::string WidgetActiveState::Text(const std::string& key) const {
    return WidgetText::Get(_host, key);
}

void WidgetActiveState::SetPlace(Row& row, const std::string& nameKey, TournamentEvent& tournament, int board) {
    if (row.name != nullptr) row.name->SetText(Text(nameKey));
    // Ranks count from zero, so rank 0 is shown as place 1. The text is written even while the
    // place is hidden by waiting, and is current once it reappears.
    if (row.position != nullptr) row.position->SetText(std::to_string(tournament.GetPlayerRank(board) + 1));
    row.indicator.SetDelta(tournament.GetRankDelta(board));
}

void WidgetActiveState::SetScoreRow(bool star, const std::string& name, int score) {
    SetActive(_rowScoreStarContainer, star);
    if (_rowScoreName != nullptr) _rowScoreName->SetText(name);
    if (_rowScoreText != nullptr) _rowScoreText->SetText(std::to_string(score));
}

void WidgetActiveState::AnchorRow2(float minY, float maxY) {
    if (_row2Transform == nullptr) return;
    _row2Transform->SetAnchors({0, minY}, {1, maxY});
    // Zero vertical offsets make the row fill its band exactly: in an area 80 high, anchors 0.5 to
    // 1 give the top 40. The horizontal offsets are kept.
    _row2Transform->SetOffsetMin({_row2Transform->OffsetMin().x, 0});
    _row2Transform->SetOffsetMax({_row2Transform->OffsetMax().x, 0});
}

void WidgetActiveState::TotalLayout(TournamentEvent& tournament, bool star, const std::string& customKey) {
    SetPlace(_row1, "tournaments_widget_position", tournament, 0);
    // A custom key wins over both standard captions, but the star icon still follows the flag.
    // With a custom key and star set, the row shows the custom text beside a star.
    const std::string name = !customKey.empty() ? Text(customKey)
                             : star             ? Text("tournaments_widget_total_stars")
                                                : Text("tournaments_widget_total_score");
    SetScoreRow(star, name, tournament.LocalTotalScore());
    SetActive(_row1.container, true);
    SetActive(_row2.container, false);
    SetActive(_rowScoreContainer, true);
    AnchorRow2(0, 0.5f);
}

void WidgetActiveState::BestLayout(TournamentEvent& tournament, bool star, const std::string& customKey) {
    // Uses Row2 for the place and moves it to the upper half below, since the score row occupies
    // the lower one.
    SetPlace(_row2, "tournaments_widget_position", tournament, 0);
    SetScoreRow(star, Text(!customKey.empty() ? customKey : "tournaments_widget_best_score"),
                tournament.LocalMaxScore());
    SetActive(_row1.container, false);
    SetActive(_row2.container, true);
    SetActive(_rowScoreContainer, true);
    AnchorRow2(0.5f, 1);
}

void WidgetActiveState::TwoBoardsLayout(TournamentEvent& tournament) {
    // The captions name the kind of score here instead of "position", because two places side by
    // side must be told apart.
    SetPlace(_row1, "tournaments_widget_total_score", tournament, 0);
    SetPlace(_row2, "tournaments_widget_best_score", tournament, 1);
    // Both rows in their own halves, whatever a single-board layout left.
    SetActive(_row1.container, true);
    SetActive(_row2.container, true);
    SetActive(_rowScoreContainer, false);
    AnchorRow2(0, 0.5f);
}

}  // namespace Quillfern::Tournaments
