// The image helpers of LiveOpsUtils.
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "sdk/core/pvr/pvr_texture.h"
#include "sdk/core/q_debug.h"
#include "sdk/liveops/resources/utils/live_ops_utils.h"

namespace LiveOps {

std::shared_ptr<Engine::Texture> LiveOpsUtils::ToTexture(std::span<const std::uint8_t> bytes) {
    std::string error;
    // The decoder's message in `error` is dropped, so a caller can notice the fallback only by its
    // 1 x 1 size.
    if (auto decoded = Engine::Texture::DecodePng(bytes, "live-ops image", error)) return decoded;
    return Engine::Texture::Create(1, 1);
}

std::shared_ptr<Engine::Sprite> LiveOpsUtils::ToSprite(const std::shared_ptr<Engine::Texture>& texture, int ppu) {
    if (!texture || ppu <= 0) return nullptr;
    return Engine::Sprite::FromTexture(texture, static_cast<float>(ppu));
}

// The two routes fail differently: PVR bytes that do not load are logged and give null, while bad
// PNG bytes still give a sprite of the fallback texture when `ppu` is positive.
std::shared_ptr<Engine::Sprite> LiveOpsUtils::ToSprite(std::span<const std::uint8_t> bytes, bool isPvr, int ppu) {
    if (isPvr) {
        auto texture = Puzzles::PvrTexture::Load(bytes, "live-ops image");
        // The result must be tested before it is dereferenced below.
        if (!texture.Ok()) {
            Quillfern::Core::QDebug::LogError("[LiveOpsUtils] ToTexturePvr: " + texture.ErrorMessage());
            return nullptr;
        }
        return ToSprite(*texture, ppu);
    }
    return ToSprite(ToTexture(bytes), ppu);
}

}  // namespace LiveOps
