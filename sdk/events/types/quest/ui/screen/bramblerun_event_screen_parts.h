#pragma once
// The small parts of the quest event screen around its scene:
// - BramblerunEventScreenTimer: the countdown to the event's finish (the
//   framework's common countdown on the same object, "TimerText" inside);
//   hidden once the finish passed or the event ran out of time, kept
//   running for an event completed early.
// - BramblerunEventScreenProgressPanel: levels and players lines
//   ("LevelsText", "PlayersText", captions "LevelsCaption" /
//   "PlayersCaption"), fitted to the screen's width.
// - BramblerunEventScreenElementWidthConfigurator: width
//   min(max size, parent width - 2 x min offset).
// - BramblerunEventScreenFader: the full-screen cover ("Fade") of the fading
//   variant.
// - BramblerunEventScreenOpenAnimator: carries its template's values only.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/core/event.h"
#include "sdk/events/core/timers/events_timer_behaviour.h"
#include "sdk/events/types/quest/ui/bramblerun_event_screen_settings.h"

namespace Engine::UI {
class Graphic;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Events::Core {
class CommonUiTimer;
}

namespace Quillfern::Events::Bramblerun {

class BramblerunController;
class BramblerunEvent;

class BramblerunEventScreenTimer : public Engine::Behaviour {
public:
    BramblerunEventScreenTimer() = default;
    BramblerunEventScreenTimer(const BramblerunEventScreenTimer& other) : Engine::Behaviour(other) {}
    BramblerunEventScreenTimer& operator=(const BramblerunEventScreenTimer&) = delete;

    // Binds the countdown and its caption to the event.
    void Initialize(const std::shared_ptr<BramblerunEvent>& ev, BramblerunController* controller);
    void InternalSubscribe();
    void InternalUnsubscribe();
    // Counts to the event's finish and schedules its end there, or stops
    // and hides the countdown when the finish has passed.
    void ConfigureTimers();
    void OnShow() {
        InternalSubscribe();
        ConfigureTimers();
    }
    // Unsubscribes, cancels the schedule and stops the countdown, leaving it shown.
    void OnHide();
    void ManualHide();

    [[nodiscard]] Core::CommonUiTimer* Timer() const;
    // The callback pending at the finish (null: none).
    [[nodiscard]] const Core::EventsTimerBehaviour::Timer& TimerData() const { return _timerData; }

protected:
    void OnDestroy() override;

private:
    void OnEventStateChanged();
    void TimerElapsed();
    void CancelSchedule();
    void StopAndHide();

    std::shared_ptr<BramblerunEvent> _ev;
    BramblerunController* _controller = nullptr;
    Core::EventsTimerBehaviour::Timer _timerData;
    Quillfern::Core::Subscription _stateToken;
};

class BramblerunEventScreenElementWidthConfigurator : public Engine::Behaviour {
public:
    bool _isNeedConfigure = true;
    float _maxSize = 340;
    float _minOffset = 16;

    BramblerunEventScreenElementWidthConfigurator() = default;
    BramblerunEventScreenElementWidthConfigurator(const BramblerunEventScreenElementWidthConfigurator& other)
        : Engine::Behaviour(other),
          _isNeedConfigure(other._isNeedConfigure),
          _maxSize(other._maxSize),
          _minOffset(other._minOffset) {}
    BramblerunEventScreenElementWidthConfigurator& operator=(const BramblerunEventScreenElementWidthConfigurator&) =
        delete;

    // The own rect's width becomes min(max size, parent width - 2 x min
    // offset); its height stays.
    void Configure();
};

class BramblerunEventScreenProgressPanel : public Engine::Behaviour {
public:
    BramblerunEventScreenProgressPanel() = default;
    BramblerunEventScreenProgressPanel(const BramblerunEventScreenProgressPanel& other) : Engine::Behaviour(other) {}
    BramblerunEventScreenProgressPanel& operator=(const BramblerunEventScreenProgressPanel&) = delete;

    void Initialize(std::uint32_t typeId, std::uint32_t eventId);
    void Show() { FitWidth(); }
    void OnOrientationChanged() { FitWidth(); }
    void SetData(const std::string& levels, const std::string& players);
    [[nodiscard]] Engine::UI::Text* LevelText() const;
    [[nodiscard]] Engine::UI::Text* PlayersText() const;

private:
    void FitWidth();
};

class BramblerunEventScreenFader : public Engine::Behaviour {
public:
    float _hideFadeDuration = 0.1f;
    EaseVector _hideFadeEase{0.25f, 0.1f, 0.25f, 1};
    float _showFadeDuration = 0.1f;
    EaseVector _showFadeEase{0.25f, 0.1f, 0.25f, 1};

    BramblerunEventScreenFader() = default;
    BramblerunEventScreenFader(const BramblerunEventScreenFader& other)
        : Engine::Behaviour(other),
          _hideFadeDuration(other._hideFadeDuration),
          _hideFadeEase(other._hideFadeEase),
          _showFadeDuration(other._showFadeDuration),
          _showFadeEase(other._showFadeEase) {}
    BramblerunEventScreenFader& operator=(const BramblerunEventScreenFader&) = delete;

    // With the fader: the cover fully opaque and on; without: off.
    void PrepareToHide(bool useFader);
    // Fades the cover out, then switches it off and runs `done`.
    void LaunchHide(std::function<void()> done);
    // Fades the cover in over the screen, then runs `done`.
    void LaunchShow(std::function<void()> done);

    [[nodiscard]] bool IsCovering() const;
    [[nodiscard]] float Alpha() const;
    [[nodiscard]] bool IsFading() const { return _tween.IsActive(); }

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    [[nodiscard]] Engine::GameObject* FadeObj() const;
    [[nodiscard]] Engine::UI::Graphic* FadeGraphic() const;
    void SetAlpha(float alpha);
    // Tweens the cover's alpha to `to`; `switchOff` switches the cover off at the end.
    void Fade(float to, float seconds, const Engine::Anim::CubicBezier& ease, bool switchOff,
              std::function<void()> done);

    Engine::Anim::CubicBezier _hideEase, _showEase;
    Engine::Anim::Tween _tween;
};

class BramblerunEventScreenOpenAnimator : public Engine::Behaviour {
public:
    float _finalButtonPositionYPhone = 24;
    float _finalButtonPositionYTablet = 52;

    BramblerunEventScreenOpenAnimator() = default;
    BramblerunEventScreenOpenAnimator(const BramblerunEventScreenOpenAnimator& other)
        : Engine::Behaviour(other),
          _finalButtonPositionYPhone(other._finalButtonPositionYPhone),
          _finalButtonPositionYTablet(other._finalButtonPositionYTablet) {}
    BramblerunEventScreenOpenAnimator& operator=(const BramblerunEventScreenOpenAnimator&) = delete;

    // The screen shows its header and buttons at once; nothing runs here.
    void ShowOpen(const BramblerunEventScreenOpenSettings& /*settings*/) {}
};

}  // namespace Quillfern::Events::Bramblerun
