#pragma once
// What the win screens' decoration and entrance motion ask of their window.

#include "engine/core/vector.h"

namespace Harrowdeck::Menus {

class IWinScreenLayout {
public:
    virtual ~IWinScreenLayout() = default;
    // The side of the square table picture: 300 on tablets in portrait, 226
    // on tablets in landscape, 210 on phones.
    [[nodiscard]] virtual float GameViewHeight() const = 0;
    // The picture's shadow for the current picture side.
    [[nodiscard]] virtual Engine::Vector2 TargetShadowSize() const = 0;
    [[nodiscard]] virtual bool IsTargetRectShown() const = 0;
    // The scroll-reach test, run when a drag of the content ends.
    virtual void SetTargetRectShown() = 0;
};

}  // namespace Harrowdeck::Menus
