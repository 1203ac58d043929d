/*
 * Draws ten digits in two cuts into one texture and slices it into sprites. Draw makes two passes:
 * the first rasterises the glyphs through a glyph cache and measures the largest rise and fall
 * around the baseline, the second copies the pixels and creates sprites with those shared
 * measures. GetDailyChallengeNumberSprites does this once per kind of digits and keeps the result
 * until the program ends.
 */
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_number_sprites.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/glyph_cache.h"

namespace Quillfern::DailyChallenge {
namespace {

// Glyphs are drawn at this pixel size and shown as a text of DigitFontSize: sharp on
// dense screens.
constexpr int PixelSize = 64;
constexpr float DigitFontSize = 17;
// Clear pixels at each side of a digit, so that a pair does not touch.
constexpr int SidePadding = 3;

// The slot of a digit without a font face stays value-initialised, and the copying pass skips
// slots of no size.
struct Cut {
    std::array<Engine::GlyphSlot, 10> slots{};
    bool bold = false;
};

// Both cuts in one texture: regular digits in the top row, bold ones under them. `zero` is the
// code point of the script's digit 0 (its digits follow it in order).
void Draw(const Engine::Font& font, char32_t zero, DailyChallengeNumberSprites& sprites) {
    // Square from the start: the slots below are copied as they come, so the atlas must not grow.
    Engine::GlyphCache cache(512, 512);
    std::array<Cut, 2> cuts;
    cuts[1].bold = true;
    std::array<Engine::FaceChoice, 2> faces{};
    int width = 0;
    // Shared by both cuts: the farthest any glyph reaches above and below the baseline.
    float top = 0, bottom = 0;
    for (std::size_t c = 0; c < cuts.size(); ++c) {
        int rowWidth = 0;
        for (int digit = 0; digit < 10; ++digit) {
            const char32_t code = zero + static_cast<char32_t>(digit);
            faces[c] = font.FaceOf(font.FamilyFor(code), cuts[c].bold, false);
            if (!faces[c].face) continue;
            auto& slot = cuts[c].slots[static_cast<std::size_t>(digit)];
            slot = cache.Get(faces[c], faces[c].face->GlyphOf(code), PixelSize);
            rowWidth += static_cast<int>(slot.width) + 2 * SidePadding;
            top = std::max(top, slot.top);
            // `slot.top` is the rise above the baseline, so the rest of the height hangs below it:
            // a glyph 40 high with top 38 reaches 2 down.
            bottom = std::max(bottom, slot.height - slot.top);
        }
        width = std::max(width, rowWidth);
    }
    // The 2 extra pixels keep a clear line above the tallest glyph and one below the deepest. With
    // top 46 and bottom 1 a row is 49 high.
    const int rowHeight = static_cast<int>(std::ceil(top + bottom)) + 2;
    // No glyph had any size; the sprites stay null.
    if (width <= 0 || rowHeight <= 2) return;
    auto texture = Engine::Texture::Create(width, 2 * rowHeight, "dc_numbers");
    texture->SetFilter(Engine::FilterMode::Bilinear);
    const auto& atlas = *cache.AtlasTexture();
    const float atlasWidth = static_cast<float>(atlas.Width());
    const float atlasHeight = static_cast<float>(atlas.Height());
    // 6400 / 17 is about 376.5 pixels per unit, so 64 texture pixels span 0.17 units, as 17 pixels
    // would at 100 per unit.
    const float ppu = 100 * PixelSize / DigitFontSize;
    for (std::size_t c = 0; c < cuts.size(); ++c) {
        auto& list = cuts[c].bold ? sprites.NumbersBoldSprites : sprites.NumbersDefaultSprites;
        int x = 0;
        const int rowTop = static_cast<int>(c) * rowHeight;
        for (std::size_t digit = 0; digit < 10; ++digit) {
            const auto& slot = cuts[c].slots[digit];
            const int w = static_cast<int>(slot.width) + 2 * SidePadding;
            // The sprite stays null and `x` does not advance, so a skipped digit leaves no gap.
            if (slot.width <= 0 || slot.height <= 0) continue;
            // The slot's uv is a fraction of the atlas: 0.25 of 512 is pixel 128. Rounding keeps
            // float error from landing one pixel short.
            const int sx = static_cast<int>(std::lround(slot.uv.x * atlasWidth));
            const int sy = static_cast<int>(std::lround(slot.uv.y * atlasHeight));
            // Lowers shorter glyphs so that baselines meet: with top 46, a glyph of top 40 starts
            // 6 pixels further down, after the clear line.
            const int dy = rowTop + 1 + static_cast<int>(std::lround(top - slot.top));
            for (int row = 0; row < static_cast<int>(slot.height); ++row) {
                for (int col = 0; col < static_cast<int>(slot.width); ++col)
                    texture->SetPixel(x + SidePadding + col, dy + row, atlas.GetPixel(sx + col, sy + row));
            }
            // The rectangle takes the full row height and the side padding, not the glyph's own
            // box; this gives the sprites their common height.
            list[digit] = Engine::Sprite::Create(
                texture,
                {static_cast<float>(x), static_cast<float>(rowTop), static_cast<float>(w),
                 static_cast<float>(rowHeight)},
                {0.5F, 0.5F}, ppu, {},
                std::string(cuts[c].bold ? "dc_number_bold_" : "dc_number_") + std::to_string(digit));
            x += w;
        }
    }
}

}  // namespace

const std::shared_ptr<Engine::Sprite>& DailyChallengeNumberSprites::Get(int digit, bool bold) const {
    // Get returns a reference, so the null result needs an object that outlives the call.
    static const std::shared_ptr<Engine::Sprite> none;
    if (digit < 0 || digit > 9) return none;
    return (bold ? NumbersBoldSprites : NumbersDefaultSprites)[static_cast<std::size_t>(digit)];
}

// The function-local statics are filled on the first call for their kind of digits. An outcome
// without a font is kept as well, so the default font has to be loadable by then.
std::shared_ptr<const DailyChallengeNumberSprites> GetDailyChallengeNumberSprites(NumberDigits digits) {
    const auto make = [](char32_t zero) {
        auto sprites = std::make_shared<DailyChallengeNumberSprites>();
        std::string error;
        if (auto font = Engine::Font::Default(error)) Draw(*font, zero, *sprites);
        return std::shared_ptr<const DailyChallengeNumberSprites>(std::move(sprites));
    };
    if (digits == NumberDigits::EasternArabic) {
        static const auto eastern = make(U'\u0660');
        return eastern;
    }
    static const auto western = make(U'0');
    return western;
}

}  // namespace Quillfern::DailyChallenge
