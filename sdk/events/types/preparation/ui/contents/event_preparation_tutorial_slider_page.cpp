/*
 * Binds and enables the themed colour list before the base class shows the page and answers its
 * height.
 */
#include "sdk/events/types/preparation/ui/contents/event_preparation_tutorial_slider_page.h"

#include "engine/core/game_object.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/events/ui/common/common_events_themed_lists.h"

namespace Quillfern::Event::Preparation {

float EventPreparationTutorialSliderPage::ShowAndGetHeight() {
    // The list is optional: without one the theme step is skipped and the page is still shown.
    if (auto colors = GetGameObject().GetComponent<Events::Core::CommonEventsThemedColorList>()) {
        colors->Initialize(Constants::Common::TypeId, EventId);
        colors->SetEnabled(true);
    }
    return CommonTutorialSliderPage::ShowAndGetHeight();
}

}  // namespace Quillfern::Event::Preparation
