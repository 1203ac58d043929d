#pragma once
// The themes' sprites as the engine draws them. A theme sprite names an atlas
// of the packaged art and a sprite in it: the atlas "ui" is the art folder's
// ui/ui.png with its frame list ui/ui.json (a name with a folder, such as
// "cards/skin", is that file itself). A sprite without an atlas is a picture,
// its name the PNG's path under the art folder without the extension.
// Atlases and pictures load on first use and stay for the source's life.
// Names leading outside the art folder (absolute, "..", empty parts) and
// missing files or sprites resolve to nothing, so the image keeps its look.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/sprite_atlas.h"
#include "sdk/services/themes/theme_values.h"

namespace Harrowdeck::App {

class ThemeSpriteSource {
public:
    explicit ThemeSpriteSource(std::filesystem::path artDir) : _artDir(std::move(artDir)) {}

    [[nodiscard]] std::shared_ptr<const Engine::Sprite> Resolve(const Quillfern::Themes::Sprite& sprite);

    // Makes this source the one every themed UI image asks (null: none).
    static void Install(std::shared_ptr<ThemeSpriteSource> source);

private:
    std::shared_ptr<Engine::SpriteAtlas> Atlas(const std::string& name);
    std::shared_ptr<const Engine::Sprite> Picture(const std::string& name);

    std::filesystem::path _artDir;
    // A failed load is kept as null so that it is tried (and logged) once.
    std::map<std::string, std::shared_ptr<Engine::SpriteAtlas>> _atlases;
    std::map<std::string, std::shared_ptr<const Engine::Sprite>> _pictures;
};

}  // namespace Harrowdeck::App
