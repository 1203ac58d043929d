#pragma once
// IAbNewloopOn: implemented by the screens and services whose behaviour
// follows the new-loop A/B group.

namespace Harrowdeck::Core {

class IAbNewloopOn {
public:
    virtual ~IAbNewloopOn() = default;
    // True while the player is in the new loop's on group.
    [[nodiscard]] virtual bool AbNewloopOn() const = 0;
};

}  // namespace Harrowdeck::Core
