#pragma once
// EventPreparationComplexParticleSystem: one effect of the preparation
// screen made of several particle systems (its own and those below it,
// unless set), played, stopped, sized and sorted together. Effects are
// designed for a camera of orthographic size `_originalCameraSize`; SetScale
// and SetRate keep their size and trail density on other cameras.
//
// Each particle system is its own renderer here. Trails emit by distance:
// `_rateOverDistance` (one value per system, 0 when missing) adds that many
// particles per unit the emitter travels. The shape of SetShape is the
// picture's area: the emitter's circle covers half the sprite's width at the
// computed shape scale, and the sprite is kept as ShapeSprite.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/template_parts.h"
#include "engine/core/vector.h"

namespace Engine {
class Renderer2D;
class Sprite;
}  // namespace Engine
namespace Engine::Anim {
class ParticleSystem;
}
namespace Engine::UI {
class Image;
}

namespace Quillfern::Event::Preparation {

class EventPreparationComplexParticleSystem : public Engine::Behaviour {
public:
    static constexpr const char* DefaultShaderName = "Mobile/Particles/Additive";

    std::vector<Engine::Anim::ParticleSystem*> _particleSystems;
    std::string _shaderName;
    float _originalCameraSize = 5;
    std::vector<float> _rateOverDistance;

    EventPreparationComplexParticleSystem() = default;
    // A copy (of the effect, or of a window holding it) takes the systems at
    // the same places below its own object; with none set in the template it
    // finds its own.
    EventPreparationComplexParticleSystem(const EventPreparationComplexParticleSystem& other);
    EventPreparationComplexParticleSystem& operator=(const EventPreparationComplexParticleSystem&) = delete;

    // The systems set in the template, or else every system on the effect's
    // object and below it (inactive ones too), looked up on first use.
    [[nodiscard]] const std::vector<Engine::Anim::ParticleSystem*>& ParticleSystems();
    // The renderer of each system; the lowest sorting order is kept from
    // the first call on.
    [[nodiscard]] const std::vector<Engine::Renderer2D*>& Renderers();
    // The shader the effect's materials draw with: `_shaderName`, or the
    // additive particle shader when that is empty.
    [[nodiscard]] std::string ShaderName() const { return _shaderName.empty() ? DefaultShaderName : _shaderName; }

    void Play();
    void Stop();
    // Emits from `picture`'s area, at its size on screen.
    void SetShape(const Engine::UI::Image& picture);
    [[nodiscard]] const std::shared_ptr<const Engine::Sprite>& ShapeSprite() const { return _shapeSprite; }
    // Every system at cameraSize / design size.
    void SetScale(float cameraSize);
    void SetEmission(float rateOverTime);
    // Divides the trails' per-distance rates by cameraSize / design size.
    void SetRate(float cameraSize);
    // The lowest renderer goes to `order`, the others keep their distance.
    void SetSortingOrder(int order);
    // The sorting layer by its value (its place in the layer list);
    // unknown values change nothing.
    void SetSortingLayer(int layerId);

protected:
    void Awake() override { ResolveCopiedParts(); }
    void LateUpdate() override;

private:
    void ResolveCopiedParts();

    // Where the original's systems lay below it, until a copy resolves them.
    std::vector<Engine::RelativePart> _systemPaths;
    std::vector<Engine::Renderer2D*> _renderers;
    bool _renderersFound = false;
    int _minSortingOrder = 0;
    std::shared_ptr<const Engine::Sprite> _shapeSprite;
    std::vector<float> _baseRateOverTime;
    std::vector<Engine::Vector3> _lastPositions;
    std::vector<bool> _wasPlaying;
};

}  // namespace Quillfern::Event::Preparation
