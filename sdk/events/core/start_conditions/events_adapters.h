#pragma once
// What the start conditions need of the game: its count of completed
// ordinary games and its tutorial. The game implements both.
//
// FIXME: the event-type plug-in contract owns the full adapter interfaces;
// these hold the members the start conditions use until they are joined.

#include <cstdint>

#include "sdk/core/event.h"

namespace Quillfern::Events::Core {

class IEventsAdapterLevels {
public:
    virtual ~IEventsAdapterLevels() = default;
    // Ordinary games won so far.
    virtual std::uint32_t CompletedLevelsCount() = 0;
    // Raised with the new count.
    virtual Quillfern::Core::Event<std::uint32_t>& CompletedLevelsCountChanged() = 0;
};

class IEventsAdapterTutorial {
public:
    virtual ~IEventsAdapterTutorial() = default;
    virtual bool IsTutorialCompleted() = 0;
    virtual Quillfern::Core::Event<>& TutorialCompleted() = 0;
};

}  // namespace Quillfern::Events::Core
