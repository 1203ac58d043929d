#include "engine/render/sprite_atlas.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace Engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& pngPath, const std::string& jsonPath,
                                               std::string& error) {
    auto texture = Texture::LoadPng(pngPath, error);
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
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        error = jsonPath + ": not an atlas frame list";
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>(texture);
    const float ppu = doc.value("pixelsPerUnit", 100.0f);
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
    if (w > _width) return false;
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
