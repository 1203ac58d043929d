/*
 * Makes the banner's components known to the template registry by name and ties their JSON fields
 * to members. Types with fields are guarded here by a lookup and then given one reader per field;
 * the others go through the shared popup helper. The banner and its views find one another only by
 * part name and component type, so a component left out here would be missing when the banner
 * looks for it.
 */
#include "sdk/events/types/quest/ui/banner/bramblerun_event_banner_registry.h"

#include "engine/assets/template_fields.h"
#include "engine/ui/gradient.h"
#include "sdk/events/types/quest/ui/banner/bramblerun_event_banner.h"
#include "sdk/events/types/quest/ui/banner/bramblerun_event_banner_states.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/events/ui/popups/popup_template_loading.h"
#include "sdk/services/localization/components/ui_rich_text.h"

namespace Quillfern::Events::Bramblerun {

namespace A = Engine::Assets;
using Core::RegisterPopupComponent;

void RegisterBramblerunBannerComponents(Engine::Assets::ComponentRegistry& registry) {
    // The lookup guards the field readers as well as the type, so a second call does not add them
    // again.
    if (registry.Find("BramblerunEventBanner") == nullptr) {
        auto& e = A::RegisterType<BramblerunEventBanner>(registry, "BramblerunEventBanner");
        // The template name has no underscore, unlike the member. Its value replaces "default" and
        // is what banner click analytics receive.
        A::Field<BramblerunEventBanner>(e, "bannerType", [](BramblerunEventBanner& b, const nlohmann::json& j) {
            return A::ReadString(j, b._bannerType);
        });
    }
    if (registry.Find("BramblerunEventBannerGradient") == nullptr) {
        using G = BramblerunEventBannerGradient;
        auto& e = A::RegisterType<G>(registry, "BramblerunEventBannerGradient");
        // These are theme keys, not colours: the gradient looks them up in the event's theme each
        // time it applies its colours.
        A::Field<G>(e, "colorKeyTop", [](G& g, const nlohmann::json& j) { return A::ReadString(j, g._colorKeyTop); });
        A::Field<G>(e, "colorKeyBottom",
                    [](G& g, const nlohmann::json& j) { return A::ReadString(j, g._colorKeyBottom); });
    }
    if (registry.Find("BramblerunEventBannerPlayButtonConfigurator") == nullptr) {
        using P = BramblerunEventBannerPlayButtonConfigurator;
        auto& e = A::RegisterType<P>(registry, "BramblerunEventBannerPlayButtonConfigurator");
        // The label's least width; "offset" below is added on both sides of the text.
        A::Field<P>(e, "minSize", [](P& p, const nlohmann::json& j) { return A::ReadFloat(j, p._minSize); });
        A::Field<P>(e, "offset", [](P& p, const nlohmann::json& j) { return A::ReadFloat(j, p._offset); });
    }
    // The views take no fields of their own from the template. The banner finds either one through
    // their common base class.
    RegisterPopupComponent<BramblerunEventBannerStateActive>(registry, "BramblerunEventBannerStateActive");
    RegisterPopupComponent<BramblerunEventBannerStatePause>(registry, "BramblerunEventBannerStatePause");
    // A shared framework component: if the name is already registered, that entry and its fields
    // stay as they are.
    if (registry.Find("CommonEventsLocalizedRichText") == nullptr) {
        auto& e = A::RegisterType<Core::CommonEventsLocalizedRichText>(registry, "CommonEventsLocalizedRichText");
        A::Field<Core::CommonEventsLocalizedRichText>(
            e, "key",
            [](Core::CommonEventsLocalizedRichText& t, const nlohmann::json& j) { return A::ReadString(j, t._key); });
    }
    RegisterPopupComponent<Localization::UiRichText>(registry, "UiRichText");
    RegisterPopupComponent<Core::CommonUiTimer>(registry, "CommonUiTimer");
    RegisterPopupComponent<Engine::UI::Gradient>(registry, "Gradient");
}

}  // namespace Quillfern::Events::Bramblerun
