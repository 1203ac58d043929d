#include "sdk/ui/elements/rounded_progress_bar.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::UI {

void RoundedProgressBar::SetProgress(float progress, bool isOnlyProgress, bool isCustomTextValue,
                                     const std::string& value) {
    _progress = progress;
    if (dynamicCap) dynamicCap->SetLocalEulerAngles({0, 0, -360 * progress});
    if (progressImage) progressImage->SetFillAmount(progress);
    if (isOnlyProgress) return;
    _text = isCustomTextValue ? value : std::to_string(static_cast<int>(std::floor(progress * 100))) + "%";
}

void ProgressBarAnimation::Play(std::int32_t totalSeconds, std::int32_t startSeconds) {
    _totalSeconds = totalSeconds;
    _currentSeconds = startSeconds;
    if (!target) return;
    if (totalSeconds <= 0) {
        // Nothing to count: a full ring, no animation.
        Stop();
        target->SetProgress(1, true, false, {});
        target->SetTextValue(std::to_string(startSeconds));
        return;
    }
    target->SetProgress(static_cast<float>(startSeconds) / static_cast<float>(totalSeconds), true, false, {});
    target->SetTextValue(std::to_string(startSeconds));
    if (!_isAnimationPlaying && GetGameObject().ActiveInHierarchy()) {
        Stop();
        Animate();
    }
}

void ProgressBarAnimation::Animate() {
    // Each loop of the one-second wait is one tick.
    _ticker = Engine::Anim::Float(0, 1, 1, [](float) {})
                  .SetLoops(-1)
                  .OnStepComplete([this] { Tick(); })
                  .SetUpdate(Engine::Anim::UpdateTime::Unscaled)
                  .SetLink(*this);
    StartFill(static_cast<float>(_currentSeconds) / static_cast<float>(_totalSeconds),
              static_cast<float>(_totalSeconds));
    _isAnimationPlaying = true;
}

void ProgressBarAnimation::StartFill(float from, float seconds) {
    _fill.Kill();
    _fill = Engine::Anim::Float(from, 1, seconds,
                                [this](float v) {
                                    _currentSubAnimationValue = v;
                                    if (target) target->SetProgressValue(v);
                                })
                .SetEase(Engine::Anim::Ease::Linear)
                .SetUpdate(Engine::Anim::UpdateTime::Unscaled)
                .SetLink(*this);
}

void ProgressBarAnimation::Tick() {
    ++_currentSeconds;
    OnCurrentSeconds.Raise(_currentSeconds);
    if (target) target->SetTextValue(std::to_string(_currentSeconds));
    if (_currentSeconds == _totalSeconds) Stop();
}

void ProgressBarAnimation::Stop() {
    _isAnimationPlaying = false;
    if (!target) return;
    if (_ticker.IsActive()) _ticker.Kill();
    if (_fill.IsActive()) _fill.Kill();
    _ticker = {};
    _fill = {};
}

void ProgressBarAnimation::UpdateCurrentValue(std::int32_t currentSeconds) {
    _currentSeconds = currentSeconds;
    if (_totalSeconds <= 0) return;
    StartFill(static_cast<float>(currentSeconds) / static_cast<float>(_totalSeconds),
              static_cast<float>(_totalSeconds));
}

void ProgressBarAnimation::UpdateMaximumValue(std::int32_t totalSeconds) {
    if (totalSeconds <= _totalSeconds) return;
    const auto old = static_cast<float>(_totalSeconds);
    _totalSeconds = totalSeconds;
    StartFill(_currentSubAnimationValue, static_cast<float>(totalSeconds) - _currentSubAnimationValue * old);
}

void ProgressBarAnimation::OnDisable() {
    if (_ticker.IsActive()) _ticker.Kill();
    if (_fill.IsActive()) _fill.Kill();
}

void ProgressBarAnimation::OnEnable() {
    if (_isAnimationPlaying && !_ticker.IsActive() && !_fill.IsActive() && _totalSeconds > 0) {
        Stop();
        Animate();
    }
}

}  // namespace Quillfern::UI
