/*
 * Adds the component types used by the banner's template to a registry, under the names the
 * template uses. Each type goes through one helper that leaves an existing entry alone, and the
 * JSON field readers are attached only when that helper returns a new entry. The types without
 * readers are registered by name alone.
 */
#include "sdk/events/types/preparation/ui/banner/event_preparation_banner_registry.h"

#include "engine/assets/template_fields.h"
#include "engine/ui/gradient.h"
#include "sdk/events/types/preparation/ui/banner/event_preparation_banner.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/services/localization/components/ui_rich_text.h"

namespace Quillfern::Event::Preparation {

namespace {

namespace A = Engine::Assets;

template <typename T>
A::ComponentRegistry::Entry* Register(A::ComponentRegistry& registry, const char* name) {
    // Null here means the name is already taken, not that something failed. Callers use it to skip
    // their field setup, so a repeated call does not attach a second reader for "bannerType" or
    // "key".
    if (registry.Find(name) != nullptr) return nullptr;
    return &A::RegisterType<T>(registry, name);
}

}  // namespace

void RegisterPreparationBannerComponents(Engine::Assets::ComponentRegistry& registry) {
    if (auto* e = Register<EventPreparationBanner>(registry, "EventPreparationBanner")) {
        A::Field<EventPreparationBanner>(*e, "bannerType", [](EventPreparationBanner& b, const nlohmann::json& j) {
            return A::ReadString(j, b._bannerType);
        });
    }
    if (auto* e = Register<Events::Core::CommonEventsLocalizedRichText>(registry, "CommonEventsLocalizedRichText")) {
        A::Field<Events::Core::CommonEventsLocalizedRichText>(
            *e, "key", [](Events::Core::CommonEventsLocalizedRichText& t, const nlohmann::json& j) {
                return A::ReadString(j, t._key);
            });
    }
    (void)Register<Localization::UiRichText>(registry, "UiRichText");
    (void)Register<Events::Core::CommonUiTimer>(registry, "CommonUiTimer");
    (void)Register<Engine::UI::Gradient>(registry, "Gradient");
}

}  // namespace Quillfern::Event::Preparation
