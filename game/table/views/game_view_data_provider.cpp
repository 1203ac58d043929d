/*
 * Chooses the layout variant afresh at each call from the current screen size, device type and
 * hand setting, so a turned screen can get another layout without any reset.
 */
#include "game/table/views/game_view_data_provider.h"

#include "engine/platform/screen.h"
#include "game/table/views/card_table_view.h"

namespace Harrowdeck::GameView {

GameViewDataProvider::GameViewDataProvider(std::vector<Core::GameViewData> variants, std::function<bool()> leftHanded,
                                           std::function<bool()> isTablet)
    : _variants(std::move(variants)), _leftHanded(std::move(leftHanded)), _isTablet(std::move(isTablet)) {}

const Core::GameViewData& GameViewDataProvider::GetViewData() const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const Core::GameViewData none;
    if (_variants.empty()) return none;
    const bool tablet = _isTablet ? _isTablet() : Engine::Screen::IsTablet();
    // An unset function counts as not left-handed; calling it would throw.
    const bool leftHanded = _leftHanded && _leftHanded();
    return _variants[ChooseLayoutVariant(_variants.size(), leftHanded, tablet, Engine::Screen::Width(),
                                         Engine::Screen::Height())];
}

}  // namespace Harrowdeck::GameView
