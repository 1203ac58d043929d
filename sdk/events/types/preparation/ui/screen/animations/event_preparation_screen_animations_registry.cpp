/*
 * Makes the animation components available to templates by name, with a separate lookup for each,
 * so one name already being present does not keep the other from being registered.
 */
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animations_registry.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_fields.h"
#include "engine/ui/image.h"
#include "sdk/events/types/preparation/ui/gift_box/event_preparation_gift_box_animation.h"
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_appear_animation.h"

namespace Quillfern::Event::Preparation {

namespace A = Engine::Assets;

void RegisterPreparationScreenAnimationsComponents(A::ComponentRegistry& registry) {
    if (registry.Find("EventPreparationScreenAppearAnimation") == nullptr) {
        using Appear = EventPreparationScreenAppearAnimation;
        auto& appear = A::RegisterType<Appear>(registry, "EventPreparationScreenAppearAnimation");
        // The setter fills the raw pointer that PlayShow fades; it may stay null, in which case
        // the component shows the window without a cover.
        A::RefField<Appear, Engine::UI::Image>(appear, "_animationImage",
                                               [](Appear& a, Engine::UI::Image* image) { a._animationImage = image; });
    }
    if (registry.Find("EventPreparationGiftBoxAnimation") == nullptr) {
        A::RegisterType<EventPreparationGiftBoxAnimation>(registry, "EventPreparationGiftBoxAnimation");
    }
}

}  // namespace Quillfern::Event::Preparation
