#pragma once
// PixelRect: a rectangle of whole pixels in a texture's own coordinates —
// x from the left, y in rows from the top (row 0 is the top edge, as
// Texture stores its pixels). It covers the pixels x..x+width-1 by
// y..y+height-1; a width or height of 0 or less covers none.

#include <algorithm>

namespace Engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;

    [[nodiscard]] int Right() const { return x + width; }    // one past the last column
    [[nodiscard]] int Bottom() const { return y + height; }  // one past the last row
    [[nodiscard]] bool Empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] bool Contains(int px, int py) const { return px >= x && py >= y && px < Right() && py < Bottom(); }

    // The pixels in both; an empty rectangle (all zero) when they do not meet.
    [[nodiscard]] PixelRect Intersect(const PixelRect& o) const {
        const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int x1 = std::min(Right(), o.Right()), y1 = std::min(Bottom(), o.Bottom());
        if (x0 >= x1 || y0 >= y1) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    [[nodiscard]] PixelRect Union(const PixelRect& o) const {
        if (o.Empty()) return Empty() ? PixelRect{} : *this;
        if (Empty()) return o;
        const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        return {x0, y0, std::max(Right(), o.Right()) - x0, std::max(Bottom(), o.Bottom()) - y0};
    }
};

}  // namespace Engine
