/*
 * Writes the lighting colours to a material, either at once or as a tween. Both ways choose their
 * targets by the overlay type and end on the same three values, so a change to one mapping has to
 * be made in the other too. The tweening way holds shared ownership of the material, while the
 * immediate one uses a plain pointer only during the call.
 */
#include "sdk/events/types/preparation/ui/field/event_preparation_effects_helper.h"

#include <memory>

namespace Quillfern::Event::Preparation {

namespace {

// Needs a non-null material, because the getter and setter use it unchecked; GetColorTween tests
// it beforehand.
Engine::Anim::Tween PropertyTween(const MaterialPtr& material, int id, Engine::Color end, float duration,
                                  Engine::Anim::Ease ease) {
    // The tween keeps the material alive: copies made for one lighting
    // change live exactly as long as their tweens.
    return Engine::Anim::To<Engine::Color>([material, id] { return material->GetColor(id); },
                                           [material, id](Engine::Color c) { material->SetColor(id, c); }, end,
                                           duration)
        .SetEase(ease);
}

}  // namespace

int EventPreparationEffectsHelper::Color1() {
    // The name is looked up on the first call only; later calls return the stored id.
    static const int id = Material::PropertyToID("_Color1");
    return id;
}
int EventPreparationEffectsHelper::Color2() {
    static const int id = Material::PropertyToID("_Color2");
    return id;
}
int EventPreparationEffectsHelper::Color3() {
    static const int id = Material::PropertyToID("_Color3");
    return id;
}

// All three properties are written on each call, so nothing remains of the previous type. Multiply
// with red (1, 0, 0, 1) leaves _Color1 red and _Color2 at (0.5, 0.5, 0.5, 0); a following Overlay
// with the same red clears _Color1 and turns _Color2 red.
void EventPreparationEffectsHelper::SetColor(Material* material, Engine::Color color, Engine::Color additionalColor,
                                             LightingOverlayType type) {
    if (!material) return;
    if (type == LightingOverlayType::Overlay) {
        material->SetColor(Color1(), Engine::Color::Clear());
        material->SetColor(Color2(), color);
    } else {
        material->SetColor(Color1(), color);
        material->SetColor(Color2(), _ClearGray);
    }
    material->SetColor(Color3(), additionalColor);
}

Engine::Anim::Tween EventPreparationEffectsHelper::GetColorTween(const MaterialPtr& material, Engine::Color color,
                                                                 Engine::Color additionalColor,
                                                                 LightingOverlayType type, float duration,
                                                                 Engine::Anim::Ease ease) {
    if (!material) return {};
    auto s = Engine::Anim::Sequence::Create();
    if (type == LightingOverlayType::Overlay) {
        // The first tween is appended and the others joined to it, so all three run side by side
        // and the sequence lasts `duration`, not three times as long.
        s.Append(PropertyTween(material, Color2(), color, duration, ease));
        s.Join(PropertyTween(material, Color1(), Engine::Color::Clear(), duration, ease));
    } else {
        s.Append(PropertyTween(material, Color1(), color, duration, ease));
        s.Join(PropertyTween(material, Color2(), _ClearGray, duration, ease));
    }
    s.Join(PropertyTween(material, Color3(), additionalColor, duration, ease));
    return s;
}

}  // namespace Quillfern::Event::Preparation
