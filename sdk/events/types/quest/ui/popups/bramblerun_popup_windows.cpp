/*
 * Registers the component types that the quest's popup templates can name, loads the pause popup's
 * template into the scene settings, and opens or closes that popup for the UI sub-controller.
 * Set-up runs through AddBramblerunPopupWindows, which registers and then loads, while
 * InstallBramblerunPausePopup hands the sub-controller an opener and a closer. After that, a pause
 * request is copied into window settings and passed to the concrete windows manager. No state is
 * kept here: the registry, the settings and the manager come from outside.
 */
#include "sdk/events/types/quest/ui/popups/bramblerun_popup_windows.h"

#include "engine/assets/screen_template.h"
#include "engine/assets/template_fields.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_animation_components.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_pause_popup_vc.h"
#include "sdk/events/types/quest/ui/popups/bramblerun_popup_contents.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/events/ui/popups/common_slider_pages.h"
#include "sdk/events/ui/popups/popup_template_loading.h"
#include "sdk/services/localization/components/ui_rich_text.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Events::Bramblerun {

using Core::RegisterPopupComponent;

// The string beside a type is the name it is registered under, kept apart from the C++ class name.
// Renaming a class leaves that name as it was; changing the string breaks templates that use it.
void RegisterBramblerunPopupComponents(Engine::Assets::ComponentRegistry& registry) {
    RegisterBramblerunUiComponents(registry);
    Core::RegisterPopupWindow<BramblerunPausePopupVc>(registry, "BramblerunPausePopupVc");
    RegisterPopupComponent<BramblerunPausePopupScaler>(registry, "BramblerunPausePopupScaler");
    RegisterPopupComponent<BramblerunPausePopupTimer>(registry, "BramblerunPausePopupTimer");
    RegisterPopupComponent<BramblerunFinishPopupContent>(registry, "BramblerunFinishPopupContent");
    RegisterPopupComponent<BramblerunRewardedPopupContent>(registry, "BramblerunRewardedPopupContent");
    RegisterPopupComponent<BramblerunAnimationRunner>(registry, "BramblerunAnimationRunner");
    RegisterPopupComponent<BramblerunAnimationSpriteSequence>(registry, "BramblerunAnimationSpriteSequence");
    RegisterPopupComponent<BramblerunLayoutRectSetter>(registry, "BramblerunLayoutRectSetter");
    RegisterPopupComponent<BramblerunSceneEventsInvoker>(registry, "BramblerunSceneEventsInvoker");
    RegisterPopupComponent<Core::CommonUiTimer>(registry, "CommonUiTimer");
    RegisterPopupComponent<Localization::UiRichText>(registry, "UiRichText");
    // The reward popup's pages come as templates of the event's resources package.
    if (registry.Find("CommonRewardSliderPageCounted") == nullptr) {
        namespace A = Engine::Assets;
        // Reached only while the registry has no entry of this name, so calling again, or after
        // other code has registered the page, adds neither a second entry nor a second set of
        // fields.
        auto& e = A::RegisterType<Core::CommonRewardSliderPageCounted>(registry, "CommonRewardSliderPageCounted");
        A::Field<Core::CommonRewardSliderPageCounted>(
            e, "key", [](Core::CommonRewardSliderPageCounted& page, const nlohmann::json& j) {
                // The reader's own result is returned, so the outcome of the read reaches the
                // caller instead of being dropped here.
                return A::ReadString(j, page._localizationKey);
            });
        // The height of the page's picture and counter under its description.
        A::Field<Core::CommonRewardSliderPageCounted>(
            e, "additionalHeight", [](Core::CommonRewardSliderPageCounted& page, const nlohmann::json& j) {
                return A::ReadFloat(j, page._additionalHeight);
            });
    }
    // The tutorial popup's pages, likewise.
    if (registry.Find("CommonTutorialSliderPage") == nullptr) {
        namespace A = Engine::Assets;
        auto& e = A::RegisterType<Core::CommonTutorialSliderPage>(registry, "CommonTutorialSliderPage");
        A::Field<Core::CommonTutorialSliderPage>(e, "key",
                                                 [](Core::CommonTutorialSliderPage& page, const nlohmann::json& j) {
                                                     return A::ReadString(j, page._localizationKey);
                                                 });
        A::Field<Core::CommonTutorialSliderPage>(e, "additionalHeight",
                                                 [](Core::CommonTutorialSliderPage& page, const nlohmann::json& j) {
                                                     return A::ReadFloat(j, page._additionalHeight);
                                                 });
    }
    if (registry.Find("CommonEventsLocalizedRichText") == nullptr) {
        namespace A = Engine::Assets;
        // Guarded like the two pages above, but this type has a single field, its key.
        auto& e = A::RegisterType<Core::CommonEventsLocalizedRichText>(registry, "CommonEventsLocalizedRichText");
        A::Field<Core::CommonEventsLocalizedRichText>(
            e, "key",
            [](Core::CommonEventsLocalizedRichText& t, const nlohmann::json& j) { return A::ReadString(j, t._key); });
    }
}

void AddBramblerunPopupWindows(const std::string& templatesFolder, BramblerunSceneSettings& out) {
    // Registration goes before the load, so the component names in the template are already known
    // when the window is built from it.
    RegisterBramblerunPopupComponents(Engine::Assets::ComponentRegistry::Shared());
    Engine::Assets::TemplateStore store(templatesFolder);
    Core::LoadPopupWindow<BramblerunPausePopupVc>(store, BramblerunPausePopupTemplate, out, "no window component");
}

bool OpenBramblerunPausePopup(UI::IWindowsManager* windows, const SubControllerUi::PausePopupRequest& request) {
    // A null `windows` and a manager of some other class both give null here, so one check covers
    // the two cases.
    auto* manager = dynamic_cast<UI::WindowsManager*>(windows);
    // Without an event nothing is opened, and the caller sees the same false as for a missing
    // manager.
    if (manager == nullptr || request.Ev == nullptr) return false;
    BramblerunPausePopupSettings settings;
    settings.Ev = request.Ev;
    settings.Placement = request.Placement;
    settings.ContentSprite = request.ContentSprite;
    settings.OnShown = request.OnShown;
    settings.OnClosed = request.OnClosed;
    settings.IsOverrideOrder = request.IsOverrideOrder;
    settings.SortingIndex = request.SortingIndex;
    // The window itself is not handed on; the caller learns only whether there is one.
    return manager->Open<BramblerunPausePopupVc, BramblerunPausePopupSettings>(settings, true) != nullptr;
}

void InstallBramblerunPausePopup(SubControllerUi& ui) {
    ui.SetPausePopupOpener(&OpenBramblerunPausePopup, [](UI::IWindowsManager* windows) {
        // The popup is closed by its type, so the opener has no handle to remember. With a null or
        // different manager this does nothing.
        if (auto* manager = dynamic_cast<UI::WindowsManager*>(windows)) manager->Close<BramblerunPausePopupVc>(true);
    });
}

}  // namespace Quillfern::Events::Bramblerun
