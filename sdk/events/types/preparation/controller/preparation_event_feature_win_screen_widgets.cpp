/*
 * Walks the events in list order and makes at most one card for each, chosen from the set-up of
 * its levels mode. The result has no value when there are no events or a needed set-up is missing,
 * and is an empty list when no event yields a card.
 */
#include "sdk/events/types/preparation/controller/preparation_event_feature_win_screen_widgets.h"

#include <algorithm>

#include "sdk/events/types/preparation/controller/event_preparation_controller.h"

namespace Quillfern::Event::Preparation {

namespace W = Ui::Widgets;

std::optional<std::vector<W::QuillWidgetDataPair>> PreparationEventFeatureWinScreenWidgets::GetWidgetsList(
    int gameMode) {
    const auto& events = _controller.Processor.Events();
    if (events.empty()) return std::nullopt;
    std::vector<W::QuillWidgetDataPair> list;
    for (const auto& event : events) {
        if (!event->CanShowWidget()) continue;
        // Checked only once an event may show a card: with none that may, the result is an empty
        // list even without set-ups.
        if (!_setups) return std::nullopt;
        const int levelsMode = static_cast<int>(event->Packages().Data().Balance().LevelsMode());
        const auto setup = std::find_if(_setups->begin(), _setups->end(), [levelsMode](const W::QuillWidgetSetup& s) {
            return s.SetupMode == levelsMode;
        });
        // Also drops the cards already in list: if the first event gave one and the second has no
        // set-up, none is returned.
        if (setup == _setups->end()) return std::nullopt;
        // The cards' texts and looks are the Resources package's.
        if (!event->Packages().IsPackageDownloaded(PackagesController::PackageType::Resources)) continue;
        std::optional<W::QuillWidgetDataPair> pair;
        switch (W::WidgetSelectionHelper::GetWidgetType(&*setup, gameMode, event->Progress() > 0)) {
            case W::WidgetSelectionHelper::WidgetType::Progress:
                pair = _widgetsProvider.GetProgressWidgetDataPair(*event, gameMode);
                break;
            case W::WidgetSelectionHelper::WidgetType::Promo:
                pair = _widgetsProvider.GetPromoWidgetDataPair(*event, gameMode);
                break;
            default:
                break;
        }
        // The provider gives no pair when a template is missing; the other events keep their
        // cards.
        if (pair) list.push_back(std::move(*pair));
    }
    return list;
}

}  // namespace Quillfern::Event::Preparation
