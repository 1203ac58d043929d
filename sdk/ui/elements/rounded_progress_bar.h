#pragma once
// RoundedProgressBar: a ring that fills radially with a cap that travels to
// the fill's end and a centre text (the percentage or a caller's text).
// ProgressBarAnimation drives one as a seconds counter.

#include <cstdint>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/core/event.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::UI {

class RoundedProgressBar : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* dynamicCap = nullptr;
    Engine::UI::Image* progressImage = nullptr;

    void SetProgress(float progress) { SetProgress(progress, false, false, {}); }
    void SetProgressValue(float progress) { SetProgress(progress, true, false, {}); }
    void SetTextValue(std::string text) { _text = std::move(text); }
    void SetProgress(float progress, bool isOnlyProgress, bool isCustomTextValue, const std::string& value);

    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] const std::string& Text() const { return _text; }

protected:
    void Awake() override { SetProgress(0); }

private:
    float _progress = 0;
    std::string _text;
};

class ProgressBarAnimation : public Engine::Behaviour {
public:
    RoundedProgressBar* target = nullptr;
    Core::Event<std::int32_t> OnCurrentSeconds;

    // Counts from `startSeconds` to `totalSeconds`, one a second. A total of
    // zero or less shows a full ring and does not animate.
    void Play(std::int32_t totalSeconds, std::int32_t startSeconds);
    void Stop();
    void UpdateCurrentValue(std::int32_t currentSeconds);
    void UpdateMaximumValue(std::int32_t totalSeconds);
    [[nodiscard]] bool IsPlay() const { return _isAnimationPlaying; }

protected:
    void OnDisable() override;
    void OnEnable() override;

private:
    void Animate();
    void Tick();
    void StartFill(float from, float seconds);

    Engine::Anim::Tween _ticker, _fill;
    std::int32_t _currentSeconds = 0, _totalSeconds = 0;
    bool _isAnimationPlaying = false;
    float _currentSubAnimationValue = 0;
};

}  // namespace Quillfern::UI
