/*
 * Picks which widget an event gets from its setup, the game mode and whether the event has
 * progress; the setup's game mode lists filter both kinds, and a missing setup gives None.
 */
#include "sdk/ui/widgets/widget_types.h"

#include <algorithm>

namespace Quillfern::Ui::Widgets {

namespace {
bool Allows(const std::optional<std::vector<int>>& modes, int gameMode) {
    // No list allows every game mode, while an empty list allows none.
    return !modes || std::find(modes->begin(), modes->end(), gameMode) != modes->end();
}
}  // namespace

WidgetSelectionHelper::WidgetType WidgetSelectionHelper::GetWidgetType(const QuillWidgetSetup* setup, int gameMode,
                                                                       bool eventHasProgress) {
    if (!setup) return WidgetType::None;
    const bool progress = Allows(setup->GameModeForProgressWidget, gameMode);
    const bool promo = Allows(setup->GameModeForPromoWidget, gameMode);
    switch (setup->Mode) {
        case WidgetProviderMode::ForcePromo:
            return promo ? WidgetType::Promo : WidgetType::None;
        case WidgetProviderMode::ForceProgress:
            return progress ? WidgetType::Progress : WidgetType::None;
        case WidgetProviderMode::CheckGameMode:
            return progress ? WidgetType::Progress : promo ? WidgetType::Promo : WidgetType::None;
        case WidgetProviderMode::CheckEventProgress:
            // There is no fallback to promo here: with progress in a game mode closed to the
            // progress widget the result is None, where CheckGameMode would still try promo.
            if (eventHasProgress) return progress ? WidgetType::Progress : WidgetType::None;
            return promo ? WidgetType::Promo : WidgetType::None;
    }
    return WidgetType::None;
}

}  // namespace Quillfern::Ui::Widgets
