/*
 * Small helpers for stopping tweens, turning image bytes into sprites and making time texts free
 * of colons. Both image formats end in the ToSprite overload that takes a texture, and failures
 * come back as null.
 */
#include "sdk/dailychallenge/utils/daily_challenge_utils.h"

#include <algorithm>

#include "sdk/core/pvr/pvr_texture.h"
#include "sdk/ui/standard/small_elements.h"

namespace Quillfern::DailyChallenge {

void DailyChallengeUtils::SafeKill(Engine::Anim::Tween& tween, bool complete) {
    UI::UiTweenUtils::SafeKill(tween, complete);
}

std::shared_ptr<Engine::Texture> DailyChallengeUtils::ToTexture(std::span<const uint8_t> bytes) {
    std::string error;
    // The decoder's error text is dropped; the caller sees only the null.
    return Engine::Texture::DecodePng(bytes, "dailychallenge image", error);
}

std::shared_ptr<Engine::Sprite> DailyChallengeUtils::ToSprite(std::span<const uint8_t> bytes, bool isPvr, float ppu) {
    // The flag alone picks the decoder: there is no look at the bytes and no second try with the
    // other format.
    if (isPvr) {
        // Uncompressed PVR layouts only: the engine's textures hold RGBA8.
        auto texture = Puzzles::PvrTexture::Load(bytes, "daily challenge image");
        return texture.Ok() ? ToSprite(std::shared_ptr<const Engine::Texture>(*texture), ppu) : nullptr;
    }
    return ToSprite(ToTexture(bytes), ppu);
}

std::shared_ptr<Engine::Sprite> DailyChallengeUtils::ToSprite(std::shared_ptr<const Engine::Texture> texture,
                                                              float ppu) {
    // Written as !(ppu > 0) so that NaN is refused along with zero and negative values.
    if (!texture || !(ppu > 0)) return nullptr;
    return Engine::Sprite::FromTexture(std::move(texture), ppu);
}

std::string DailyChallengeUtils::ToDateTimeStringNormalized(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), ':', '_');
    return out;
}

}  // namespace Quillfern::DailyChallenge
