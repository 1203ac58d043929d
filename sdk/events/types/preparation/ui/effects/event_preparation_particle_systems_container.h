#pragma once
// EventPreparationParticleSystemsContainer: the preparation screen's effect
// templates and the pools of their copies. Every effect it hands out is
// scaled to the window's camera first. Item effects are moved onto their
// items and shaped after the items' pictures; pools are reused by index, so
// repeated reveals make no new effects. Main thread only.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/template_parts.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_complex_particle_system.h"

namespace Engine {
class Camera;
}

namespace Quillfern::Event::Preparation {

class EventPreparationItem;

class EventPreparationParticleSystemsContainer : public Engine::Behaviour {
public:
    // Effect templates, set by the screen's template.
    EventPreparationComplexParticleSystem* _giftBoxParticleSystem = nullptr;
    EventPreparationComplexParticleSystem* _newGiftBoxParticleSystem = nullptr;
    EventPreparationComplexParticleSystem* _itemParticleSystem = nullptr;
    EventPreparationComplexParticleSystem* _newItemParticleSystem = nullptr;
    EventPreparationComplexParticleSystem* _trailParticleSystem = nullptr;
    EventPreparationComplexParticleSystem* _lightingParticleSystem = nullptr;
    EventPreparationComplexParticleSystem* _newLightingParticleSystem = nullptr;

    EventPreparationParticleSystemsContainer() = default;
    // A copy (a window made from the screen's template) takes the effects at
    // the same places below its own object. Its pools start empty, like its
    // camera, until Init.
    EventPreparationParticleSystemsContainer(const EventPreparationParticleSystemsContainer& other);
    EventPreparationParticleSystemsContainer& operator=(const EventPreparationParticleSystemsContainer&) = delete;

    // Keeps the camera (null: effects at their design size) and starts the
    // pools with their templates.
    void Init(const Engine::Camera* camera);
    void ConfigureSortingOrder(int order);
    // The new gift-box and new lighting effects keep their layer.
    void ConfigureSortingLayer(int layerId);

    EventPreparationComplexParticleSystem* GetOldGiftBoxParticleSystem();
    EventPreparationComplexParticleSystem* GetNewGiftBoxParticleSystem();
    EventPreparationComplexParticleSystem* GetOldLightingParticleSystems();
    EventPreparationComplexParticleSystem* GetNewLightingParticleSystems();
    // `count` trails, made when the pool holds fewer.
    std::vector<EventPreparationComplexParticleSystem*> GetTrailsParticleSystems(int count);
    // One effect per item, on the item, null for lighting items.
    std::vector<EventPreparationComplexParticleSystem*> GetNewItemsParticleSystems(
        const std::vector<EventPreparationItem*>& items);
    // One effect per object item (lighting items are left out).
    std::vector<EventPreparationComplexParticleSystem*> GetOldItemsParticleSystems(
        const std::vector<EventPreparationItem*>& items);

    [[nodiscard]] float CameraSize() const;

protected:
    void Awake() override { ResolveCopiedParts(); }

private:
    using Pool = std::vector<EventPreparationComplexParticleSystem*>;
    static constexpr std::size_t EffectsCount = 7;
    // The seven effect fields, in declaration order.
    [[nodiscard]] std::array<EventPreparationComplexParticleSystem**, EffectsCount> EffectFields();
    void ResolveCopiedParts();

    EventPreparationComplexParticleSystem* Scaled(EventPreparationComplexParticleSystem* effect) const;
    EventPreparationComplexParticleSystem* Copy(const EventPreparationComplexParticleSystem& original,
                                                Engine::Transform& parent);
    std::vector<EventPreparationComplexParticleSystem*> ItemsEffects(const std::vector<EventPreparationItem*>& items,
                                                                     EventPreparationComplexParticleSystem* original,
                                                                     Pool& pool, bool keepLightingSlots);
    [[nodiscard]] std::vector<EventPreparationComplexParticleSystem*> All() const;

    const Engine::Camera* _camera = nullptr;
    Pool _itemsParticleSystems;
    Pool _newItemsParticleSystems;
    Pool _trailsParticleSystems;
    // The copies this container made (the pools point into them).
    std::vector<std::shared_ptr<EventPreparationComplexParticleSystem>> _copies;
    // Where the original's effects lay below it, until a copy resolves them.
    std::optional<std::array<Engine::RelativePart, EffectsCount>> _effectPaths;
};

}  // namespace Quillfern::Event::Preparation
