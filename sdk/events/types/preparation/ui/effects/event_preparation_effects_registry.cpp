/*
 * Registers the effect components with the template loader's registry, each under its class name,
 * with setters that turn JSON values or object references into members. The helpers take a pointer
 * to a member, so fields of one kind differ only in name and target. A setter answers an error
 * text, or nothing when the value was stored.
 */
#include "sdk/events/types/preparation/ui/effects/event_preparation_effects_registry.h"

#include <string>

#include "engine/anim/particle_system.h"
#include "engine/assets/template_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_complex_particle_system.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_particle_systems_container.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_tooltip.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_tutorial_hand.h"

namespace Quillfern::Event::Preparation {

namespace A = Engine::Assets;
using Effect = EventPreparationComplexParticleSystem;
using Container = EventPreparationParticleSystemsContainer;
using Tooltip = EventPreparationTooltip;
using Rect = Engine::UI::RectTransform;

namespace {

// `field` says which member, not which object, so one setter can store the found effect in
// whatever container it is called with.
void EffectRef(A::ComponentRegistry::Entry& e, const std::string& name, Effect* Container::*field) {
    A::RefField<Container, Effect>(e, name, [field](Container& c, Effect* effect) { c.*field = effect; });
}

void RectRef(A::ComponentRegistry::Entry& e, const std::string& name, Rect* Tooltip::*field) {
    A::RefField<Tooltip, Rect>(e, name, [field](Tooltip& t, Rect* r) { t.*field = r; });
}

// Reads straight into the tooltip's member and passes on the error ReadFloat answers.
void FloatField(A::ComponentRegistry::Entry& e, const std::string& name, float Tooltip::*field) {
    A::Field<Tooltip>(e, name, [field](Tooltip& t, const nlohmann::json& j) { return A::ReadFloat(j, t.*field); });
}

}  // namespace

void RegisterPreparationEffectsComponents(A::ComponentRegistry& registry) {
    // This type is registered first and stands for all four: once it is found, a further call adds
    // nothing.
    if (registry.Find("EventPreparationComplexParticleSystem")) return;
    auto& effect = A::RegisterType<Effect>(registry, "EventPreparationComplexParticleSystem");
    A::Field<Effect>(effect, "_shaderName",
                     [](Effect& e, const nlohmann::json& j) { return A::ReadString(j, e._shaderName); });
    A::Field<Effect>(effect, "_originalCameraSize",
                     [](Effect& e, const nlohmann::json& j) { return A::ReadFloat(j, e._originalCameraSize); });
    // The rates belong to the systems by place, the first rate to the first system, so the order
    // of the list matters. They are gathered aside and moved in at the end: if the second of three
    // values fails, the effect keeps the list it had.
    A::Field<Effect>(effect, "_rateOverDistance", [](Effect& e, const nlohmann::json& j) -> A::FieldError {
        if (!j.is_array()) return "a list of rates is expected";
        std::vector<float> rates;
        for (const auto& value : j) {
            float rate = 0;
            if (auto error = A::ReadFloat(value, rate)) return error;
            rates.push_back(rate);
        }
        e._rateOverDistance = std::move(rates);
        return std::nullopt;
    });
    // The field holds a list of references, while RefField as used here sets a single one, so both
    // its entry among the reference fields and its setter are written by hand.
    effect.referenceFields.push_back("_particleSystems");
    effect.fields["_particleSystems"] = [](Engine::Component& c, const nlohmann::json& j,
                                           const A::ObjectLookup& find) -> A::FieldError {
        if (!j.is_array()) return "a list of paths is expected";
        std::vector<Engine::Anim::ParticleSystem*> systems;
        // An unknown path and an object without a particle system end alike, in an error that
        // names the path, so null never enters the list. An empty list is accepted and makes the
        // effect search for its systems below itself on first use.
        for (const auto& path : j) {
            if (!path.is_string()) return "a list of paths is expected";
            auto* object = find(path.get<std::string>());
            auto* system = object ? A::FindAt<Engine::Anim::ParticleSystem>(*object) : nullptr;
            if (system == nullptr) return "no particle system at \"" + path.get<std::string>() + "\"";
            systems.push_back(system);
        }
        // The setter is handed the base class; the cast holds because it sits in the entry of the
        // effect type.
        static_cast<Effect&>(c)._particleSystems = std::move(systems);
        return std::nullopt;
    };
    auto& container = A::RegisterType<Container>(registry, "EventPreparationParticleSystemsContainer");
    // Templates refer to the quoted names, so renaming a member must leave the text as it is, or
    // change the templates along with it.
    EffectRef(container, "_giftBoxParticleSystem", &Container::_giftBoxParticleSystem);
    EffectRef(container, "_newGiftBoxParticleSystem", &Container::_newGiftBoxParticleSystem);
    EffectRef(container, "_itemParticleSystem", &Container::_itemParticleSystem);
    EffectRef(container, "_newItemParticleSystem", &Container::_newItemParticleSystem);
    EffectRef(container, "_trailParticleSystem", &Container::_trailParticleSystem);
    EffectRef(container, "_lightingParticleSystem", &Container::_lightingParticleSystem);
    EffectRef(container, "_newLightingParticleSystem", &Container::_newLightingParticleSystem);
    // Registered by name alone, with no fields to set from here.
    A::RegisterType<EventPreparationTutorialHand>(registry, "EventPreparationTutorialHand");
    auto& tooltip = A::RegisterType<Tooltip>(registry, "EventPreparationTooltip");
    RectRef(tooltip, "_parentRectTransform", &Tooltip::_parentRectTransform);
    RectRef(tooltip, "_rectTransform", &Tooltip::_rectTransform);
    RectRef(tooltip, "_contentRectTransform", &Tooltip::_contentRectTransform);
    // The tooltip's only reference to a text, so it is written out instead of going through
    // RectRef.
    A::RefField<Tooltip, Engine::UI::Text>(tooltip, "_text",
                                           [](Tooltip& t, Engine::UI::Text* text) { t._text = text; });
    A::Field<Tooltip>(tooltip, "_positionOffset",
                      [](Tooltip& t, const nlohmann::json& j) { return A::ReadVector2(j, t._positionOffset); });
    FloatField(tooltip, "_offsetFromParentSide", &Tooltip::_offsetFromParentSide);
    FloatField(tooltip, "_arrowOffset", &Tooltip::_arrowOffset);
    FloatField(tooltip, "_maxWidth", &Tooltip::_maxWidth);
}

}  // namespace Quillfern::Event::Preparation
