/*
 * Each look-up forwards its arguments unchanged to the linked processor, or answers null when none
 * is linked. The link is read on every call, so setting or clearing it takes effect at the next
 * look-up. The phone and tablet template lists held by the same object are not consulted here.
 */
#include "sdk/events/core/settings/event_core_settings_scene_scriptable.h"

namespace Quillfern::Events::Core {

UI::AbstractWindowViewController* EventCoreSettingsSceneScriptable::GetViewController(std::type_index screenType,
                                                                                      bool isTablet) const {
    return _processor == nullptr ? nullptr : _processor->GetViewController(screenType, isTablet);
}

Engine::Component* EventCoreSettingsSceneScriptable::GetTemplate(std::type_index templateType, bool isTablet) const {
    return _processor == nullptr ? nullptr : _processor->GetTemplate(templateType, isTablet);
}

UI::AbstractWindowView* EventCoreSettingsSceneScriptable::GetView(std::type_index screenType, bool isTablet,
                                                                  UI::QuillScreenOrientation orientation) const {
    return _processor == nullptr ? nullptr : _processor->GetView(screenType, isTablet, orientation);
}

}  // namespace Quillfern::Events::Core
