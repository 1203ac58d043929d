/*
 * Looks up the type's controller afresh on each call and hands on its theme or award
 * sub-controller, or null. GetPreparationColor accepts that null, so a view can pass the result of
 * PreparationThemes straight in.
 */
#include "sdk/events/types/preparation/ui/contents/event_preparation_ui_services.h"

#include "sdk/events/core/awards/sub_controller_awards.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"

namespace Quillfern::Event::Preparation {

Events::Core::SubControllerThemes* PreparationThemes() {
    auto* controller = EventPreparationController::Instance();
    // The cast checks the real class: a sub-controller of another class gives null instead of a
    // wrongly typed pointer.
    return controller ? dynamic_cast<Events::Core::SubControllerThemes*>(controller->Themes()) : nullptr;
}

Events::Core::SubControllerAwards* PreparationAwards() {
    auto* controller = EventPreparationController::Instance();
    return controller ? dynamic_cast<Events::Core::SubControllerAwards*>(controller->Awards()) : nullptr;
}

bool GetPreparationColor(const Events::Core::SubControllerThemes* themes, std::uint32_t eventId, const std::string& key,
                         Themes::Color& color) {
    // `color` is left untouched here, so a caller can fill in its default beforehand.
    if (themes == nullptr) return false;
    return themes->GetColor(Constants::Common::TypeId, eventId,
                            static_cast<std::uint32_t>(Events::Core::EventPackageType::Resources), key, color, false,
                            true);
}

}  // namespace Quillfern::Event::Preparation
