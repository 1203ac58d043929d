#pragma once
// ShopContentFit: keeps a window's content, laid out at a fixed design size,
// inside the screen's safe area less a margin on each side. The content is
// scaled evenly to the largest size that fits and hangs from the top of that
// area; it follows changes of the window's size and of the safe area.

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Harrowdeck::Shop {

class ShopContentFit : public Engine::Behaviour {
public:
    // Units between the safe area's edges and the content.
    static constexpr float Margin = 12;

    // The content's own size, at scale 1.
    Engine::Vector2 DesignSize{360, 640};

    // Places and scales the content for the window's present size.
    void Apply();
    [[nodiscard]] float Scale() const { return _scale; }

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override;

private:
    float _scale = 1;
    Engine::Vector2 _lastParent{};
    Engine::Rect _lastSafe{};
};

}  // namespace Harrowdeck::Shop
