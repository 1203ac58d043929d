/*
 * Draws a particle effect with a separate camera into a texture that a raw image displays. The
 * image and reference rectangle must be handed over first, because Initialize refuses to work
 * without them; StartRender then sizes the texture, starts the particles and passes on to the base
 * class. LateUpdate redraws while the camera root is active, which is the state IsRendering reads.
 */
#include "sdk/liveops/ui/postcard/particle_maker.h"

#include <algorithm>

#include "engine/anim/particle_system.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"

namespace LiveOps::Helpers {

void ParticleMaker::Awake() {
    FindParts();
}

void ParticleMaker::FindParts() {
    if (!_targetCameraRoot) _targetCameraRoot = Engine::FindPartObject(*this, "CameraRoot");
    // Inactive children are included because the camera root may be switched off at this point, as
    // it is in CreateDefault.
    if (!_targetCamera && _targetCameraRoot)
        _targetCamera = _targetCameraRoot->GetComponentInChildren<Engine::Camera>(Engine::IncludeInactive::Yes).get();
    if (!_particleSystem && _targetCameraRoot)
        _particleSystem =
            _targetCameraRoot->GetComponentInChildren<Engine::Anim::ParticleSystem>(Engine::IncludeInactive::Yes).get();
}

void ParticleMaker::SetupRawImageAndReferenceRect(Engine::UI::RawImage* image, Engine::UI::RectTransform* rect) {
    _rawImage = image;
    _referenceRect = rect;
}

bool ParticleMaker::Initialize() {
    FindParts();
    if (_textureFactor <= 0 || !_rawImage || !_referenceRect || !_targetCamera) return false;
    float width = _referenceRect->GetRect().width;
    float height = _referenceRect->GetRect().height;
    if (Quillfern::Core::ScreenUtils::IsTablet()) {
        // Tablets get a square from the longer side, and the image is resized to match so the
        // picture isn't stretched: 400 x 300 becomes 400 x 400, a 200 x 200 texture at factor 2.
        width = height = std::max(width, height);
        if (auto* image = dynamic_cast<Engine::UI::RectTransform*>(&_rawImage->GetTransform()))
            image->SetSizeDelta({width, height});
    }
    const auto w = static_cast<std::int32_t>(width / _textureFactor);
    const auto h = static_cast<std::int32_t>(height / _textureFactor);
    // The division truncates, so at factor 2 a side of 7 units gives 3 pixels and is refused; one
    // short side is enough.
    if (w <= 3 || h <= 3) return false;
    // A texture that already has the right size is kept, so repeated starts don't create a new
    // one.
    const auto& current = _targetCamera->TargetTexture();
    if (!current || current->Width() != w || current->Height() != h)
        _targetCamera->SetTargetTexture(CreateTexture(w, h));
    _rawImage->texture = _targetCamera->TargetTexture();
    auto background = _targetCamera->BackgroundColor();
    background.a = 0;
    _targetCamera->SetBackgroundColor(background);
    return true;
}

void ParticleMaker::StartRender() {
    if (!Initialize()) return;
    if (_particleSystem) _particleSystem->Play();
    RawImageUtils::StartRender();
}

bool ParticleMaker::IsRendering() const {
    return _targetCameraRoot && _targetCameraRoot->ActiveSelf();
}

void ParticleMaker::LateUpdate() {
    if (!IsRendering() || !_targetCamera || !_rawImage) return;
    _targetCamera->Render();
    _rawImage->SetVerticesDirty();
}

void ParticleMaker::RenderForSecondsFromParticles(bool isRealtime) {
    FindParts();
    // A particle emitted at the very end still has its lifetime to go: the effect from
    // CreateDefault needs 1.5 + 1.2 = 2.7 seconds. Without a particle system the time is 0.
    const float seconds = _particleSystem ? _particleSystem->duration + _particleSystem->startLifetime : 0;
    RenderForSeconds(seconds, isRealtime);
}

std::shared_ptr<Engine::GameObject> ParticleMaker::CreateDefault() {
    auto object = Engine::GameObject::Create("ParticlesMakerTemplate");
    object->SetActive(false);
    auto root = Engine::GameObject::Create("CameraRoot", &object->GetTransform());
    // The root starts inactive, so IsRendering is false until it is switched on.
    root->SetActive(false);
    auto camera = root->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(5);
    camera->SetBackgroundColor({0, 0, 0, 0});
    auto particles = Engine::GameObject::Create("Confetti", &root->GetTransform());
    particles->GetTransform().SetLocalPosition({0, -5, 10});
    auto effect = particles->AddComponent<Engine::Anim::ParticleSystem>();
    effect->duration = 1.5f;
    effect->loop = false;
    effect->playOnAwake = false;
    effect->startLifetime = 1.2f;
    effect->startSpeed = {6, 11};
    effect->startSize = 0.35f;
    effect->startColor = {1, 0.82f, 0.3f, 1};
    effect->endColor = {0.95f, 0.35f, 0.45f, 0};
    effect->gravityModifier = 0.6f;
    effect->rateOverTime = 0;
    effect->bursts = {{0, 60}, {0.4f, 40}};
    effect->shapeAngle = 35;
    effect->useUnscaledTime = true;
    // A quarter of the screen's resolution is plenty for confetti.
    object->AddComponent<ParticleMaker>()->_textureFactor = 2;
    return object;
}

}  // namespace LiveOps::Helpers
