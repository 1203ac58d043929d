#pragma once
// The fades of the game screen's controls.
//
// GameScreenFadeOutAnimation (Order 5) and GameScreenFadeInAnimation (Order 4)
// are the queued pair around an interstitial: the controls fade to 0 and the
// full-screen fade image to 1, then back. GameScreenFadeAnimation is the plain
// fade the window uses to hide and show its own controls.
// A fade whose canvas group is missing starts nothing and calls no callback.

#include <functional>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "game/screen/animations/game_screen_animation.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Harrowdeck::GameScreen {

// What a fade works on and how long it takes.
struct FadeSettings {
    Engine::UI::CanvasGroup* Group = nullptr;  // the controls
    Engine::UI::Image* FadeImage = nullptr;    // full-screen, may be null
    float Duration = 0.5f;
    Engine::Anim::Ease Ease = Engine::Anim::Ease::Linear;
    float FadeImageDuration = 0.5f;
    Engine::Anim::Ease FadeImageEase = Engine::Anim::Ease::Linear;
    float TrailingDelay = 0.1f;
};

// What the queued fades share: the settings and the running sequence.
class QueuedFadeAnimation : public GameScreenAnimation {
public:
    void Setup(FadeSettings settings) { _s = settings; }
    [[nodiscard]] bool IsPlaying() const override { return _sequence.IsPlaying(); }
    // Clears the hooks and kills a live sequence without completing it.
    void Dispose() override;

protected:
    FadeSettings _s;
    Engine::Anim::Tween _sequence;
};

class GameScreenFadeOutAnimation final : public QueuedFadeAnimation {
public:
    static constexpr int FadeOutOrder = 5;
    [[nodiscard]] int Order() const override { return FadeOutOrder; }
    void Play() override;
};

class GameScreenFadeInAnimation final : public QueuedFadeAnimation {
public:
    static constexpr int FadeInOrder = 4;
    [[nodiscard]] int Order() const override { return FadeInOrder; }
    void Play() override;
};

class GameScreenFadeAnimation final : public Engine::Behaviour {
public:
    void Setup(FadeSettings settings) { _s = settings; }
    // Kill a running fade with completion first (its callback runs), then fade.
    void Show(std::function<void()> onComplete);
    void Hide(std::function<void()> onComplete);
    void ShowInstant();
    void HideInstant();
    void HideFadeImage();
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsPlaying(); }

private:
    FadeSettings _s;
    Engine::Anim::Tween _sequence;
};

}  // namespace Harrowdeck::GameScreen
