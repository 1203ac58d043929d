#pragma once
// Sprite: a rectangle of a texture with a pivot, a pixels-per-unit scale and
// 9-slice borders. Sprites are immutable values shared by renderers and UI
// images.
//
// Conventions: `rect` is in texture pixels from the top-left (as the texture
// stores rows); `pivot` is normalised from the sprite's bottom-left (0.5, 0.5
// is the centre); `border` is in pixels as left, bottom, right, top.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/texture.h"

namespace Engine {

struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
    [[nodiscard]] bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
public:
    // Throws std::invalid_argument for a null texture, a rect that is empty or
    // leaves the texture, pixelsPerUnit <= 0, or borders wider than the rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                                          SpriteBorder border = {}, std::string name = {});
    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<const Texture> texture, float pixelsPerUnit = 100,
                                               std::string name = {});

    Sprite(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, SpriteBorder border,
           std::string name);

    [[nodiscard]] const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    [[nodiscard]] const Rect& GetRect() const { return _rect; }
    [[nodiscard]] Vector2 Pivot() const { return _pivot; }
    [[nodiscard]] float PixelsPerUnit() const { return _pixelsPerUnit; }
    [[nodiscard]] const SpriteBorder& Border() const { return _border; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    // Size in world units (rect size / pixels per unit).
    [[nodiscard]] Vector2 Size() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }
    // Local bounds in world units around the pivot at the origin.
    [[nodiscard]] Rect Bounds() const;
    // The rect as texture coordinates 0..1, v from the top.
    [[nodiscard]] Rect UvRect() const;

private:
    std::shared_ptr<const Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    SpriteBorder _border;
    std::string _name;
};

// One textured quad of a sprite drawing: `rect` in the destination space
// (y up), `uv` in texture coordinates (v from the top, so uv.y is the top).
struct SpriteQuad {
    Rect rect;
    Rect uv;
};

// The quad that draws the whole sprite stretched over `dest`.
[[nodiscard]] SpriteQuad SimpleQuad(const Sprite& sprite, Rect dest);
// The 9-slice quads of `sprite` over `dest`: corners keep their size
// (`borderScale` destination units per sprite pixel), edges stretch along
// one axis, the centre along both. When `dest` is smaller than the two
// borders of an axis, both borders shrink in proportion. Slices of zero size
// are left out; with no border the result is the simple quad.
[[nodiscard]] std::vector<SpriteQuad> SlicedQuads(const Sprite& sprite, Rect dest, float borderScale);

}  // namespace Engine
