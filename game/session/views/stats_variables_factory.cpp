/*
 * Maps the game mode and the new-loop, shop and tablet switches to one of five panel templates and
 * instantiates it under the caller's parent. Each template has its own slot, which Load fills at
 * most once, so later calls reuse the template and only make a new instance.
 */
#include "game/session/views/stats_variables_factory.h"

#include "engine/core/game_object.h"

namespace Harrowdeck::Session::Views {

std::shared_ptr<Engine::GameObject> StatsVariablesFactory::Load(Lazy& slot, const Loader& loader) {
    if (!slot.tried) {
        // Set before the loader runs, so a missing loader or one that gives null is not tried
        // again and the slot stays null.
        slot.tried = true;
        if (loader) slot.loaded = loader();
    }
    return slot.loaded;
}

std::shared_ptr<Engine::GameObject> StatsVariablesFactory::CreateInstance(Engine::Transform& parent,
                                                                          Core::GameMode gameMode, bool isNewLoopOn,
                                                                          bool isTablet) {
    using Core::GameMode;
    std::shared_ptr<Engine::GameObject> chosen;
    switch (gameMode) {
        case GameMode::Tutorial:
            return nullptr;
        case GameMode::HighScore:
            chosen = isTablet ? Load(_nhsTablet, _templates.StatsNHSVariables2Tablet)
                              : Load(_nhs, _templates.StatsNHSVariables2);
            break;
        case GameMode::Random:
        case GameMode::DailyChallenge:
        case GameMode::LiveOps:
        case GameMode::PreparationEvent:
        case GameMode::Bramble:
        case GameMode::StoryBook:
            // The shop layout exists only inside the new loop; with the loop off, _coinShopOn has
            // no effect here.
            if (!isNewLoopOn)
                chosen = Load(_default, _templates.StatsDefault);
            else if (_coinShopOn)
                chosen = Load(_dcloInApps, _templates.StatsDCLOVariables2InApps);
            else
                chosen = Load(_dclo, _templates.StatsDCLOVariables2);
            break;
    }
    return chosen ? Engine::Instantiate(*chosen, &parent) : nullptr;
}

}  // namespace Harrowdeck::Session::Views
