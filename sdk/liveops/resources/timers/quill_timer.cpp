#include "sdk/liveops/resources/timers/quill_timer.h"

#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"

namespace LiveOps {

void QuillTimer::Awake() {
    if (_layoutGroup.expired()) {
        _layoutGroup =
            GetGameObject().GetComponentInChildren<Engine::UI::HorizontalLayoutGroup>(Engine::IncludeInactive::Yes);
    }
}

void QuillTimer::StartTimer(const Engine::DateTime& targetTime, std::function<void()> callback) {
    _targetTime = targetTime;
    _callback = std::move(callback);
    _isStarted = true;
    OnLocalizationChanged();
    SetLayoutShown(true);
    WriteText();
    RebuildLayout();
}

void QuillTimer::Hide() {
    SetLayoutShown(false);
}

void QuillTimer::OnLocalizationChanged() {
    if (auto group = _layoutGroup.lock()) group->SetEnabled(true);
    RebuildLayout();
}

void QuillTimer::OnEnable() {
    // The label shows whole seconds: it changes when the remaining time passes the next one.
    if (_deadlines == 0)
        _deadlines = Engine::Deadlines::AddCurrentSecondsSource(false, [this] {
            if (!_isStarted) return std::numeric_limits<double>::infinity();
            const std::int64_t ticks = _targetTime.Ticks() - LiveOpsTimeManager::Now().Ticks();
            if (ticks < 0) return 0.0;
            const std::int64_t perSecond = Engine::DateTime::TicksPerMillisecond * 1000;
            return static_cast<double>(ticks % perSecond + 1) / static_cast<double>(perSecond);
        });
}

void QuillTimer::OnDisable() {
    Engine::Deadlines::RemoveCurrentSource(_deadlines);
}

void QuillTimer::Update() {
    if (_isStarted) WriteText();
}

void QuillTimer::SetLayoutShown(bool shown) {
    if (auto layout = timerLayout.lock()) layout->SetActive(shown);
    for (const auto& weak : _timerObjects) {
        if (auto object = weak.lock()) object->SetActive(shown);
    }
}

void QuillTimer::WriteText() {
    const std::int64_t ticks = _targetTime.Ticks() - LiveOpsTimeManager::Now().Ticks();
    const std::chrono::milliseconds span(ticks / Engine::DateTime::TicksPerMillisecond);
    if (ticks < 0) {
        _isStarted = false;
        SetLayoutShown(false);
        if (auto callback = _callback) callback();
    }
    if (auto label = remainingTimeText.lock()) {
        label->SetText(ticks < 0 ? std::string() : Localization::LiveOpsLocalization::FormatTimer(span));
    }
}

void QuillTimer::RebuildLayout() {
    auto layout = timerLayout.lock();
    if (!layout) return;
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&layout->GetTransform())) {
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

}  // namespace LiveOps
