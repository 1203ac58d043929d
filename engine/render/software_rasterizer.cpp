#include "engine/render/software_rasterizer.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/render/internal/band_raster.h"
#include "engine/render/internal/raster_rows.h"
#include "engine/render/internal/raster_workers.h"

namespace Engine {

namespace {

// Rows a band holds at least: below this, walking the list once more costs
// more than the rows it shares out.
constexpr int MinBandRows = 24;
// Bands a lane gets on average, so that a lane that drew light rows takes
// over the rest of a heavy part.
constexpr int BandsPerLane = 3;

// Draws `list` into `r` (inside the target) in row bands on the raster
// workers, each band first cleared to `clear` when given.
void DrawBands(const DrawList& list, Texture& target, const PixelRect& r, const std::optional<Color32>& clear) {
    // Made here, once: bands on other threads then only read them.
    for (const DrawItem& item : list.Items())
        if (item.texture) static_cast<void>(item.texture->PremultipliedPixels());
    std::uint8_t* pixels = target.MutablePixels().data();
    const int width = target.Width(), height = target.Height();
    const auto alpha = clear && clear->a == 255 ? Internal::TargetAlpha::Opaque : Internal::TargetAlpha::Any;
    const int bands = std::clamp(r.height / MinBandRows, 1, Internal::RasterLanes() * BandsPerLane);
    Internal::RunBands(bands, [&](int band) {
        const int y0 = r.y + static_cast<int>(static_cast<long long>(r.height) * band / bands);
        const int y1 = r.y + static_cast<int>(static_cast<long long>(r.height) * (band + 1) / bands);
        if (clear) {
            for (int y = y0; y < y1; ++y)
                Internal::FillRow(pixels + (static_cast<std::size_t>(y) * width + r.x) * 4, r.width, *clear);
        }
        Internal::BandRaster raster(list, pixels, width, height, {r.x, y0, r.Right(), y1}, alpha);
        for (const DrawItem& item : list.Items()) raster.DrawItem(item);
    });
    target.MarkChanged();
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
