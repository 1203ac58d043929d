/*
 * Shows the tournament band on a win screen and keeps its widget, colours and see-all button in
 * step with an optional source. Init finds the parts in the made window and must come first.
 * Showing the widget and subscribing may then come in either order: flags remember what was asked,
 * and the later call completes the earlier one. Without an initialised source the band is hidden
 * and no widget is requested.
 */
#include "game/menus/win/win_screen_tournaments.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/win/win_template_parts.h"

namespace Harrowdeck::Menus {

// Without rank changes the colours stay as they are. Changes of {2, -1} paint the first set
// ascending and the second descending.
void TournamentsWidgetColorSetter::Set(const TournamentStanding& tournament) const {
    if (tournament.RankDeltas.empty()) return;
    SetColors1(tournament.RankDeltas[0]);
    if (tournament.RankDeltas.size() >= 2) SetColors2(tournament.RankDeltas[1]);
}

// No change counts as descending: 1 is the smallest delta that gets the ascending colour. Null
// entries are skipped.
void TournamentsWidgetColorSetter::Paint(const std::vector<Engine::UI::Graphic*>& graphics, int delta) const {
    const Engine::Color color = delta < 1 ? DescendingColor : AscendingColor;
    for (auto* graphic : graphics) {
        if (graphic) graphic->SetColor(color);
    }
}

void WinScreenTournaments::Init(const Engine::Component& window, std::shared_ptr<ITournamentsWinScreenSource> source) {
    _source = std::move(source);
    _root = Engine::FindPartObject(window, RootName);
    _slot = Engine::FindPartObject(window, SlotName);
    _colorSetter = Engine::FindPart<TournamentsWidgetColorSetter>(window, RootName);
    _scroll = Engine::FindPart<Engine::UI::RectTransform>(window, ScrollName);
    // The resting bottom edge is recorded once, so Init has to run before the band has raised it.
    if (_scroll) _scrollBottom = _scroll->OffsetMin().y;
    if (_colorSetter) {
        // The copy's graphics, not the template's.
        for (auto& list : {&_colorSetter->_graphics1, &_colorSetter->_graphics2}) {
            // Taken by reference, so the entry in the list itself is replaced.
            for (auto*& graphic : *list) Engine::RebindPart(window, graphic);
        }
    }
}

// The edge is worked out from the recorded value, not the current one, so repeated calls do not
// add up: a bottom of 120 becomes 296 with the band and 120 again without it.
void WinScreenTournaments::SetTournamentsRootActive(bool active) const {
    if (!_root) return;
    _root->SetActive(active);
    if (_scroll) _scroll->SetOffsetMin({_scroll->OffsetMin().x, _scrollBottom + (active ? BandHeight : 0)});
}

void WinScreenTournaments::ShowTournamentsWidget(int position) {
    // The shown flag stays false here, so a later call can still succeed once the source is ready.
    if (!Inited()) {
        SetTournamentsRootActive(false);
        return;
    }
    if (_widgetShown) return;
    InitTournamentsWidget(position);
    if (_widget) _widget->Show();
    // The see-all button sits inside the widget, so it can be linked only now.
    LinkSeeAll();
    SetWidgetColors();
    _widgetShown = true;
    // The window subscribes before its show makes the widget: catch up now.
    if (_windowSubscribed) SubscribeTournamentsWidget();
}

void WinScreenTournaments::InitTournamentsWidget(int position) {
    SetTournamentsRootActive(HasActiveAndVisibleTournament());
    if (!_slot) return;
    _widget = _source->GetWinScreenWidget(_mode, *_slot);
    if (!_widget) return;
    _tournamentWidgetExists = true;
    _widget->Initialize(position);
}

void WinScreenTournaments::SubscribeTournamentsWidget() {
    // Remembered even when the call goes no further, so that ShowTournamentsWidget can subscribe
    // later.
    _windowSubscribed = true;
    if (!Inited() || !_tournamentWidgetExists || _widgetSubscribed) return;
    _widgetSubscribed = true;
    _widget->Subscribe();
    _updated = _source->TournamentUpdated().Subscribe([this] { OnTournamentUpdated(); });
    SetWidgetColors();
}

void WinScreenTournaments::UnsubscribeTournamentsWidget() {
    _windowSubscribed = false;
    if (!Inited() || !_tournamentWidgetExists || !_widgetSubscribed) return;
    _widgetSubscribed = false;
    _widget->Unsubscribe();
    _updated.Reset();
}

void WinScreenTournaments::OnTournamentUpdated() {
    const auto tournament = _source ? _source->CurrentTournament() : std::nullopt;
    // A finished tournament waits for its results.
    if (tournament && tournament->State == TournamentState::Finished) return;
    // Listening ends with the first update that is not a finished tournament, also when there is
    // no tournament.
    _updated.Reset();
    SetWidgetColors();
}

void WinScreenTournaments::SetWidgetColors() const {
    if (!_source || !_colorSetter) return;
    if (const auto tournament = _source->CurrentTournament()) _colorSetter->Set(*tournament);
}

void WinScreenTournaments::SubscribeSeeAll(std::function<void()> onClick) {
    _onSeeAll = std::move(onClick);
    LinkSeeAll();
}

void WinScreenTournaments::UnsubscribeSeeAll() {
    _seeAllLinks.Clear();
    _seeAllLinked = false;
    _onSeeAll = nullptr;
}

void WinScreenTournaments::LinkSeeAll() {
    // Each of these cases can be tried again later, because the flag is set only once a button has
    // been found and linked.
    if (_seeAllLinked || !_onSeeAll || !_slot) return;
    auto* button = Engine::FindPart<Engine::UI::Button>(_slot->GetTransform(), SeeAllName);
    if (!button) return;
    _seeAllLinks.Add(button, _onSeeAll);
    _seeAllLinked = true;
}

void WinScreenTournaments::ShowPendingPopUp() const {
    if (_source) _source->ShowPendingPopUp();
}

void WinScreenTournaments::CheckTournamentFinished() const {
    if (_source && _source->NeedShowPopup()) _source->ShowPendingPopUp();
}

void AddWinScreenTournamentParts(Engine::GameObject& layer, float width) {
    using namespace WinParts;
    // A band above the buttons, tall enough for the feature's widget (a header and two score rows, about
    // 135 high, with its own see-all), which hangs from the slot's middle at the band's top. Over the
    // widget a line takes the colour of the player's rank change.
    constexpr float bandHeight = WinScreenTournaments::BandHeight;
    // With the part centred on its position, 96 + 88 = 184 puts its lower edge at 96 and its upper
    // edge at 272.
    auto& band = Rect(layer, WinScreenTournaments::RootName, {0.5f, 0}, {0, 96 + bandHeight / 2}, {width, bandHeight});
    auto& line = Fill(Rect(band, "RankLine", {0.5f, 1}, {0, -1.5f}, {width - 16, 3}), {1, 1, 1, 0.4f});
    Rect(band, WinScreenTournaments::SlotName, {0.5f, 1}, {0, -10}, {width - 16, 12});
    // Only the first set gets a graphic, so a second leaderboard paints nothing here.
    band.AddComponent<TournamentsWidgetColorSetter>()->_graphics1 = {&line};
    band.SetActive(false);
}

}  // namespace Harrowdeck::Menus
