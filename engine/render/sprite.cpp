/*
 * Checks and builds sprites, and turns them into quads for drawing. Create validates and the other
 * factory goes through it, while the constructor itself checks nothing. UvRect converts the pixel
 * rect to texture coordinates, and both quad functions build on it, so destination rectangles stay
 * y up while v runs from the top.
 */
#include "engine/render/sprite.h"

#include <stdexcept>

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border, std::string name) {
    if (!texture) throw std::invalid_argument("a sprite needs a texture");
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.XMax() > texture->Width() ||
        rect.YMax() > texture->Height())
        throw std::invalid_argument("sprite rect must be non-empty and inside its texture");
    // Written as a negated comparison so that NaN is refused too; Size divides by this value.
    if (!(pixelsPerUnit > 0)) throw std::invalid_argument("pixels per unit must be positive");
    // Borders that exactly fill the rect are accepted; the centre then has no texels of its own.
    if (border.left < 0 || border.right < 0 || border.top < 0 || border.bottom < 0 ||
        border.left + border.right > rect.width || border.top + border.bottom > rect.height)
        throw std::invalid_argument("sprite borders must fit inside the rect");
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border, std::move(name));
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<const Texture> texture, float pixelsPerUnit,
                                            std::string name) {
    if (!texture) throw std::invalid_argument("a sprite needs a texture");
    const Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // The size and the name are read before the texture pointer is moved into Create.
    if (name.empty()) name = texture->Name();
    return Create(std::move(texture), rect, {0.5f, 0.5f}, pixelsPerUnit, {}, std::move(name));
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               SpriteBorder border, std::string name)
    : _texture(std::move(texture)),
      _rect(rect),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit),
      _border(border),
      _name(std::move(name)) {}

Rect Sprite::Bounds() const {
    const Vector2 size = Size();
    // A 50×100 pixel sprite at 100 pixels per unit with a centred pivot gives {-0.25, -0.5, 0.5,
    // 1}.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect Sprite::UvRect() const {
    const float w = static_cast<float>(_texture->Width());
    const float h = static_cast<float>(_texture->Height());
    return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

SpriteQuad SimpleQuad(const Sprite& sprite, Rect dest) {
    return {dest, sprite.UvRect()};
}

std::vector<SpriteQuad> SlicedQuads(const Sprite& sprite, Rect dest, float borderScale) {
    const SpriteBorder& b = sprite.Border();
    if (b.IsZero()) return {SimpleQuad(sprite, dest)};
    // Destination border sizes, shrunk in proportion where they do not fit.
    float left = b.left * borderScale;
    float right = b.right * borderScale;
    float bottom = b.bottom * borderScale;
    float top = b.top * borderScale;
    // Borders of 3 + 3 in a width of 3 give k = 0.5, so each becomes 1.5. The test for a positive
    // sum avoids dividing by zero.
    if (left + right > dest.width && left + right > 0) {
        const float k = dest.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > dest.height && bottom + top > 0) {
        const float k = dest.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const Rect uv = sprite.UvRect();
    const float tw = static_cast<float>(sprite.GetTexture()->Width());
    const float th = static_cast<float>(sprite.GetTexture()->Height());
    // Columns left to right, rows bottom to top (destination y up; texture
    // v grows downwards, so the bottom row is the largest v).
    const float xs[4] = {dest.x, dest.x + left, dest.XMax() - right, dest.XMax()};
    // Texture cuts use the unscaled borders: a shrunken border still shows all its texels, only
    // smaller.
    const float us[4] = {uv.x, uv.x + b.left / tw, uv.x + uv.width - b.right / tw, uv.x + uv.width};
    const float ys[4] = {dest.y, dest.y + bottom, dest.YMax() - top, dest.YMax()};
    // These fall from bottom to top. With a 9-pixel texture and borders of 3 they are 1, 0.67,
    // 0.33 and 0, so the bottom row gets uv.y = vs[1] = 0.67 and the positive height vs[0] - vs[1]
    // = 0.33.
    const float vs[4] = {uv.y + uv.height, uv.y + uv.height - b.bottom / th, uv.y + b.top / th, uv.y};
    std::vector<SpriteQuad> quads;
    quads.reserve(9);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float w = xs[col + 1] - xs[col];
            const float h = ys[row + 1] - ys[row];
            // Drops empty slices, such as a zero border's or a centre squeezed out by shrunken
            // borders.
            if (w <= 0 || h <= 0) continue;
            quads.push_back(
                {{xs[col], ys[row], w, h}, {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]}});
        }
    }
    return quads;
}

}  // namespace Engine
