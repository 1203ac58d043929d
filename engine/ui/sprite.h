#pragma once
// UISprite: what a UI image needs of a sprite — its texture, its pixel
// rectangle in the texture, 9-slice borders and pixels per unit. The
// renderer's texture ids are opaque here.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/vector.h"
#include "engine/ui/vertex_helper.h"

namespace Engine::UI {

struct UISprite {
    std::string name;
    std::uint64_t textureId = 0;
    Vector2 textureSize{1, 1};  // pixels
    Rect rect{0, 0, 1, 1};     // pixels in the texture, from its lower-left corner
    Vector4 border{};          // left, bottom, right, top, in pixels
    float pixelsPerUnit = 100;

    [[nodiscard]] Vector4 OuterUV() const {
        return {rect.x / textureSize.x, rect.y / textureSize.y, rect.XMax() / textureSize.x, rect.YMax() / textureSize.y};
    }
    [[nodiscard]] Vector4 InnerUV() const {
        return {(rect.x + border.x) / textureSize.x, (rect.y + border.y) / textureSize.y,
                (rect.XMax() - border.z) / textureSize.x, (rect.YMax() - border.w) / textureSize.y};
    }
};

using SpritePtr = std::shared_ptr<const UISprite>;

}  // namespace Engine::UI
