#pragma once
// ParticleScaleSetter: fits a celebration effect to the camera. Setup scales
// the root by the camera size (linearly through two references) and, per
// effect, sets its lifetime from the camera size, its gravity from the scale
// and its emitter shape for phones or tablets. Playback controls every
// effect in list order, and the fader of each entry that uses one.

#include <memory>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/behaviour.h"
#include "sdk/ui/anim/lerp_params.h"
#include "sdk/ui/anim/renderer_material_fader.h"

namespace Quillfern::UI {

class ParticleScaleSetter : public Engine::Behaviour {
public:
    using LerpParams = Quillfern::UI::LerpParams;
    struct ParticleLifetimeLerpParams {
        Engine::Anim::ParticleSystem* ParticleEffect = nullptr;
        bool SetLifeTime = false;
        LerpParams LifetimeLerpParams;
        bool SetGravity = false;
        float GravityRefValue = 0;
        bool SetShapeScale = false;
        Engine::Vector3 PhoneShapeScale{1, 1, 1}, TabletShapeScale{1, 1, 1};
        // A fader that follows the effect's playback.
        bool IsUsingFader = false;
        RendererMaterialFader* Fader = nullptr;

        void EvaluateAndSet(float cameraSize, float scale) const;
        void EvaluateAndSetLifetime(float cameraSize) const;
        void EvaluateAndSetGravity(float scale) const;
    };

    Engine::Transform* _rootTransformForScale = nullptr;
    LerpParams _scaleParams;
    std::vector<ParticleLifetimeLerpParams> _particleEffects;

    [[nodiscard]] std::vector<Engine::Anim::ParticleSystem*> ParticleEffects() const;
    void Setup(float cameraSize);
    void PlayParticles(bool restart);
    void PauseParticles();
    void UnPauseParticles();
    void StopParticles();
};

}  // namespace Quillfern::UI
