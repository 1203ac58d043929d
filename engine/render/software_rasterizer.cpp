#include "engine/render/software_rasterizer.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/internal/band_raster.h"
#include "engine/render/internal/premultiplied_textures.h"
#include "engine/render/internal/raster_workers.h"
#include "engine/render/internal/scaled_pictures.h"
#include "engine/render/internal/texel_source.h"

namespace Engine {

namespace {

// Pixels a band holds at least: a smaller region is drawn on the calling
// thread alone, since waking a worker can cost more than the pixels.
constexpr long long MinBandPixels = 48 * 1024;
// Rows a band holds at least.
constexpr int MinBandRows = 16;
// Bands a lane gets on average, so that a lane that drew light rows takes
// over the rest of a heavy part.
constexpr int BandsPerLane = 3;

// Draws `list` into `r` (inside the target) in row bands on the raster
// workers, each band first cleared to `clear` when given (rows that an opaque
// picture covers first are not).
void DrawBands(const DrawList& list, Texture& target, const PixelRect& r, const std::optional<Color32>& clear) {
    // The textures' premultiplied bytes, one source a texture, held for the bands to read.
    const auto items = list.Items();
    Internal::BeginScaledDrawing();
    std::vector<std::unique_ptr<Internal::TexelSource>> sources;
    std::unordered_map<const Texture*, Internal::TexelSource*> byTexture;
    std::vector<Internal::TexelSource*> itemSources(items.size(), nullptr);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& texture = items[i].texture;
        if (!texture) continue;
        auto [at, added] = byTexture.try_emplace(texture.get(), nullptr);
        if (added)
            at->second =
                sources.emplace_back(std::make_unique<Internal::TexelSource>(texture, texture.get() == &target)).get();
        itemSources[i] = at->second;
    }
    // A mask samples its shapes' own pixels.
    for (const DrawMask& mask : list.Masks())
        for (const DrawMask::Shape& shape : mask.shapes)
            if (const auto found = byTexture.find(shape.texture.get()); found != byTexture.end())
                found->second->ReadsPixels();
    std::uint8_t* pixels = target.MutablePixels().data();
    const int width = target.Width(), height = target.Height();
    const auto alpha = clear && clear->a == 255 ? Internal::TargetAlpha::Opaque : Internal::TargetAlpha::Any;
    const long long area = static_cast<long long>(r.width) * r.height;
    const int bands =
        static_cast<int>(std::clamp(std::min(area / MinBandPixels, static_cast<long long>(r.height / MinBandRows)), 1LL,
                                    static_cast<long long>(Internal::RasterLanes() * BandsPerLane)));
    Internal::RunBands(bands, [&](int band) {
        const int y0 = r.y + static_cast<int>(static_cast<long long>(r.height) * band / bands);
        const int y1 = r.y + static_cast<int>(static_cast<long long>(r.height) * (band + 1) / bands);
        Internal::BandRaster raster(list, pixels, width, height, {r.x, y0, r.Right(), y1}, alpha, clear);
        for (std::size_t i = 0; i < items.size(); ++i) raster.DrawItem(items[i], itemSources[i]);
        raster.Finish();
    });
    target.MarkChanged();
    // A picture drawn from its kept scaled pictures alone gives its pixels back (a background drawn
    // at the window's scale): they are decoded again when a drawing at another scale samples it.
    for (const auto& source : sources)
        if (source->DrawnFromKeptPicturesAlone()) (void)Internal::ReleaseSampledPixels(*source->Source());
}

}  // namespace

void SoftwareRasterizer::Render(const DrawList& list, Texture& target, Color32 clear) {
    Render(list, target, clear, {0, 0, target.Width(), target.Height()});
}

void SoftwareRasterizer::Render(const DrawList& list, Texture& target, Color32 clear, const PixelRect& region) {
    const PixelRect r = region.Intersect({0, 0, target.Width(), target.Height()});
    if (r.Empty()) return;
    DrawBands(list, target, r, clear);
}

void SoftwareRasterizer::Draw(const DrawList& list, Texture& target) {
    Draw(list, target, {0, 0, target.Width(), target.Height()});
}

void SoftwareRasterizer::Draw(const DrawList& list, Texture& target, const PixelRect& region) {
    const PixelRect r = region.Intersect({0, 0, target.Width(), target.Height()});
    if (r.Empty()) return;
    DrawBands(list, target, r, std::nullopt);
}

}  // namespace Engine
