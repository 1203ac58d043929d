/*
 * Loads a picture and a JSON frame list into a set of named sprites, and assigns places to
 * rectangles row by row. Load takes the picture from a mutex-guarded cache and hands it to
 * Describe, which can also be called directly with a texture. Both report failure by returning
 * null and setting `error`.
 */
#include "engine/render/sprite_atlas.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/internal/png_codec.h"

namespace Engine {

namespace {

// An atlas's picture is only read: while one decoded from a file lives, a later load of
// the same bytes from that file hands it out again, so that it is decoded and
// premultiplied once for all the atlases that hold it.
std::shared_ptr<const Texture> SharedPicture(const std::string& path, std::string& error) {
    struct Held {
        // Weak, so the cache does not keep a picture alive once its last user is gone.
        std::weak_ptr<const Texture> texture;
        std::vector<std::uint8_t> bytes;  // the file's, as decoded
    };
    static std::mutex mutex;
    static std::unordered_map<std::string, Held> held;
    std::vector<std::uint8_t> bytes;
    // The file is read on every load, because its bytes decide whether the kept picture still
    // matches; a hit saves the decoding, not the reading.
    if (!Internal::ReadFileBytes(path, bytes)) {
        error = path + ": cannot read the file";
        return nullptr;
    }
    std::error_code ec;
    // Different spellings of a path, such as "a/../b.png" and "b.png", share one key.
    const std::string key = std::filesystem::absolute(path, ec).lexically_normal().string();
    {
        std::lock_guard lock(mutex);
        if (const auto found = held.find(key); found != held.end() && found->second.bytes == bytes)
            if (auto texture = found->second.texture.lock()) return texture;
    }
    // Decoding runs without the lock, so other loads need not wait. Two threads may therefore
    // decode the same new file at once; each keeps its own picture and the later one stays in the
    // cache.
    std::shared_ptr<const Texture> texture = Texture::DecodePng(bytes, path, error);
    if (!texture) return nullptr;
    std::lock_guard lock(mutex);
    // Removes entries whose picture is gone, which also frees the file bytes they hold.
    std::erase_if(held, [](const auto& entry) { return entry.second.texture.expired(); });
    held.insert_or_assign(key, Held{texture, std::move(bytes)});
    return texture;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& pngPath, const std::string& jsonPath,
                                               std::string& error) {
    auto texture = SharedPicture(pngPath, error);
    if (!texture) return nullptr;
    return Describe(std::move(texture), jsonPath, error);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Describe(std::shared_ptr<const Texture> texture, const std::string& jsonPath,
                                                   std::string& error) {
    if (!texture) {
        error = jsonPath + ": no texture";
        return nullptr;
    }
    std::ifstream in(jsonPath);
    if (!in) {
        error = jsonPath + ": cannot read the file";
        return nullptr;
    }
    // With exceptions turned off, malformed JSON gives a discarded value, caught by the next
    // check.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        error = jsonPath + ": not an atlas frame list";
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>(texture);
    const float ppu = doc.value("pixelsPerUnit", 100.0f);
    // A missing field, a wrong type or a rect refused by Sprite::Create throws, and one bad frame
    // rejects the whole atlas.
    try {
        for (const auto& f : doc["sprites"]) {
            const std::string name = f.at("name").get<std::string>();
            const Rect rect{f.at("x").get<float>(), f.at("y").get<float>(), f.at("w").get<float>(),
                            f.at("h").get<float>()};
            SpriteBorder border;
            if (f.contains("border")) {
                const auto& b = f["border"];
                border = {b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>(), b.at(3).get<float>()};
            }
            const Vector2 pivot{f.value("pivotX", 0.5f), f.value("pivotY", 0.5f)};
            atlas->Add(Sprite::Create(texture, rect, pivot, ppu, border, name));
        }
    } catch (const std::exception& e) {
        error = jsonPath + ": bad sprite frame (" + e.what() + ")";
        return nullptr;
    }
    return atlas;
}

void SpriteAtlas::Add(std::shared_ptr<const Sprite> sprite) {
    // A later sprite of the same name replaces the earlier one.
    _sprites[sprite->Name()] = std::move(sprite);
}

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    auto it = _sprites.find(name);
    return it == _sprites.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : _sprites) names.push_back(name);
    return names;
}

bool AtlasPacker::Place(int w, int h, int& x, int& y) {
    // Refused before any state changes, so the packer can go on with narrower rectangles.
    if (w > _width) return false;
    // Padding is kept between neighbours but not demanded at the right edge. With width 64 and
    // padding 2, a 30-wide item at 0 moves _x to 32, and a 32-wide one still fits, as 32 + 32 =
    // 64; the next starts a new row.
    if (_x + w > _width) {
        _rowY += _rowHeight + _padding;
        _x = 0;
        _rowHeight = 0;
    }
    x = _x;
    y = _rowY;
    _x += w + _padding;
    _rowHeight = std::max(_rowHeight, h);
    return true;
}

}  // namespace Engine
