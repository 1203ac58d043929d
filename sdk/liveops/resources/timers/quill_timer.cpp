/*
 * Connects a countdown to the label, layout row and icons of a timer. StartTimer stores the target
 * and callback, shows the objects and starts the countdown, which asks for the time left, has
 * WriteText show it and at the end hides the objects and calls back. The scene objects are held
 * weakly, and one that is missing or gone is skipped.
 */
#include "sdk/liveops/resources/timers/quill_timer.h"

#include <chrono>
#include <string>

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"

namespace LiveOps {

using Quillfern::Ui::Countdown;
using Quillfern::Ui::TimeLeft;

void QuillTimer::Awake() {
    if (_layoutGroup.expired()) {
        _layoutGroup =
            GetGameObject().GetComponentInChildren<Engine::UI::HorizontalLayoutGroup>(Engine::IncludeInactive::Yes);
    }
}

void QuillTimer::StartTimer(const Engine::DateTime& targetTime, std::function<void()> callback) {
    // Target and callback are stored before the countdown starts, because a past target finishes
    // inside Start.
    _targetTime = targetTime;
    _callback = std::move(callback);
    OnLocalizationChanged();
    SetLayoutShown(true);
    // The time left is worked out from the clock at each request, so late frames add no drift.
    _countdown.Start(*this, {.Left = [this] { return Quillfern::Ui::Between(LiveOpsTimeManager::Now(), _targetTime); },
                             .Show =
                                 [this](TimeLeft left) {
                                     WriteText(left);
                                     return true;
                                 },
                             .Finished =
                                 [this](TimeLeft /*left*/) {
                                     SetLayoutShown(false);
                                     // Calls a copy, since the callback may call StartTimer again,
                                     // which replaces _callback while it would still be running.
                                     if (auto callback = _callback) callback();
                                 },
                             .Pace = Countdown::Timing::RealOnTheSecond,
                             .End = Countdown::EndAt::PastZero});
    // Start may already have written the first text, so the row is arranged again for its width.
    RebuildLayout();
}

// Leaves the countdown running: the text is still written and the callback still comes.
void QuillTimer::Hide() {
    SetLayoutShown(false);
}

void QuillTimer::OnLocalizationChanged() {
    if (auto group = _layoutGroup.lock()) group->SetEnabled(true);
    RebuildLayout();
}

void QuillTimer::SetLayoutShown(bool shown) {
    if (auto layout = timerLayout.lock()) layout->SetActive(shown);
    for (const auto& weak : _timerObjects) {
        if (auto object = weak.lock()) object->SetActive(shown);
    }
}

void QuillTimer::WriteText(TimeLeft left) {
    auto label = remainingTimeText.lock();
    if (!label) return;
    // The sign is tested before the cast, which truncates toward zero and would turn a fraction of
    // a millisecond below zero into 0.
    label->SetText(left < TimeLeft::zero() ? std::string()
                                           : Localization::LiveOpsLocalization::FormatTimer(
                                                 std::chrono::duration_cast<std::chrono::milliseconds>(left)));
}

void QuillTimer::RebuildLayout() {
    auto layout = timerLayout.lock();
    if (!layout) return;
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&layout->GetTransform())) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

}  // namespace LiveOps
