/*
 * Asks the events controller anew on each call and caches nothing; dynamic_cast turns the
 * sub-controller into the lookup interface and passes a null one through as null.
 */
#include "sdk/events/ui/common/events_root_services.h"

#include "sdk/events/core/controller/events_controller.h"

namespace Quillfern::Events::Core {

IEventThemesSource* RootEventThemes() {
    auto* root = EventsController::Instance();
    return root ? dynamic_cast<IEventThemesSource*>(root->Themes()) : nullptr;
}

IEventTextsSource* RootEventTexts() {
    auto* root = EventsController::Instance();
    return root ? dynamic_cast<IEventTextsSource*>(root->Localization()) : nullptr;
}

}  // namespace Quillfern::Events::Core
