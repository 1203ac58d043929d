#pragma once
// The opening of a running event with nothing new to reveal: the reward
// panel starts one entry before the current reward with every gift box
// shrunk away and the screen not taking taps; once the screen takes input
// the panel's start animation scrolls to the current reward, fills its ring
// and pops its gift box, and then the buttons and entries take taps again.

#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_base.h"

namespace Quillfern::Event::Preparation {

class EventPreparationScreenAnimationNoNewItems final : public EventPreparationScreenAnimationBase {
public:
    EventPreparationScreenAnimationNoNewItems(EventPreparationScreenParts parts, PreparationEvent& event);

    [[nodiscard]] EventPreparationScreenAnimationKind Kind() const override {
        return EventPreparationScreenAnimationKind::NoNewItems;
    }
    void OnShow() override;
    void OnSubscribe() override;
    void OnHide() override {}
    virtual void OnStartAnimationCompleted();
};

}  // namespace Quillfern::Event::Preparation
