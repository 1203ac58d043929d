#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_base.h"

#include <utility>

#include "engine/ui/scroll_rect.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/ui/button/button_with_themed_selection_states.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_levels_panel.h"
#include "sdk/events/types/preparation/ui/screen/helper/event_preparation_screen_helper.h"

namespace Quillfern::Event::Preparation {

EventPreparationScreenAnimationBase::EventPreparationScreenAnimationBase(EventPreparationScreenParts parts,
                                                                         PreparationEvent& event, int levelIndex,
                                                                         bool isWin, bool needFullProgress)
    : Parts(std::move(parts)), Event(event) {
    auto [data, index] =
        EventPreparationScreenHelper::GetDataForLevelsPanel(event, levelIndex, isWin, needFullProgress);
    _levelsPanelData = std::move(data);
    _levelsPanelIndex = index;
}

EventPreparationScreenAnimationBase::~EventPreparationScreenAnimationBase() {
    *Alive = false;
}

void EventPreparationScreenAnimationBase::ConfigurePanel(bool needUpdateProgress) {
    if (Parts.LevelsPanel == nullptr) return;
    Parts.LevelsPanel->Configure(Event.EventId(), _levelsPanelData, needUpdateProgress, Parts.OnItemClick, true);
}

void EventPreparationScreenAnimationBase::SetPanelData(std::vector<EventPreparationLevelData> data, int index) {
    _levelsPanelData = std::move(data);
    _levelsPanelIndex = index;
}

void EventPreparationScreenAnimationBase::SetScreenInteractable(bool value) {
    for (auto* button : {Parts.HelpButton, Parts.ActionButton}) {
        if (button != nullptr) button->SetInteractable(value);
    }
    if (Parts.LevelsPanel != nullptr) Parts.LevelsPanel->SetItemsInteractable(value);
}

void EventPreparationScreenAnimationBase::SetScrollEnabled(bool value) {
    if (Parts.LevelsPanel != nullptr && Parts.LevelsPanel->ScrollRect != nullptr) {
        Parts.LevelsPanel->ScrollRect->SetEnabled(value);
    }
}

void EventPreparationScreenAnimationBase::AnimateButtonStates() {
    for (auto* button : {Parts.HelpButton, Parts.ActionButton}) {
        if (button != nullptr) button->ChangeStateWithAnimation = true;
    }
}

}  // namespace Quillfern::Event::Preparation
