#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_completed.h"

#include <utility>

#include "engine/core/game_object.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_levels_panel.h"

namespace Quillfern::Event::Preparation {

EventPreparationScreenAnimationCompleted::EventPreparationScreenAnimationCompleted(EventPreparationScreenParts parts,
                                                                                   PreparationEvent& event)
    : EventPreparationScreenAnimationBase(std::move(parts), event, event.CurrentLevelIndex(), event.EventData().IsWin(),
                                          false) {}

void EventPreparationScreenAnimationCompleted::OnShow() {
    ConfigurePanel(false);
    if (Parts.LevelsPanel == nullptr) return;
    Parts.LevelsPanel->ForceScrollToIndex(LevelsPanelIndex());
    Parts.LevelsPanel->GetGameObject().SetActive(false);
}

void EventPreparationScreenAnimationCompleted::OnSubscribe() {
    if (Parts.TryOpenFinishWinPopup) Parts.TryOpenFinishWinPopup();
}

}  // namespace Quillfern::Event::Preparation
