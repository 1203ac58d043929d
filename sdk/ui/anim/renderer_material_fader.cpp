/*
 * Drives a renderer's material alpha from 1 to 0 with a single delayed tween kept in _fadeTween.
 * Enabling the component restarts the fade and disabling it stops it, while pause and resume act
 * on the tween in place. Without a renderer, a restart does nothing.
 */
#include "sdk/ui/anim/renderer_material_fader.h"

#include "engine/core/game_object.h"

namespace Quillfern::UI {

Engine::Renderer2D* RendererMaterialFader::Renderer() {
    if (!_renderer) _renderer = GetGameObject().GetComponent<Engine::Renderer2D>().get();
    return _renderer;
}

void RendererMaterialFader::RestartFadeAnimation() {
    auto* renderer = Renderer();
    if (!renderer) return;
    auto color = renderer->MaterialColor();
    color.a = 1;
    renderer->SetMaterialColor(color);
    // The old tween must end before a new one starts, or both would write the alpha.
    _fadeTween.Kill();
    StartFade();
}

void RendererMaterialFader::StartFade() {
    auto* renderer = Renderer();
    if (!renderer) return;
    const auto start = renderer->MaterialColor();
    // With the defaults the alpha stays at 1 for 4.5 seconds and reaches 0 at 5.5.
    _fadeTween = Engine::Anim::Float(1, 0, _fadeTime,
                                     [renderer, start](float alpha) {
                                         renderer->SetMaterialColor({start.r, start.g, start.b, alpha});
                                     })
                     .SetDelay(_waitBeforeFadeTime)
                     .SetLink(GetGameObject())
                     .OnComplete([this] { _fadeTween = {}; });
}

void RendererMaterialFader::PauseFadeAnimation() {
    if (_fadeTween.IsPlaying()) _fadeTween.Pause();
}

void RendererMaterialFader::UnPauseFadeAnimation() {
    if (_fadeTween.IsActive()) _fadeTween.Play();
}

void RendererMaterialFader::StopFadeAnimation() {
    if (!_fadeTween.IsActive()) return;
    _fadeTween.Kill();
    _fadeTween = {};
}

void RendererMaterialFader::OnEnable() {
    RestartFadeAnimation();
}

void RendererMaterialFader::OnDisable() {
    StopFadeAnimation();
}

}  // namespace Quillfern::UI
