/*
 * Hands out the particle effects of the preparation screen, fitted to the camera, and makes copies
 * when one effect is needed several times. Init comes first: it stores the camera and starts the
 * item and trail pools with the template's own effects. The getters then take effects from the
 * pools, add copies when these run short, and scale what they return. Sorting goes over the fields
 * and the pools together, so it reaches copies too. A copied container first has to be tied to its
 * own effects.
 */
#include "sdk/events/types/preparation/ui/effects/event_preparation_particle_systems_container.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item.h"

namespace Quillfern::Event::Preparation {

namespace {

// Emitted per second for each square unit of an item's picture.
constexpr float ItemEmissionPerArea = 0.0005f;

}  // namespace

// The copied pointers still lead to the original's effects, so the constructor also notes where
// each effect lies relative to the original. The pools and the camera are not taken over: the copy
// needs its own Init.
EventPreparationParticleSystemsContainer::EventPreparationParticleSystemsContainer(
    const EventPreparationParticleSystemsContainer& other)
    : Engine::Behaviour(other),
      _giftBoxParticleSystem(other._giftBoxParticleSystem),
      _newGiftBoxParticleSystem(other._newGiftBoxParticleSystem),
      _itemParticleSystem(other._itemParticleSystem),
      _newItemParticleSystem(other._newItemParticleSystem),
      _trailParticleSystem(other._trailParticleSystem),
      _lightingParticleSystem(other._lightingParticleSystem),
      _newLightingParticleSystem(other._newLightingParticleSystem) {
    auto& paths = _effectPaths.emplace();
    // The path is taken from `other`, because at this point the field still holds the original's
    // effect.
    for (std::size_t i = 0; i < EffectsCount; ++i) paths[i] = Engine::RelativePart(other, *EffectFields()[i]);
}

std::array<EventPreparationComplexParticleSystem**, EventPreparationParticleSystemsContainer::EffectsCount>
EventPreparationParticleSystemsContainer::EffectFields() {
    // The position in this array ties a field to its stored path, so copying and resolving must
    // use the same order and `EffectsCount` must match.
    return {&_giftBoxParticleSystem, &_newGiftBoxParticleSystem, &_itemParticleSystem,       &_newItemParticleSystem,
            &_trailParticleSystem,   &_lightingParticleSystem,   &_newLightingParticleSystem};
}

void EventPreparationParticleSystemsContainer::ResolveCopiedParts() {
    // Nothing to do for a container that is no copy or is already resolved, so it may be called
    // more than once.
    if (!_effectPaths) return;
    const auto fields = EffectFields();
    for (std::size_t i = 0; i < EffectsCount; ++i) (*_effectPaths)[i].Resolve(*this, *fields[i]);
    // Dropped after use, so a later call can't overwrite fields that were changed in the meantime.
    _effectPaths.reset();
}

float EventPreparationParticleSystemsContainer::CameraSize() const {
    // 0 stands for no camera and is no usable size, so callers check `_camera` before they scale
    // by it.
    return _camera ? _camera->OrthographicSize() : 0;
}

void EventPreparationParticleSystemsContainer::Init(const Engine::Camera* camera) {
    // A copy that has not woken yet still points at the template's effects.
    ResolveCopiedParts();
    _camera = camera;
    _itemsParticleSystems.clear();
    _newItemsParticleSystems.clear();
    _trailsParticleSystems.clear();
    // The template's own effect is the first pool entry, so a single request needs no copy.
    if (_itemParticleSystem) _itemsParticleSystems.push_back(_itemParticleSystem);
    if (_newItemParticleSystem) _newItemsParticleSystems.push_back(_newItemParticleSystem);
    if (_trailParticleSystem) {
        _trailsParticleSystems.push_back(_trailParticleSystem);
        // Done here and not on each fetch, because SetRate changes the stored rates themselves: 4
        // becomes 2 at twice the design size.
        if (_camera) _trailParticleSystem->SetRate(CameraSize());
    }
}

std::vector<EventPreparationComplexParticleSystem*> EventPreparationParticleSystemsContainer::All() const {
    std::vector<EventPreparationComplexParticleSystem*> all;
    auto add = [&all](EventPreparationComplexParticleSystem* e) {
        // Skips empty fields and effects already listed, since a pool's first entry is also one of
        // the fields.
        if (e && std::find(all.begin(), all.end(), e) == all.end()) all.push_back(e);
    };
    for (auto* e : {_giftBoxParticleSystem, _newGiftBoxParticleSystem, _itemParticleSystem, _newItemParticleSystem,
                    _trailParticleSystem, _lightingParticleSystem, _newLightingParticleSystem})
        add(e);
    for (const auto* pool : {&_itemsParticleSystems, &_newItemsParticleSystems, &_trailsParticleSystems})
        for (auto* e : *pool) add(e);
    return all;
}

void EventPreparationParticleSystemsContainer::ConfigureSortingOrder(int order) {
    for (auto* e : All()) e->SetSortingOrder(order);
}

void EventPreparationParticleSystemsContainer::ConfigureSortingLayer(int layerId) {
    // The new gift box and the new lighting keep the layer they were made with, though they do
    // follow the sorting order.
    for (auto* e : All())
        if (e != _newGiftBoxParticleSystem && e != _newLightingParticleSystem) e->SetSortingLayer(layerId);
}

EventPreparationComplexParticleSystem* EventPreparationParticleSystemsContainer::Scaled(
    EventPreparationComplexParticleSystem* effect) const {
    // The camera's size is read at each fetch, so a changed zoom reaches an effect the next time
    // it is asked for. Null passes through.
    if (effect && _camera) effect->SetScale(CameraSize());
    return effect;
}

EventPreparationComplexParticleSystem* EventPreparationParticleSystemsContainer::GetOldGiftBoxParticleSystem() {
    return Scaled(_giftBoxParticleSystem);
}
EventPreparationComplexParticleSystem* EventPreparationParticleSystemsContainer::GetNewGiftBoxParticleSystem() {
    return Scaled(_newGiftBoxParticleSystem);
}
EventPreparationComplexParticleSystem* EventPreparationParticleSystemsContainer::GetOldLightingParticleSystems() {
    return Scaled(_lightingParticleSystem);
}
EventPreparationComplexParticleSystem* EventPreparationParticleSystemsContainer::GetNewLightingParticleSystems() {
    return Scaled(_newLightingParticleSystem);
}

EventPreparationComplexParticleSystem* EventPreparationParticleSystemsContainer::Copy(
    const EventPreparationComplexParticleSystem& original, Engine::Transform& parent) {
    auto copy = Engine::Instantiate(original, &parent);
    // The original may be inactive, and a copy of it would then not play.
    copy->GetGameObject().SetActive(true);
    // Keeps the copy owned here, since the pools and the callers hold raw pointers.
    _copies.push_back(copy);
    return copy.get();
}

std::vector<EventPreparationComplexParticleSystem*> EventPreparationParticleSystemsContainer::GetTrailsParticleSystems(
    int count) {
    std::vector<EventPreparationComplexParticleSystem*> trails;
    if (!_trailParticleSystem) return trails;
    // A count of zero or less gives an empty list. With one trail in the pool, a count of 3 makes
    // copies at indexes 1 and 2.
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (index >= _trailsParticleSystems.size()) {
            // A copy carries the template's rates, already adjusted to the
            // camera at Init; adjusting it again would thin its trail.
            auto* copy = Copy(*_trailParticleSystem, GetTransform());
            _trailsParticleSystems.push_back(copy);
        }
        trails.push_back(Scaled(_trailsParticleSystems[index]));
    }
    return trails;
}

