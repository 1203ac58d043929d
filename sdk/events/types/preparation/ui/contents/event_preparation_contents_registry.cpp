/*
 * Registers the preparation event's popup content components by name, together with the JSON
 * fields their templates may set. Register answers an entry only for a name that was still free,
 * and the field helpers run only on such an entry, so a repeated call adds no field twice. The
 * popups' shared components are registered first through their own function.
 */
#include "sdk/events/types/preparation/ui/contents/event_preparation_contents_registry.h"

#include <string>

#include "engine/assets/template_fields.h"
#include "sdk/events/types/preparation/ui/contents/event_preparation_awards_popup_content.h"
#include "sdk/events/types/preparation/ui/contents/event_preparation_popup_contents.h"
#include "sdk/events/types/preparation/ui/contents/event_preparation_tutorial_slider_page.h"
#include "sdk/events/ui/common/common_events_spinner.h"
#include "sdk/events/ui/popups/common_popups.h"

namespace Quillfern::Event::Preparation {

namespace {

namespace A = Engine::Assets;

// Null means the name is taken, whoever registered it, and the existing entry then stays as it is.
template <typename T>
A::ComponentRegistry::Entry* Register(A::ComponentRegistry& registry, const char* name) {
    if (registry.Find(name) != nullptr) return nullptr;
    return &A::RegisterType<T>(registry, name);
}

// T must have an accessible float _height. The content classes each declare their own, so the
// reader is made per type.
template <typename T>
void Height(A::ComponentRegistry::Entry& entry) {
    A::Field<T>(entry, "height", [](T& c, const nlohmann::json& j) { return A::ReadFloat(j, c._height); });
}

// Binds a JSON name to a string member of T, so that a template's "colorKeyTop" text lands in
// _colorKeyTop. The member pointer is captured by value because the reader runs later, after this
// call has returned.
template <typename T>
void Key(A::ComponentRegistry::Entry& entry, const char* name, std::string T::*field) {
    A::Field<T>(entry, name, [field](T& c, const nlohmann::json& j) { return A::ReadString(j, c.*field); });
}

}  // namespace

void RegisterPreparationContentComponents(Engine::Assets::ComponentRegistry& registry) {
    // The gradient effect and the popups' own parts the contents use.
    Events::Core::RegisterCommonPopupComponents(registry);
    if (auto* e = Register<EventPreparationFinishPopupContent>(registry, "EventPreparationFinishPopupContent"))
        Height<EventPreparationFinishPopupContent>(*e);
    if (auto* e = Register<EventPreparationPromoContent>(registry, "EventPreparationPromoContent")) {
        using T = EventPreparationPromoContent;
        Height<T>(*e);
        Key<T>(*e, "colorKeyTop", &T::_colorKeyTop);
        Key<T>(*e, "colorKeyBottom", &T::_colorKeyBottom);
        Key<T>(*e, "colorKeyFrame", &T::_colorKeyFrame);
    }
    if (auto* e =
            Register<EventPreparationPromoWithGradientContent>(registry, "EventPreparationPromoWithGradientContent")) {
        using T = EventPreparationPromoWithGradientContent;
        Height<T>(*e);
        Key<T>(*e, "backgroundColorKeyTop", &T::_backgroundColorKeyTop);
    }
    if (auto* e = Register<EventPreparationTutorialSliderPage>(registry, "EventPreparationTutorialSliderPage")) {
        using T = EventPreparationTutorialSliderPage;
        Key<T>(*e, "localizationKey", &T::_localizationKey);
        A::Field<T>(*e, "additionalHeight",
                    [](T& c, const nlohmann::json& j) { return A::ReadFloat(j, c._additionalHeight); });
    }
    (void)Register<EventPreparationAwardsPopupContent>(registry, "EventPreparationAwardsPopupContent");
    // The award picture's loading mark.
    (void)Register<Events::Core::CommonEventsSpinner>(registry, "CommonEventsSpinner");
}

}  // namespace Quillfern::Event::Preparation
