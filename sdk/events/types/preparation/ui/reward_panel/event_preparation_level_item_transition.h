#pragma once
// EventPreparationLevelItemTransition: the two animated changes of a reward
// entry that a cross-fade would not show well. Locked to CurrentEmpty opens
// the entry (the big background grows out of the small one while the
// locked gift box fades); CurrentEmpty to Current pops the number and the
// gift box in with a little bounce and fades the ring in. Other changes
// have no sequence of their own.

#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_data.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Event::Preparation {

class EventPreparationLevelItemTransition : public Engine::Behaviour {
public:
    static constexpr float DurationDefault = 0.4f;
    static constexpr float Duration12 = 0.2f;
    static constexpr float Duration6 = 0.1f;
    static constexpr float Duration5 = 5.0f / 60;

    // Parts; when null they are found below the entry by the names
    // "BigBackground", "SmallBackground", "GiftBox", "Number",
    // "LockedGiftBox" (an image) and "Progress" (its canvas group).
    Engine::UI::RectTransform* _bigBackground = nullptr;
    Engine::UI::RectTransform* _smallBackground = nullptr;
    Engine::UI::RectTransform* _giftBox = nullptr;
    Engine::UI::RectTransform* _number = nullptr;
    Engine::UI::Image* _lockedGiftBox = nullptr;
    Engine::UI::CanvasGroup* _progressGroup = nullptr;
    Engine::Vector3 _scaleUp{1.05f, 1.05f, 1.05f};
    Engine::Vector3 _scaleDown{0.88f, 0.88f, 0.88f};

    EventPreparationLevelItemTransition() = default;
    // A copy finds its own parts.
    EventPreparationLevelItemTransition(const EventPreparationLevelItemTransition& other)
        : Engine::Behaviour(other), _scaleUp(other._scaleUp), _scaleDown(other._scaleDown) {}
    EventPreparationLevelItemTransition& operator=(const EventPreparationLevelItemTransition&) = delete;

    // The sequence from `lastState` to `state`, or an empty tween for a pair
    // it does not animate. `updateView` draws the entry's new look;
    // `onComplete` runs at the end.
    [[nodiscard]] Engine::Anim::Tween GetSequence(EventPreparationLevelState lastState,
                                                  EventPreparationLevelState state, std::function<void()> updateView,
                                                  std::function<void()> onComplete);

private:
    void FindParts();
    [[nodiscard]] Engine::Anim::Tween Open(std::function<void()> onComplete);
    [[nodiscard]] Engine::Anim::Tween PopIn(std::function<void()> updateView, std::function<void()> onComplete);
};

}  // namespace Quillfern::Event::Preparation
