/*
 * Lets the win screen show the tournament card and read the tournament's state without owning
 * either. The source holds the wrapper weakly and passes each request through Inited, so a missing
 * or unready wrapper gives null, false, no value or a quiet event. GetWinScreenWidget copies the
 * module's card into a slot and returns a widget that drives the copy's controller, also held
 * weakly: once the card is gone, its calls do nothing.
 */
#include "game/adapters/tournaments/tournaments_win_screen_source.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/widget/tournaments_widget_controller.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Harrowdeck::Adapters::Tournaments {

namespace QT = Quillfern::Tournaments;

void TournamentsWinScreenWidget::Initialize(int analyticsPosition) {
    const auto controller = _controller.lock();
    if (!controller) return;
    if (_data) {
        // Created only when missing, so analytics data already present keeps its other fields. The
        // position is written before the controller gets the data.
        if (!_data->AnalyticsData)
            _data->AnalyticsData = std::make_shared<Quillfern::Ui::Widgets::QuillWidgetAnalyticsData>();
        _data->AnalyticsData->WidgetPosition = analyticsPosition;
    }
    controller->Initialize(_data);
}

void TournamentsWinScreenWidget::Show() {
    if (const auto controller = _controller.lock()) controller->Show();
}

void TournamentsWinScreenWidget::Subscribe() {
    if (const auto controller = _controller.lock()) controller->Subscribe();
}

void TournamentsWinScreenWidget::Unsubscribe() {
    if (const auto controller = _controller.lock()) controller->Unsubscribe();
}

// Returns an owning pointer, so the wrapper cannot vanish between the check and the caller's use
// of it.
std::shared_ptr<TournamentsWrapper> TournamentsWinScreenSource::Inited() const {
    auto wrapper = _wrapper.lock();
    if (!wrapper || !wrapper->IsInited() || !wrapper->TournamentsController()) return nullptr;
    return wrapper;
}

bool TournamentsWinScreenSource::IsInited() const {
    return Inited() != nullptr;
}

bool TournamentsWinScreenSource::HasActiveAndVisibleTournament() const {
    const auto wrapper = Inited();
    return wrapper && wrapper->HasActiveAndVisibleTournament();
}

std::shared_ptr<Menus::ITournamentsWidget> TournamentsWinScreenSource::GetWinScreenWidget(Core::GameMode mode,
                                                                                          Engine::GameObject& slot) {
    const auto wrapper = Inited();
    if (!wrapper) return nullptr;
    const auto pair = wrapper->TournamentsController()->GetWinScreenWidget(static_cast<int>(mode));
    if (!pair || !pair->WidgetTemplate) return nullptr;
    // The template itself stays untouched; the copy becomes a child of the slot.
    auto copy = Engine::Instantiate(*pair->WidgetTemplate, &slot.GetTransform());
    auto controller = copy->GetComponent<QT::TournamentsWidgetController>();
    if (!controller) {
        // Not the module's card: nothing to show.
        Engine::Destroy(*copy);
        return nullptr;
    }
    // The template may be kept inactive, and its copy would then be too.
    copy->SetActive(true);
    return std::make_shared<TournamentsWinScreenWidget>(controller, pair->Data);
}

Menus::TournamentStanding TournamentsWinScreenSource::StandingOf(const QT::TournamentEvent& event) {
    Menus::TournamentStanding standing;
    // Converted by number, so both enums must keep the same values in the same order.
    standing.State = static_cast<Menus::TournamentState>(static_cast<int>(event.State));
    // One delta per leaderboard, in the event's order: three leaderboards give entries 0, 1 and 2,
    // and none gives an empty list.
    for (std::size_t i = 0; i < event.Leaderboards.size(); ++i)
        standing.RankDeltas.push_back(event.GetRankDelta(static_cast<int>(i)));
    return standing;
}

std::optional<Menus::TournamentStanding> TournamentsWinScreenSource::CurrentTournament() const {
    const auto wrapper = Inited();
    if (!wrapper) return std::nullopt;
    const auto event = wrapper->TournamentsController()->CurrentTournament();
    if (!event) return std::nullopt;
    return StandingOf(*event);
}

Quillfern::Core::Event<>& TournamentsWinScreenSource::TournamentUpdated() {
    const auto wrapper = Inited();
    // A handler added to the quiet event stays there and is not carried over when the wrapper
    // becomes ready.
    return wrapper ? wrapper->TournamentsController()->TournamentUpdated : _quiet;
}

void TournamentsWinScreenSource::ShowPendingPopUp() {
    if (const auto wrapper = Inited()) wrapper->ShowPendingPopUp();
}

bool TournamentsWinScreenSource::NeedShowPopup() const {
    const auto wrapper = Inited();
    return wrapper && wrapper->NeedShowPopup();
}

}  // namespace Harrowdeck::Adapters::Tournaments
