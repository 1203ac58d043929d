#pragma once
// The fade pair the game screen plays around an interstitial: the window's
// controls fade out, a full-screen black image fades in over everything, and
// after the advertisement both fade back. Built in code under the window.

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Harrowdeck::GameScreen {

class GameScreenFadeInAnimation;
class GameScreenFadeOutAnimation;

struct GameScreenFades {
    GameScreenFadeInAnimation* FadeIn = nullptr;
    GameScreenFadeOutAnimation* FadeOut = nullptr;
    Engine::UI::Image* FadeImage = nullptr;
};

struct GameScreenFadesTemplate {
    static constexpr const char* FadeImageName = "InterstitialFade";
    static constexpr float ControlsSeconds = 0.3f;
    static constexpr float FadeImageSeconds = 0.2f;
    static constexpr float TrailingDelaySeconds = 0.1f;

    // Adds the fade image (stretched over `window`, drawn over its content, taking no taps) and the
    // two fades of `controls`. With no controls the fades start nothing and the queue drops the ad.
    static GameScreenFades Build(Engine::GameObject& window, Engine::UI::CanvasGroup* controls);
};

}  // namespace Harrowdeck::GameScreen
