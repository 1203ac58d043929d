#pragma once
// StatsVariablesFactory: makes a game's top panel from the template its mode
// and A/B group call for. Templates are loaded on first use.

#include <functional>
#include <memory>
#include <optional>

#include "game/rules/model/card_enums.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Harrowdeck::Session::Views {

class StatsVariablesFactory {
public:
    using Loader = std::function<std::shared_ptr<Engine::GameObject>()>;
    struct Templates {
        Loader StatsDefault;
        Loader StatsDCLOVariables2;        // daily challenge and live-ops, common layout
        Loader StatsDCLOVariables2InApps;  // the same in the shop layout
        Loader StatsNHSVariables2;         // high score, phones
        Loader StatsNHSVariables2Tablet;   // high score, tablets
    };

    StatsVariablesFactory(Templates templates, bool coinShopOn)
        : _templates(std::move(templates)), _coinShopOn(coinShopOn) {}

    // The panel under `parent`; none for the tutorial (or a template that
    // is missing).
    std::shared_ptr<Engine::GameObject> CreateInstance(Engine::Transform& parent, Core::GameMode gameMode,
                                                       bool isNewLoopOn, bool isTablet);

private:
    struct Lazy {
        std::shared_ptr<Engine::GameObject> loaded;
        bool tried = false;
    };
    std::shared_ptr<Engine::GameObject> Load(Lazy& slot, const Loader& loader);

    Templates _templates;
    bool _coinShopOn;
    Lazy _default, _dclo, _dcloInApps, _nhs, _nhsTablet;
};

}  // namespace Harrowdeck::Session::Views
