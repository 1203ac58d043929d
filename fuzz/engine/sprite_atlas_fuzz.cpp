// A sprite atlas's frame list (JSON beside the atlas PNG) over a small
// texture: a list that is not one, or names a frame outside the texture,
// gives no atlas and a reason; any crash, sanitizer report or escaping
// exception is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "fuzz/common/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string png = [] {
        const auto path = (HdFuzz::TempFolder("atlas") / "atlas.png").string();
        auto texture = Engine::Texture::Create(16, 8);
        texture->Fill({200, 40, 40, 255});
        std::string error;
        if (!texture->WritePng(path, error)) std::abort();
        return path;
    }();
    const auto json = HdFuzz::WriteTemp("atlas", "atlas.json", std::span(data, size));
    std::string error;
    const auto atlas = Engine::SpriteAtlas::Load(png, json.string(), error);
    if (!atlas) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const auto& name : atlas->Names()) {
        if (!atlas->GetSprite(name)) std::abort();
    }
    return 0;
}
