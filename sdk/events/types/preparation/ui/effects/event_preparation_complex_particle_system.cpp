/*
 * Drives several particle systems as one effect. The calls reach them through ParticleSystems,
 * which first points a copy at its own parts and searches below the object when none are set.
 * SetShape reads the local scale that SetScale writes, so scale first and shape afterwards.
 * LateUpdate turns travel into emission by rewriting each rate over time from a remembered base,
 * which SetEmission discards so that the new rate is picked up.
 */
#include "sdk/events/types/preparation/ui/effects/event_preparation_complex_particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/image.h"

namespace Quillfern::Event::Preparation {

namespace {

float Length(Engine::Vector3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

}  // namespace

EventPreparationComplexParticleSystem::EventPreparationComplexParticleSystem(
    const EventPreparationComplexParticleSystem& other)
    : Engine::Behaviour(other),
      _particleSystems(other._particleSystems),
      _shaderName(other._shaderName),
      _originalCameraSize(other._originalCameraSize),
      _rateOverDistance(other._rateOverDistance) {
    // The copied pointers still lead to the original's systems, so their places below it are noted
    // for ResolveCopiedParts. Renderers, base rates and the shape sprite are not carried over; the
    // copy finds its own.
    for (const auto* ps : other._particleSystems) _systemPaths.emplace_back(other, ps);
}

void EventPreparationComplexParticleSystem::ResolveCopiedParts() {
    if (_systemPaths.empty()) return;
    for (std::size_t i = 0; i < _systemPaths.size() && i < _particleSystems.size(); ++i)
        _systemPaths[i].Resolve(*this, _particleSystems[i]);
    // Emptying the paths makes this a one-time step, whether Awake or ParticleSystems gets here
    // first.
    _systemPaths.clear();
    // A system the copy does not have is left out.
    std::erase(_particleSystems, nullptr);
}

const std::vector<Engine::Anim::ParticleSystem*>& EventPreparationComplexParticleSystem::ParticleSystems() {
    // An inactive copy has not woken yet.
    ResolveCopiedParts();
    if (_particleSystems.empty()) {
        for (auto& ps :
             GetGameObject().GetComponentsInChildren<Engine::Anim::ParticleSystem>(Engine::IncludeInactive::Yes))
            _particleSystems.push_back(ps.get());
    }
    return _particleSystems;
}

const std::vector<Engine::Renderer2D*>& EventPreparationComplexParticleSystem::Renderers() {
    // The flag, not an empty list, marks the search as done, so an effect without systems is not
    // searched again.
    if (!_renderersFound) {
        _renderersFound = true;
        for (auto* ps : ParticleSystems()) _renderers.push_back(ps);
        _minSortingOrder = 0;
        if (!_renderers.empty()) {
            _minSortingOrder = _renderers.front()->SortingOrder();
            for (auto* r : _renderers) _minSortingOrder = std::min(_minSortingOrder, r->SortingOrder());
        }
    }
    return _renderers;
}

void EventPreparationComplexParticleSystem::Play() {
    for (auto* ps : ParticleSystems()) ps->Play();
}

void EventPreparationComplexParticleSystem::Stop() {
    for (auto* ps : ParticleSystems()) ps->Stop();
}

void EventPreparationComplexParticleSystem::SetShape(const Engine::UI::Image& picture) {
    const auto& sprite = picture.Sprite();
    // Kept even when null, so ShapeSprite follows the picture while the emitters hold their last
    // shape.
    _shapeSprite = sprite;
    if (!sprite || sprite->GetRect().width <= 0) return;
    const float spriteWidth = sprite->GetRect().width / sprite->PixelsPerUnit();
    const float width = picture.GetTransform().LossyScale().x * picture.Rect().GetRect().width;
    for (auto* ps : ParticleSystems()) {
        const float localScale = ps->GetTransform().LocalScale().x;
        if (localScale == 0) continue;
        // Dividing by the local scale cancels the system's own scaling. A sprite 2 units wide on a
        // picture 4 wide, at local scale 0.5, gives 4 / 2 / 0.5 = 4; the radius 1 then reaches 1 *
        // 4 * 0.5 = 2, half the picture.
        const float f = width / spriteWidth / localScale;
        ps->shapeScale = {f, f, f};
        ps->shapeRadius = spriteWidth / 2;
    }
}

void EventPreparationComplexParticleSystem::SetScale(float cameraSize) {
    const float s = cameraSize / _originalCameraSize;
    for (auto* ps : ParticleSystems()) ps->GetTransform().SetLocalScale({s, s, s});
}

void EventPreparationComplexParticleSystem::SetEmission(float rateOverTime) {
    // LateUpdate would otherwise write the old base back over the new rate.
    _baseRateOverTime.clear();
    for (auto* ps : ParticleSystems()) ps->rateOverTime = rateOverTime;
}

void EventPreparationComplexParticleSystem::SetRate(float cameraSize) {
    const float s = cameraSize / _originalCameraSize;
    if (s == 0) return;
    // Changes the stored rates in place, so a further call divides the already divided values: at
    // design size 5, a camera of 10 turns a rate of 8 into 4.
    for (auto& rate : _rateOverDistance) rate /= s;
}

void EventPreparationComplexParticleSystem::SetSortingOrder(int order) {
    // Has to come before `_minSortingOrder` is read, as the first call works it out. Orders 3 and
    // 5 moved to 10 become 10 and 12, and 10 is the lowest for the next call.
    const auto& renderers = Renderers();
    for (auto* r : renderers) r->SetSortingOrder(order + (r->SortingOrder() - _minSortingOrder));
    _minSortingOrder = order;
}

void EventPreparationComplexParticleSystem::SetSortingLayer(int layerId) {
    const auto& names = Engine::SortingLayers::Names();
    if (layerId < 0 || static_cast<std::size_t>(layerId) >= names.size()) return;
    for (auto* r : Renderers()) r->SetSortingLayerName(names[static_cast<std::size_t>(layerId)]);
}

void EventPreparationComplexParticleSystem::LateUpdate() {
    // Per-distance emission on top of each system's own rate over time.
    const auto& systems = ParticleSystems();
    if (_rateOverDistance.empty()) return;
    // On the first frame, or after SetEmission, this only records the starting state; emission by
    // distance begins a frame later.
    if (_baseRateOverTime.size() != systems.size()) {
        _baseRateOverTime.clear();
        _lastPositions.clear();
        _wasPlaying.clear();
        for (auto* ps : systems) {
            _baseRateOverTime.push_back(ps->rateOverTime);
            _lastPositions.push_back(ps->GetTransform().Position());
            _wasPlaying.push_back(ps->IsPlaying());
        }
        return;
    }
    const float dt = Engine::Time::DeltaTime();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        const auto position = systems[i]->GetTransform().Position();
        const float moved = Length(
            {position.x - _lastPositions[i].x, position.y - _lastPositions[i].y, position.z - _lastPositions[i].z});
        _lastPositions[i] = position;
        // Only travel while playing counts: a trail placed at its start as
        // it is played has not travelled the jump there.
        const bool playing = systems[i]->IsPlaying();
        const bool travelled = playing && _wasPlaying[i];
        _wasPlaying[i] = playing;
        const float perDistance = travelled && i < _rateOverDistance.size() ? _rateOverDistance[i] : 0;
        // Computed from the base each frame, so the extra never piles up. A rate of 4 over 0.5
        // units in 0.02 seconds adds 100 per second, which is 2 particles for that frame. A zero
        // frame time adds nothing and avoids the division.
        systems[i]->rateOverTime = _baseRateOverTime[i] + (dt > 0 ? perDistance * moved / dt : 0);
    }
}

}  // namespace Quillfern::Event::Preparation