std::vector<EventPreparationComplexParticleSystem*> EventPreparationParticleSystemsContainer::ItemsEffects(
    const std::vector<EventPreparationItem*>& items, EventPreparationComplexParticleSystem* original, Pool& pool,
    bool keepLightingSlots) {
    std::vector<EventPreparationComplexParticleSystem*> effects;
    if (!original) return effects;
    // Pool entries are taken in order by the items that get an effect, so a
    // lighting item in the list does not leave a pool entry unused (which
    // would make a new copy on every call).
    std::size_t next = 0;
    // Take an object, a lighting and another object item with one effect pooled: the first takes
    // entry 0, the lighting takes none, and the last gets a copy as entry 1.
    for (auto* item : items) {
        if (!item || item->Settings().Animation() == AnimationType::Lighting) {
            if (keepLightingSlots) effects.push_back(nullptr);
            continue;
        }
        EventPreparationComplexParticleSystem* effect = nullptr;
        if (next < pool.size()) {
            effect = pool[next];
            effect->GetTransform().SetParent(&item->GetTransform(), Engine::WorldPositionStays::Yes);
        } else {
            effect = Copy(*original, item->GetTransform());
            pool.push_back(effect);
        }
        ++next;
        // The effect may come from another item with its old offset, so it is set back to zero on
        // the new one.
        if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&effect->GetTransform()))
            rect->SetAnchoredPosition({0, 0});
        else
            effect->GetTransform().SetLocalPosition({0, 0, 0});
        // Scaled before the shape is set, because the shape's size is worked out against the
        // systems' scale: 80 / 0.8 / 2 = 50.
        Scaled(effect);
        if (auto* picture = item->Image()) {
            effect->SetShape(*picture);
            const auto size = picture->Rect().GetRect();
            // Keeps the density the same on pictures of different sizes: 80 by 50 units give 2
            // particles a second, 20 by 20 give 0.2.
            effect->SetEmission(size.width * size.height * ItemEmissionPerArea);
        }
        effects.push_back(effect);
    }
    return effects;
}

std::vector<EventPreparationComplexParticleSystem*>
EventPreparationParticleSystemsContainer::GetNewItemsParticleSystems(const std::vector<EventPreparationItem*>& items) {
    // Slots are kept, so the result lines up with `items` and holds null for items without an
    // effect.
    return ItemsEffects(items, _newItemParticleSystem, _newItemsParticleSystems, true);
}

std::vector<EventPreparationComplexParticleSystem*>
EventPreparationParticleSystemsContainer::GetOldItemsParticleSystems(const std::vector<EventPreparationItem*>& items) {
    // No slots are kept, so the result has no nulls but its indexes may differ from those of
    // `items`.
    return ItemsEffects(items, _itemParticleSystem, _itemsParticleSystems, false);
}

}  // namespace Quillfern::Event::Preparation
