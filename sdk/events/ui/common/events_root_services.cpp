#include "sdk/events/ui/common/events_root_services.h"

#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/themes/sub_controller_themes.h"

namespace Quillfern::Events::Core {

SubControllerThemes* RootEventThemes() {
    auto* root = EventsController::Instance();
    return root ? dynamic_cast<SubControllerThemes*>(root->Themes()) : nullptr;
}

SubControllerLocalization* RootEventTexts() {
    auto* root = EventsController::Instance();
    return root ? dynamic_cast<SubControllerLocalization*>(root->Localization()) : nullptr;
}

}  // namespace Quillfern::Events::Core
