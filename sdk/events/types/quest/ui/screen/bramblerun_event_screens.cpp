/*
 * Connects the quest's event screen to the template system and the windows manager. The
 * registration function ties component names to C++ types and their JSON fields, and the scene
 * settings function runs it on the shared registry before it loads the window template that uses
 * those names. BramblerunEventScreens then opens the window: it completes the caller's settings
 * with a settings asset and the two popup openers, and hands them to the manager as the window's
 * arguments. Closing goes back through the same manager, and only while this screen is on top.
 */
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screens.h"

#include "engine/assets/screen_template.h"
#include "engine/assets/template_fields.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_lurkers.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_parts.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_players.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_scroll_content.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/events/ui/popups/popup_template_loading.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/ui/templates/package_picture.h"
#include "sdk/ui/templates/window_components.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Events::Bramblerun {

namespace A = Engine::Assets;
using Core::RegisterPopupComponent;
using json = nlohmann::json;

// Looks each name up before adding it or leaves that to the register helpers, which is how
// repeated calls stay harmless. A type and its fields are added in one block, so a name that is
// already known keeps the fields it was first registered with.
void RegisterBramblerunEventScreenComponents(Engine::Assets::ComponentRegistry& registry) {
    if (registry.Find("BramblerunEventScreenVc") == nullptr) {
        using V = BramblerunEventScreenVc;
        auto& e = A::RegisterType<V>(registry, "BramblerunEventScreenVc");
        A::Field<V>(e, "isOneOff", [](V& v, const json& j) { return A::ReadBool(j, v.isOneOff); });
        // The template's list replaces the default names instead of adding to them: ["PlayButton"]
        // leaves just that one part in the list, and [] leaves none.
        A::Field<V>(e, "disabledForPreWinScreen", [](V& v, const json& j) -> A::FieldError {
            if (!j.is_array()) return "an array of part names is expected";
            v._disabledForPreWinScreen.clear();
            for (const auto& name : j) {
                // Names are stored as they are read, so with ["BackButton", 5] the list already
                // holds "BackButton" when the error is returned.
                if (!name.is_string()) return "an array of part names is expected";
                v._disabledForPreWinScreen.push_back(name.get<std::string>());
            }
            // For a field reader an empty result means success; a text is the error message.
            return std::nullopt;
        });
    }
    if (registry.Find("BramblerunEventScreenLurker") == nullptr) {
        using L = BramblerunEventScreenLurker;
        auto& e = A::RegisterType<L>(registry, "BramblerunEventScreenLurker");
        A::Field<L>(e, "inactiveColor", [](L& l, const json& j) { return A::ReadColor(j, l._inactiveColor); });
        A::Field<L>(e, "activeColor", [](L& l, const json& j) { return A::ReadColor(j, l._activeColor); });
        A::Field<L>(e, "doneColor", [](L& l, const json& j) { return A::ReadColor(j, l._doneColor); });
    }
    if (registry.Find("BramblerunEventScreenElementWidthConfigurator") == nullptr) {
        using W = BramblerunEventScreenElementWidthConfigurator;
        auto& e = A::RegisterType<W>(registry, "BramblerunEventScreenElementWidthConfigurator");
        A::Field<W>(e, "isNeedConfigure", [](W& w, const json& j) { return A::ReadBool(j, w._isNeedConfigure); });
        A::Field<W>(e, "maxSize", [](W& w, const json& j) { return A::ReadFloat(j, w._maxSize); });
        A::Field<W>(e, "minOffset", [](W& w, const json& j) { return A::ReadFloat(j, w._minOffset); });
    }
    if (registry.Find("BramblerunEventScreenFader") == nullptr) {
        using F = BramblerunEventScreenFader;
        auto& e = A::RegisterType<F>(registry, "BramblerunEventScreenFader");
        A::Field<F>(e, "hideFadeDuration", [](F& f, const json& j) { return A::ReadFloat(j, f._hideFadeDuration); });
        A::Field<F>(e, "showFadeDuration", [](F& f, const json& j) { return A::ReadFloat(j, f._showFadeDuration); });
    }
    if (registry.Find("BramblerunEventScreenDecorationIsland") == nullptr) {
        using I = BramblerunEventScreenDecorationIsland;
        auto& e = A::RegisterType<I>(registry, "BramblerunEventScreenDecorationIsland");
        A::Field<I>(e, "decorationTypeId", [](I& i, const json& j) -> A::FieldError {
            // The JSON library keeps the sign and the fraction in the number's type, so 3 passes
            // here while -3 and 3.0 are rejected before the conversion.
            if (!j.is_number_unsigned()) return "an unsigned number is expected";
            i._decorationTypeId = j.get<std::uint32_t>();
            return std::nullopt;
        });
    }
    if (registry.Find("BramblerunEventScreenFinishChest") == nullptr) {
        using C = BramblerunEventScreenFinishChest;
        auto& e = A::RegisterType<C>(registry, "BramblerunEventScreenFinishChest");
        A::Field<C>(e, "openDuration", [](C& c, const json& j) { return A::ReadFloat(j, c._openDuration); });
    }
    // The types registered through this helper get no template fields here; a new field for one of
    // them needs a block of its own like those above.
    RegisterPopupComponent<BramblerunEventScreenTimer>(registry, "BramblerunEventScreenTimer");
    RegisterPopupComponent<BramblerunEventScreenProgressPanel>(registry, "BramblerunEventScreenProgressPanel");
    RegisterPopupComponent<BramblerunEventScreenOpenAnimator>(registry, "BramblerunEventScreenOpenAnimator");
    RegisterPopupComponent<BramblerunEventScreenLurkers>(registry, "BramblerunEventScreenLurkers");
    RegisterPopupComponent<BramblerunEventScreenPlayer>(registry, "BramblerunEventScreenPlayer");
    RegisterPopupComponent<BramblerunEventScreenPlayers>(registry, "BramblerunEventScreenPlayers");
    RegisterPopupComponent<BramblerunEventScreenBackground>(registry, "BramblerunEventScreenBackground");
    RegisterPopupComponent<BramblerunEventScreenBackgroundFinishSection>(
        registry, "BramblerunEventScreenBackgroundFinishSection");
    RegisterPopupComponent<BramblerunEventScreenDecorations>(registry, "BramblerunEventScreenDecorations");
    RegisterPopupComponent<BramblerunEventScreenScrollContent>(registry, "BramblerunEventScreenScrollContent");
    // Registered by hand because its text key is read from the template.
    if (registry.Find("CommonEventsLocalizedRichText") == nullptr) {
        auto& e = A::RegisterType<Core::CommonEventsLocalizedRichText>(registry, "CommonEventsLocalizedRichText");
        A::Field<Core::CommonEventsLocalizedRichText>(
            e, "key", [](Core::CommonEventsLocalizedRichText& t, const json& j) { return A::ReadString(j, t._key); });
    }
    RegisterPopupComponent<Core::CommonUiTimer>(registry, "CommonUiTimer");
    RegisterPopupComponent<Localization::UiRichText>(registry, "UiRichText");
    // One component stands for the whole set here: when "SafeAreaContent" is known, the other
    // window components are taken as registered too.
    if (registry.Find("SafeAreaContent") == nullptr) UI::RegisterWindowComponents(registry);
    // The package's templates of the path, the runners and the chest mark their pictures.
    UI::RegisterPackagePicture(registry, "BramblerunPackagePicture");
}

