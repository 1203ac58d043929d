#pragma once
// The reward panel's components under their template names:
// "EventPreparationLevelsPanel" (paths "CanvasGroup", "ScrollRect",
// "_template", "_viewportTransform", "_contentTransform", "_strip"),
// "EventPreparationLevelItem" ("_statesData": a list of {"state": a state
// name, "graphics": object names}), "EventPreparationLevelItemTransition"
// ("_scaleUp", "_scaleDown" as one factor each) and "RadialProgressBar".
// Registering twice changes nothing.

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::Event::Preparation {

void RegisterPreparationRewardPanelComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::Event::Preparation
