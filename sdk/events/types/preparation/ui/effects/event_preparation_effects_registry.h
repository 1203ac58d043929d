#pragma once
// The effects' components under their template names:
// "EventPreparationComplexParticleSystem" ("_shaderName",
// "_originalCameraSize", "_rateOverDistance" as a list),
// "EventPreparationParticleSystemsContainer" (the seven effects as paths:
// "_giftBoxParticleSystem", "_newGiftBoxParticleSystem",
// "_itemParticleSystem", "_newItemParticleSystem", "_trailParticleSystem",
// "_lightingParticleSystem", "_newLightingParticleSystem"),
// "EventPreparationTutorialHand" and "EventPreparationTooltip" (paths
// "_parentRectTransform", "_rectTransform", "_contentRectTransform",
// "_text"; "_positionOffset", "_offsetFromParentSide", "_arrowOffset",
// "_maxWidth"). Registering twice changes nothing.

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::Event::Preparation {

void RegisterPreparationEffectsComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::Event::Preparation
