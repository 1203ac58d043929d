#pragma once
// The event screen's opening animation, chosen by the strategy from what the
// player earned since the last visit: Completed (a completed event, nothing
// new), NoNewItems (nothing new), NewItems or NewItemsOld (new rewards, the
// newer or the older reveal). Each kind plays the plain appear fade of the
// screen for now; the kind and the rewards it would reveal are kept for the
// reveal animations.

#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "sdk/events/types/preparation/ui/screen/helper/event_preparation_screen_helper.h"

namespace Quillfern::Event::Preparation {

class EventPreparationScreenView;

enum class EventPreparationScreenAnimationKind { Completed, NoNewItems, NewItems, NewItemsOld };

class EventPreparationScreenAnimationBase {
public:
    static constexpr float FadeSeconds = 0.3f;

    EventPreparationScreenAnimationBase(EventPreparationScreenAnimationKind kind, EventPreparationScreenView& view,
                                        std::vector<EventPreparationAwardedLevelInfo> awarded)
        : _kind(kind), _view(view), _awarded(std::move(awarded)) {}
    virtual ~EventPreparationScreenAnimationBase();
    EventPreparationScreenAnimationBase(const EventPreparationScreenAnimationBase&) = delete;
    EventPreparationScreenAnimationBase& operator=(const EventPreparationScreenAnimationBase&) = delete;

    [[nodiscard]] EventPreparationScreenAnimationKind Kind() const { return _kind; }
    [[nodiscard]] const std::vector<EventPreparationAwardedLevelInfo>& Awarded() const { return _awarded; }

    // The screen fades in from transparent.
    virtual void OnShow();
    virtual void OnSubscribe() {}
    // Ends the fade at once.
    virtual void OnHide();

private:
    EventPreparationScreenAnimationKind _kind;
    EventPreparationScreenView& _view;
    std::vector<EventPreparationAwardedLevelInfo> _awarded;
    Engine::Anim::Tween _fade;
};

}  // namespace Quillfern::Event::Preparation
