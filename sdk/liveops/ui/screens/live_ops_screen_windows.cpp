/*
 * Registers the reward and tutorial popup components for use in templates, then loads those two
 * templates on top of the module's own popups into one settings object. Registration has to come
 * first, because the templates refer to the components by their registered names.
 */
#include "sdk/liveops/ui/screens/live_ops_screen_windows.h"

#include "sdk/liveops/ui/popups/live_ops_template_fields.h"
#include "sdk/liveops/ui/screens/event_reward_pop_up_vc.h"
#include "sdk/liveops/ui/screens/live_ops_event_tutorial_pop_up_vc.h"

namespace LiveOps {

using namespace TemplateFields;

void RegisterLiveOpsScreenComponents(Engine::Assets::ComponentRegistry& registry) {
    RegisterLiveOpsPopupComponents(registry);
    // The field is bound only when Register returns an entry; a null result skips the binding.
    if (auto* e = Register<EventRewardPopUpVc>(registry, "EventRewardPopUpVc"))
        Bool(*e, "isOneOff", &EventRewardPopUpVc::isOneOff);
    if (auto* e = Register<LiveOpsEventTutorialPopUpVc>(registry, "LiveOpsEventTutorialPopUpVc"))
        Bool(*e, "isOneOff", &LiveOpsEventTutorialPopUpVc::isOneOff);
}

LiveOpsPopupsSceneSettings MakeLiveOpsWindowsSceneSettings(const std::string& templatesFolder) {
    RegisterLiveOpsScreenComponents(Engine::Assets::ComponentRegistry::Shared());
    auto out = MakeLiveOpsPopupsSceneSettings(templatesFolder);
    // The check accepts an object only if it carries the popup's component itself.
    AddLiveOpsWindow(
        templatesFolder, EventRewardPopupTemplate,
        [](const Engine::GameObject& o) { return o.GetComponent<EventRewardPopUpVc>() != nullptr; }, out);
    AddLiveOpsWindow(
        templatesFolder, EventTutorialPopupTemplate,
        [](const Engine::GameObject& o) { return o.GetComponent<LiveOpsEventTutorialPopUpVc>() != nullptr; }, out);
    return out;
}

}  // namespace LiveOps
