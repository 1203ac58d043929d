/*
 * Each OnStart tests its condition first and subscribes only when it does not hold yet; both paths
 * end in OnReached, which also drops the subscription.
 */
#include "sdk/events/core/start_conditions/count_start_conditions.h"

#include "sdk/native/app/i_quill_app_controller.h"

namespace Quillfern::Events::Core {

void EventStartConditionLevels::OnStart() {
    if (_levels == nullptr) return;
    if (_levels->CompletedLevelsCount() >= _count) {
        OnReached();
        return;
    }
    _subscription = _levels->CompletedLevelsCountChanged().Subscribe([this](std::uint32_t count) {
        // At least the count is enough, so a jump from 4 to 6 still reaches a condition of 5.
        if (count >= _count) OnReached();
    });
}

bool EventStartConditionSessions::Holds() const {
    // Both sides are widened to signed 64 bits; in an unsigned 32-bit comparison -1 would read as
    // 4294967295 and hold. The caller checks _appController for null.
    return static_cast<std::int64_t>(_appController->SessionNumber()) >= static_cast<std::int64_t>(_count);
}

void EventStartConditionSessions::OnStart() {
    if (_appController == nullptr) return;
    if (Holds()) {
        OnReached();
        return;
    }
    // Only started counts; the other states (some of them raised off the
    // main thread) are not looked at.
    _subscription = _appController->SessionStateChanged().Subscribe([this](Native::QuillSessionState state) {
        if (state == Native::QuillSessionState::started && Holds()) OnReached();
    });
}

void EventStartConditionTutorial::OnStart() {
    if (_tutorial == nullptr) return;
    if (_tutorial->IsTutorialCompleted()) {
        OnReached();
        return;
    }
    _subscription = _tutorial->TutorialCompleted().Subscribe([this] { OnReached(); });
}

}  // namespace Quillfern::Events::Core
