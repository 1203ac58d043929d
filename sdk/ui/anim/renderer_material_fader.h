#pragma once
// RendererMaterialFader: fades a renderer's own material colour to
// transparent after a wait. Activation restarts the fade from full alpha;
// deactivation kills it.

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/render/renderer_2d.h"

namespace Quillfern::UI {

class RendererMaterialFader : public Engine::Behaviour {
public:
    // Falls back to the renderer on the fader's own object.
    Engine::Renderer2D* _renderer = nullptr;
    float _waitBeforeFadeTime = 4.5f;
    float _fadeTime = 1;

    // Back to alpha 1, then the wait and the fade again.
    void RestartFadeAnimation();
    void PauseFadeAnimation();
    void UnPauseFadeAnimation();
    void StopFadeAnimation();

    [[nodiscard]] bool IsFading() const { return _fadeTween.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Renderer2D* Renderer();
    void StartFade();

    Engine::Anim::Tween _fadeTween;
};

}  // namespace Quillfern::UI
