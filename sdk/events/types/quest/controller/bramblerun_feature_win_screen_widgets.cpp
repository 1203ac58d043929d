/*
 * Walks the processor's events in order and gives each one that passes the filters at most one
 * card. WidgetSelectionHelper picks the kind of card and the provider builds its data, which it
 * may also decline to do. SetupWidgetLogic has to run first: until it has stored set-ups, a call
 * with events present returns an empty vector rather than null.
 */
#include "sdk/events/types/quest/controller/bramblerun_feature_win_screen_widgets.h"

#include <algorithm>

#include "sdk/events/types/quest/controller/bramblerun_controller.h"

namespace Quillfern::Events::Bramblerun {

namespace W = Ui::Widgets;

std::optional<std::vector<W::QuillWidgetDataPair>> BramblerunFeatureWinScreenWidgets::GetWidgetsList(int gameMode) {
    const auto& events = _controller.Processor.Events();
    if (events.empty()) return std::nullopt;
    std::vector<W::QuillWidgetDataPair> list;
    for (const auto& event : events) {
        if (event == nullptr || event->IsTerminated() || !event->IsCanShowFullUi()) continue;
        const auto state = event->GeneralState();
        if (state != BramblerunGeneralState::Active && state != BramblerunGeneralState::Finished) continue;
        if (!_setups) continue;
        const int levelMode = event->UseSequence() ? 0 : 1;
        // The first set-up with the event's level mode wins, and later ones with the same mode are
        // not looked at. An event without a matching set-up gets no card.
        const auto setup = std::find_if(_setups->begin(), _setups->end(),
                                        [levelMode](const W::QuillWidgetSetup& s) { return s.SetupMode == levelMode; });
        if (setup == _setups->end()) continue;
        const auto* meta = event->MetaData();
        if (meta != nullptr && meta->HasFlag(BramblerunEventFlags::WidgetCompletedStateShown)) continue;
        auto& progress = event->Progress();
        // A player who lost the very first level has 0 levels finished but is in Pause, so this is
        // still true.
        const bool hasProgress =
            progress.LevelsFinished() > 0 || progress.GetWidgetState() == BramblerunWinScreenWidgetState::Pause;
        std::optional<W::QuillWidgetDataPair> pair;
        switch (W::WidgetSelectionHelper::GetWidgetType(&*setup, gameMode, hasProgress)) {
            case W::WidgetSelectionHelper::WidgetType::Progress:
                pair = _widgetsProvider.GetProgressWidgetDataPair(event);
                break;
            case W::WidgetSelectionHelper::WidgetType::Promo:
                pair = _widgetsProvider.GetPromoWidgetDataPair(event);
                break;
            default:
                break;
        }
        if (pair) list.push_back(std::move(*pair));
    }
    return list;
}

}  // namespace Quillfern::Events::Bramblerun
