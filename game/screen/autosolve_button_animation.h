#pragma once
// AutosolveButtonAnimation: how the auto-solve button comes and goes. With the
// new look the button grows in behind a flare that swells and fades, and then
// a light sweep crosses it again and again; with the old look it is simply
// shown. The game screen has one for its button (the tutorial would have its
// own).

#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Harrowdeck::GameScreen {

class AutosolveButtonAnimation : public Engine::Behaviour {
public:
    // Set by the template.
    Engine::UI::RectTransform* _root = nullptr;
    Engine::UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::UI::Image* _background = nullptr;
    Engine::UI::Image* _flare = nullptr;
    Engine::UI::Image* _flash = nullptr;
    Engine::UI::Image* _glow = nullptr;
    Engine::UI::Image* _border = nullptr;
    Engine::Color _newAnimColor{1, 0.82f, 0.3f, 1};
    Engine::Color _oldTutorColor{1, 1, 1, 1};
    Engine::Color _defaultColor{1, 1, 1, 1};
    Engine::Anim::CubicBezier _curveOut{0.01f, 0, 0.58f, 1};
    Engine::Anim::CubicBezier _curveDefault{0.25f, 0.1f, 0.25f, 1};
    float _delayScale = 0.3f;
    float _durationScale = 0.8f;
    float _delayAlpha = 0.7f;
    float _durationAlpha = 0.4f;
    float _durationFlash = 1.5f;
    float _alfaBkgOld = 0.4f;
    float _alfaBkgNew = 0.25f;
    // How far the sweep travels each pass (layout units).
    static constexpr float FlashTravel = 280;
    // Where the root grows and fades in during the flare.
    static constexpr float RootDelay = 0.15f;
    static constexpr float RootDuration = 0.5f;
    // The flare ends this much narrower and taller than it began.
    static constexpr float FlareShrinkX = 17;
    static constexpr float FlareGrowY = 12;
    static constexpr float FlareScale = 1.5f;
    static constexpr float FlareMultiplier = 0.9f;

    // Shows the button: at once, or (new look with a start animation) with the flare and then the
    // sweep, or (new look without one) with the sweep at once.
    void Show(bool withStartAnim, bool isNewAnimation, bool isTutorial, float tutorPosY);
    // Stops the flare and the sweep (both put back where they began) and hides the button.
    void Hide();

    [[nodiscard]] bool IsFlarePlaying() const { return _isFlarePlaying; }
    [[nodiscard]] bool IsFlashPlaying() const { return _isFlashPlaying; }

protected:
    void OnDestroy() override;

private:
    void SetStartView(bool withStartAnim, bool isNewAnimation, bool isTutorial);
    void PlayFlare();
    void PlayFlash();
    void ResetFlare();
    void KillFlare();

    std::vector<Engine::Anim::Tween> _flareTweens;
    Engine::Anim::Tween _flashSequense;
    Engine::Vector2 _flareSize{0, 0};
    float _flareMultiplier = 1;
    float _flashStartX = 0;
    bool _isFlarePlaying = false;
    bool _isFlashPlaying = false;
};

}  // namespace Harrowdeck::GameScreen
