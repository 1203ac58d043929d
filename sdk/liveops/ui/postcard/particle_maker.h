#pragma once
// ParticleMaker: a particle effect drawn by its own camera into a texture
// that an image of the screen shows, so that the win celebration appears
// inside the UI. The texture has the reference rectangle's size divided by
// `_textureFactor` (square on tablets); while the camera's root is active
// the camera draws every frame.
//
// Parts by name: "CameraRoot" (with the Camera) and, below it, the
// ParticleSystem. CreateDefault makes the module's own capture: a burst of
// confetti over a transparent background.

#include <memory>

#include "sdk/ui/layout/raw_image_utils.h"

namespace Engine::Anim {
class ParticleSystem;
}  // namespace Engine::Anim

namespace Engine::UI {
class RectTransform;
}  // namespace Engine::UI

namespace LiveOps::Helpers {

class ParticleMaker : public Quillfern::UI::RawImageUtils {
public:
    Engine::UI::RectTransform* _referenceRect = nullptr;
    Engine::Anim::ParticleSystem* _particleSystem = nullptr;
    // Screen units per texture pixel.
    float _textureFactor = 0.5f;

    ParticleMaker() = default;
    ParticleMaker(const ParticleMaker& other)
        : Quillfern::UI::RawImageUtils(other), _textureFactor(other._textureFactor) {
        _rawImage = nullptr;
        _targetCamera = nullptr;
        _targetCameraRoot = nullptr;
    }

    void SetupRawImageAndReferenceRect(Engine::UI::RawImage* image, Engine::UI::RectTransform* rect);
    // False when the factor is not positive or the texture would be 3 x 3
    // pixels or smaller.
    bool Initialize() override;
    void StartRender() override;
    // RenderForSeconds for the effect's duration plus its particles' life.
    void RenderForSecondsFromParticles(bool isRealtime);
    [[nodiscard]] bool IsRendering() const;

    // An inactive capture object with camera and confetti, for a screen
    // whose template brings none.
    static std::shared_ptr<Engine::GameObject> CreateDefault();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void FindParts();
};

}  // namespace LiveOps::Helpers
