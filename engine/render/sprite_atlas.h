#pragma once
// SpriteAtlas: named sprites cut from one texture. Atlases ship as a PNG and
// a JSON frame list beside it:
//   {"pixelsPerUnit": 100,
//    "sprites": [{"name": "hearts_A", "x": 0, "y": 0, "w": 180, "h": 252,
//                 "pivotX": 0.5, "pivotY": 0.5,
//                 "border": [left, bottom, right, top]}, ...]}
// (x, y from the texture's top-left; pivot and border optional).
//
// AtlasPacker places rectangles into rows of a texture of fixed width; the
// art tools and the glyph cache use it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace Engine {

class SpriteAtlas {
public:
    // Loads `pngPath` and its frame list `jsonPath`. Null with `error`
    // naming the file and the fault for a missing or damaged file, or a
    // frame outside the texture.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& pngPath, const std::string& jsonPath,
                                             std::string& error);
    // The same for a texture decoded already (several atlases can be decoded at once, on
    // other threads, and described here).
    static std::shared_ptr<SpriteAtlas> Describe(std::shared_ptr<const Texture> texture, const std::string& jsonPath,
                                                 std::string& error);

    explicit SpriteAtlas(std::shared_ptr<const Texture> texture) : _texture(std::move(texture)) {}
    // Adds (or replaces) a sprite of this atlas's texture.
    void Add(std::shared_ptr<const Sprite> sprite);
    // The sprite of that name, or null.
    [[nodiscard]] std::shared_ptr<const Sprite> GetSprite(const std::string& name) const;
    [[nodiscard]] std::vector<std::string> Names() const;
    [[nodiscard]] std::size_t Count() const { return _sprites.size(); }
    [[nodiscard]] const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }

private:
    std::shared_ptr<const Texture> _texture;
    std::map<std::string, std::shared_ptr<const Sprite>> _sprites;
};

class AtlasPacker {
public:
    // Rows `width` pixels wide, `padding` pixels between rectangles.
    explicit AtlasPacker(int width, int padding = 1) : _width(width), _padding(padding) {}
    // The top-left of a w×h place, or false when w does not fit the width.
    bool Place(int w, int h, int& x, int& y);
    // The height used so far.
    [[nodiscard]] int Height() const { return _rowY + _rowHeight; }
    [[nodiscard]] int Width() const { return _width; }
    void Reset() { _x = _rowY = _rowHeight = 0; }

private:
    int _width;
    int _padding;
    int _x = 0;
    int _rowY = 0;
    int _rowHeight = 0;
};

}  // namespace Engine
