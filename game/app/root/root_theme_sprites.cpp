/*
 * Turns a theme's sprite references into sprites the engine can draw. Resolve takes either the
 * atlas route or the single-picture route; both check the name, load on the first ask and answer
 * later asks from a map. Failures come back as null after a warning. Themed UI images use a source
 * only once Install has handed it to them, and from then on their requests arrive at Resolve.
 */
#include "game/app/root/root_theme_sprites.h"

#include "sdk/core/q_debug.h"
#include "sdk/ui/kit/themed_ui_targets.h"

namespace Harrowdeck::App {

namespace {

constexpr const char* Tag = "[themes]";

// A relative path of plain parts: no root, no "." or "..", no empty part and
// no backslash, so that it stays inside the art folder.
bool IsPlainRelative(const std::string& name) {
    if (name.empty() || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    const std::filesystem::path path(name);
    // Joining an absolute path to the art folder would drop the folder and keep only the absolute
    // path.
    if (path.has_root_path()) return false;
    std::size_t start = 0;
    // The end itself is still visited, so a trailing slash counts as an empty part: "ui/" gives
    // "ui", then start 3 equals size 3 and the empty part is refused. "cards/skin" gives two
    // parts, and start 11 ends the loop.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::shared_ptr<const Engine::Sprite> ThemeSpriteSource::Resolve(const Quillfern::Themes::Sprite& sprite) {
    if (sprite.Atlas.empty()) return Picture(sprite.Name);
    const auto atlas = Atlas(sprite.Atlas);
    // No warning here: Atlas has already logged the reason when it first refused or failed the
    // name.
    if (!atlas) return nullptr;
    auto found = atlas->GetSprite(sprite.Name);
    if (!found)
        Quillfern::Core::QDebug::LogWarning(std::string(Tag) + " atlas \"" + sprite.Atlas + "\" has no sprite \"" +
                                            sprite.Name + "\"");
    return found;
}

std::shared_ptr<Engine::SpriteAtlas> ThemeSpriteSource::Atlas(const std::string& name) {
    if (const auto it = _atlases.find(name); it != _atlases.end()) return it->second;
    std::shared_ptr<Engine::SpriteAtlas> atlas;
    if (!IsPlainRelative(name)) {
        Quillfern::Core::QDebug::LogWarning(std::string(Tag) + " refused atlas name \"" + name + "\"");
    } else {
        const auto base = name.find('/') == std::string::npos ? _artDir / name / name : _artDir / name;
        std::string error;
        atlas = Engine::SpriteAtlas::Load(base.string() + ".png", base.string() + ".json", error);
        if (!atlas) Quillfern::Core::QDebug::LogWarning(std::string(Tag) + " " + error);
    }
    _atlases.emplace(name, atlas);
    return atlas;
}

std::shared_ptr<const Engine::Sprite> ThemeSpriteSource::Picture(const std::string& name) {
    if (const auto it = _pictures.find(name); it != _pictures.end()) return it->second;
    std::shared_ptr<const Engine::Sprite> picture;
    if (!IsPlainRelative(name)) {
        Quillfern::Core::QDebug::LogWarning(std::string(Tag) + " refused picture name \"" + name + "\"");
    } else {
        std::string error;
        if (auto texture = Engine::Texture::LoadPng((_artDir / name).string() + ".png", error)) {
            picture = Engine::Sprite::FromTexture(std::move(texture), 100, name);
        } else {
            Quillfern::Core::QDebug::LogWarning(std::string(Tag) + " " + error);
        }
    }
    _pictures.emplace(name, picture);
    return picture;
}

void ThemeSpriteSource::Install(std::shared_ptr<ThemeSpriteSource> source) {
    if (!source) {
        Quillfern::UI::Elements::ThemedUiImage::SetSpriteResolver(nullptr);
        return;
    }
    // The lambda shares ownership, so the source lives at least as long as the resolver that holds
    // it.
    Quillfern::UI::Elements::ThemedUiImage::SetSpriteResolver(
        [source = std::move(source)](const Quillfern::Themes::Sprite& sprite) { return source->Resolve(sprite); });
}

}  // namespace Harrowdeck::App
