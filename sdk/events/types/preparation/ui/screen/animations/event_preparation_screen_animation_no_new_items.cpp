/*
 * Runs in two stages that must come in this order: OnShow puts the panel in its starting state
 * with taps locked, and OnSubscribe starts the movement whose end unlocks them. Deferred steps
 * hold a weak copy of the Alive token and do nothing once it has expired.
 */
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_no_new_items.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "sdk/core/extensions/component_ext.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_levels_panel.h"

namespace Quillfern::Event::Preparation {

EventPreparationScreenAnimationNoNewItems::EventPreparationScreenAnimationNoNewItems(EventPreparationScreenParts parts,
                                                                                     PreparationEvent& event)
    : EventPreparationScreenAnimationBase(std::move(parts), event, event.CurrentLevelIndex(), event.EventData().IsWin(),
                                          false) {}

// With a current index of 2 the panel starts at entry 1; with 0 the clamp gives 0 instead of -1.
void EventPreparationScreenAnimationNoNewItems::OnShow() {
    ConfigurePanel(false);
    // One entry before the current reward (the first one stays where it is).
    if (Parts.LevelsPanel != nullptr) Parts.LevelsPanel->ForceScrollToIndex(std::max(LevelsPanelIndex() - 1, 0));
    SetScrollEnabled(false);
    if (Parts.LevelsPanel != nullptr) {
        auto* panel = Parts.LevelsPanel;
        if (Parts.Owner != nullptr && Parts.Owner->GetGameObject().ActiveInHierarchy()) {
            std::weak_ptr<bool> alive = Alive;
            (void)Extensions::ComponentExt::DelayFrames(
                *Parts.Owner,
                [alive, panel] {
                    // Runs a frame later, when this object may already be gone, so the raw panel
                    // pointer is used only while the token lives.
                    if (!alive.expired()) panel->SetGiftScale({0, 0, 0});
                },
                1);
        } else {
            // A window still hidden runs no frame steps: its entries are made already.
            panel->SetGiftScale({0, 0, 0});
        }
    }
    SetScreenInteractable(false);
}

void EventPreparationScreenAnimationNoNewItems::OnSubscribe() {
    // Without a panel no callback would ever arrive and the screen would stay locked, so
    // completion is called directly.
    if (Parts.LevelsPanel == nullptr) {
        OnStartAnimationCompleted();
        return;
    }
    std::weak_ptr<bool> alive = Alive;
    Parts.LevelsPanel->RunStartAnimation(LevelsPanelIndex(), [this, alive] {
        if (!alive.expired()) OnStartAnimationCompleted();
    });
}

// Reached from the panel's callback or straight from OnSubscribe, so it must not assume that a
// panel exists.
void EventPreparationScreenAnimationNoNewItems::OnStartAnimationCompleted() {
    AnimateButtonStates();
    SetScreenInteractable(true);
}

}  // namespace Quillfern::Event::Preparation
