#pragma once
// Small helpers of the reveal's items part.

#include <vector>

#include "sdk/events/types/preparation/ui/effects/event_preparation_complex_particle_system.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item.h"

namespace Quillfern::Event::Preparation {

// Whether any of `items` is a lighting item.
[[nodiscard]] inline bool AnyLighting(const std::vector<EventPreparationItem*>& items) {
    for (const auto* item : items) {
        if (item->Settings().Animation() == AnimationType::Lighting) return true;
    }
    return false;
}

inline void PlayEffect(EventPreparationComplexParticleSystem* effect) {
    if (effect != nullptr) effect->Play();
}

}  // namespace Quillfern::Event::Preparation
