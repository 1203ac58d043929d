#pragma once
// WhiteUI: the full-screen overlay that hides scene changes. One image on
// its own canvas, above every window, whose alpha is faded in before a scene
// is replaced and out once the new scene is ready; while it catches touches
// nothing under it receives them. One overlay lives per process (Instance),
// kept across scene loads; a second one destroys itself in Init.

#include <functional>
#include <memory>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class Canvas;
class Image;
}  // namespace Engine::UI

namespace Harrowdeck::App {

class WhiteUI final : public Engine::Behaviour {
public:
    static constexpr float FadeInDuration = 0.25f;
    static constexpr float FadeOutDuration = 0.5f;
    // Above every window of every scene.
    static constexpr int SortingOrder = 30000;

    // A new overlay object (canvas and full-screen image) in the active
    // scene; `defaultFadedIn` starts it opaque once initialised.
    static std::shared_ptr<WhiteUI> Create(bool defaultFadedIn = false);

    // The live overlay, or null before Init.
    [[nodiscard]] static WhiteUI* Instance() { return _instance; }

    // Becomes the live overlay, or destroys its own object when one exists.
    void Init();
    // The scene's camera becomes the overlay canvas's camera (none clears it).
    void UpdateCamera(std::shared_ptr<Engine::Camera> camera);
    // To opaque over 0.25 s of game time; keeps catching touches afterwards.
    void FadeIn(std::function<void()> onFade = {});
    // To transparent over 0.5 s of real time; then passes touches again.
    void FadeOut(std::function<void()> onFade = {});
    // Opaque in 0.25 s (then `onFadeInComplete`), back to transparent over
    // the next 0.5 s; touches pass again at the end.
    void FadeInFadeOut(std::function<void()> onFadeInComplete = {});
    // Opaque and catching touches at once; running fades go on.
    void FadeInInstant();
    // Stops a running single fade; with `complete` it jumps to its end and
    // fires its completion first.
    void Kill(bool complete);

    [[nodiscard]] float Alpha() const;
    [[nodiscard]] bool BlocksTouches() const;
    [[nodiscard]] Engine::UI::Image* Image() const { return _image; }

protected:
    void OnDestroy() override;

private:
    void SetAlpha(float alpha);
    void SetBlocking(bool blocking);
    Engine::Anim::Tween AlphaTween(float to, float seconds);

    static WhiteUI* _instance;
    Engine::UI::Canvas* _canvas = nullptr;
    Engine::UI::Image* _image = nullptr;
    bool _defaultFadedIn = false;
    Engine::Anim::Tween _imageTween;
    Engine::Anim::Tween _sequence;  // the fade-in-then-out sequence
};

}  // namespace Harrowdeck::App
