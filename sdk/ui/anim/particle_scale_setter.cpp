/*
 * Applies camera-dependent sizes to a list of particle effects and drives their playback together
 * with optional faders. Setup evaluates one scale and passes it with the camera size to each
 * entry, which writes only what its flags ask for. The playback methods skip entries without an
 * effect and choose between restarting and resuming a fade by the effect's current state.
 */
#include "sdk/ui/anim/particle_scale_setter.h"

#include "engine/core/transform.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::UI {

void ParticleScaleSetter::ParticleLifetimeLerpParams::EvaluateAndSet(float cameraSize, float scale) const {
    if (!ParticleEffect) return;
    if (SetLifeTime) EvaluateAndSetLifetime(cameraSize);
    if (SetGravity) EvaluateAndSetGravity(scale);
    if (SetShapeScale) ParticleEffect->shapeScale = Core::ScreenUtils::IsTablet() ? TabletShapeScale : PhoneShapeScale;
}

void ParticleScaleSetter::ParticleLifetimeLerpParams::EvaluateAndSetLifetime(float cameraSize) const {
    if (ParticleEffect) ParticleEffect->startLifetime = LifetimeLerpParams.Evaluate(cameraSize);
}

void ParticleScaleSetter::ParticleLifetimeLerpParams::EvaluateAndSetGravity(float scale) const {
    // A reference of -4 at scale 3 gives -12.
    if (ParticleEffect) ParticleEffect->gravityModifier = GravityRefValue * scale;
}

std::vector<Engine::Anim::ParticleSystem*> ParticleScaleSetter::ParticleEffects() const {
    std::vector<Engine::Anim::ParticleSystem*> effects;
    effects.reserve(_particleEffects.size());
    // Entries without an effect stay in as null, so indices match the entry list.
    for (const auto& entry : _particleEffects) effects.push_back(entry.ParticleEffect);
    return effects;
}

void ParticleScaleSetter::Setup(float cameraSize) {
    const float scale = _scaleParams.Evaluate(cameraSize);
    if (_rootTransformForScale) _rootTransformForScale->SetLocalScale({scale, scale, scale});
    for (const auto& entry : _particleEffects) entry.EvaluateAndSet(cameraSize, scale);
}

namespace {

// Null when the entry does not use its fader or has none; callers test for it.
RendererMaterialFader* FaderOf(const ParticleScaleSetter::ParticleLifetimeLerpParams& entry) {
    return entry.IsUsingFader ? entry.Fader : nullptr;
}

}  // namespace

void ParticleScaleSetter::PlayParticles(bool restart) {
    for (const auto& entry : _particleEffects) {
        auto* effect = entry.ParticleEffect;
        if (!effect) continue;
        auto* fader = FaderOf(entry);
        if (restart) {
            effect->Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);
            effect->Clear();
            effect->Play();
            if (fader) fader->RestartFadeAnimation();
        } else if (effect->IsPaused()) {
            // Resuming keeps the fade where it was paused; restarting it would bring back the full
            // wait.
            effect->Play();
            if (fader) fader->UnPauseFadeAnimation();
        } else if (!effect->IsPlaying()) {
            // A stopped effect starts anew with its fade; one already playing is left untouched.
            effect->Play();
            if (fader) fader->RestartFadeAnimation();
        }
    }
}

void ParticleScaleSetter::PauseParticles() {
    for (const auto& entry : _particleEffects) {
        if (!entry.ParticleEffect) continue;
        entry.ParticleEffect->Pause();
        if (auto* fader = FaderOf(entry)) fader->PauseFadeAnimation();
    }
}

void ParticleScaleSetter::UnPauseParticles() {
    for (const auto& entry : _particleEffects) {
        // Only paused effects resume, so a stopped one is not started by this.
        if (!entry.ParticleEffect || !entry.ParticleEffect->IsPaused()) continue;
        entry.ParticleEffect->Play();
        if (auto* fader = FaderOf(entry)) fader->UnPauseFadeAnimation();
    }
}

void ParticleScaleSetter::StopParticles() {
    for (const auto& entry : _particleEffects) {
        auto* effect = entry.ParticleEffect;
        // An idle effect is skipped along with its fader.
        if (effect && (effect->IsPlaying() || effect->IsPaused())) {
            effect->Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);
            effect->Clear();
            if (auto* fader = FaderOf(entry)) fader->StopFadeAnimation();
        }
    }
}

}  // namespace Quillfern::UI