// Works on the shared registry, so the names stay registered after the call. The template store
// lives just for this call, and the outcome of the load, good or bad, is passed back in the
// returned entry.
BramblerunSceneSettings MakeBramblerunEventScreenSceneSettings(const std::string& templatesFolder) {
    RegisterBramblerunEventScreenComponents(Engine::Assets::ComponentRegistry::Shared());
    BramblerunSceneSettings out;
    Engine::Assets::TemplateStore store(templatesFolder);
    Core::LoadPopupWindow<BramblerunEventScreenVc>(store, BramblerunEventScreenTemplate, out, "no window component");
    return out;
}

BramblerunEventScreens::BramblerunEventScreens(ScriptableLoader loader) : _loader(std::move(loader)) {
    // Tests the member, since the parameter has been moved from by now. From here on _loader is
    // callable, and OpenEventScreen relies on that.
    if (!_loader) {
        auto defaults = std::make_shared<const BramblerunEventScreenSettingsScriptable>();
        // The lambda shares ownership of one constant object, so all events opened this way read
        // the same default values.
        _loader = [defaults](BramblerunEvent&) { return defaults; };
    }
}

bool BramblerunEventScreens::OpenEventScreen(UI::IWindowsManager* windows,
                                             const BramblerunEventScreenSettings& settings) {
    auto* manager = dynamic_cast<UI::WindowsManager*>(windows);
    // The cast gives null both for a null pointer and for another implementation of the interface,
    // so this one test covers the two cases. It also has to come before the event is dereferenced
    // for the loader.
    if (manager == nullptr || settings.Ev == nullptr) return false;
    BramblerunEventScreenArgs args;
    // Assigns just the base part of the arguments; the two openers are not in the caller's
    // settings and are filled in below.
    static_cast<BramblerunEventScreenSettings&>(args) = settings;
    // The sub-controller hands the asset it read from the package; the loader stands in otherwise.
    if (args.Scriptable == nullptr) args.Scriptable = _loader(*settings.Ev);
    if (args.Scriptable == nullptr) return false;
    // The openers are copied at each opening, so one set while the screen is open counts from the
    // next opening.
    args.OpenTutorial = _tutorial;
    args.ShowRewardsPopup = _rewards;
    return manager->Open<BramblerunEventScreenVc, BramblerunEventScreenArgs>(args) != nullptr;
}

void BramblerunEventScreens::CloseEventScreen(UI::IWindowsManager* windows) {
    if (windows == nullptr) return;
    // With another window on top the cast gives null and nothing is closed, even if this screen is
    // open beneath it.
    if (dynamic_cast<BramblerunEventScreenVc*>(windows->GetTop()) != nullptr) windows->Back();
}

}  // namespace Quillfern::Events::Bramblerun
