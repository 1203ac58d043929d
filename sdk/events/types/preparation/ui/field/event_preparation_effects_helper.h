#pragma once
// EventPreparationEffectsHelper: sets and tweens the three colours of the
// lighting material. Overlay puts the colour in _Color2 and switches the
// multiply colour _Color1 off; Multiply puts it in _Color1 and sets the
// overlay colour _Color2 to neutral grey (0.5, 0.5, 0.5, 0); both set the
// additional colour _Color3.

#include "engine/anim/tween.h"
#include "engine/render/color.h"
#include "sdk/events/types/preparation/assets/event_preparation_items_settings.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_material.h"

namespace Quillfern::Event::Preparation {

class EventPreparationEffectsHelper {
public:
    static constexpr Engine::Color _ClearGray{0.5f, 0.5f, 0.5f, 0};

    [[nodiscard]] static int Color1();
    [[nodiscard]] static int Color2();
    [[nodiscard]] static int Color3();

    // Nothing for a null material.
    static void SetColor(Material* material, Engine::Color color, Engine::Color additionalColor,
                         LightingOverlayType type);
    // The same change over `duration` with `ease`; each part reads its
    // property when it starts. An empty tween for a null material.
    [[nodiscard]] static Engine::Anim::Tween GetColorTween(const MaterialPtr& material, Engine::Color color,
                                                           Engine::Color additionalColor, LightingOverlayType type,
                                                           float duration, Engine::Anim::Ease ease);
};

}  // namespace Quillfern::Event::Preparation
