#pragma once
// The opening of a completed event with nothing new to reveal: the reward
// panel is set to the current reward and hidden; once the screen takes input
// the finish-win popup is offered (it opens once, after a won event).

#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_base.h"

namespace Quillfern::Event::Preparation {

class EventPreparationScreenAnimationCompleted final : public EventPreparationScreenAnimationBase {
public:
    EventPreparationScreenAnimationCompleted(EventPreparationScreenParts parts, PreparationEvent& event);

    [[nodiscard]] EventPreparationScreenAnimationKind Kind() const override {
        return EventPreparationScreenAnimationKind::Completed;
    }
    void OnShow() override;
    void OnSubscribe() override;
    void OnHide() override {}
};

}  // namespace Quillfern::Event::Preparation
