#include "engine/render/software_rasterizer.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list_diff.h"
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

// Draws the items [first, last) of `list` into `r` (inside the target) in row
// bands on the raster workers, each band first cleared to `clear` when given
// (rows that an opaque picture covers first are not), or else its rows copied
// from `base` (bytes of the target's size) when given. `alpha` says what the
// target holds when it is not cleared.
void DrawBands(const DrawList& list, Texture& target, const PixelRect& r, const std::optional<Color32>& clear,
               std::size_t first, std::size_t last, Internal::TargetAlpha alpha = Internal::TargetAlpha::Any,
               const std::uint8_t* base = nullptr) {
    // The textures' premultiplied bytes, one source a texture, held for the bands to read.
    const auto items = list.Items().subspan(first, last - first);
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
    if (clear) alpha = clear->a == 255 ? Internal::TargetAlpha::Opaque : Internal::TargetAlpha::Any;
    const long long area = static_cast<long long>(r.width) * r.height;
    const int bands =
        static_cast<int>(std::clamp(std::min(area / MinBandPixels, static_cast<long long>(r.height / MinBandRows)), 1LL,
                                    static_cast<long long>(Internal::RasterLanes() * BandsPerLane)));
    Internal::RunBands(bands, [&](int band) {
        const int y0 = r.y + static_cast<int>(static_cast<long long>(r.height) * band / bands);
        const int y1 = r.y + static_cast<int>(static_cast<long long>(r.height) * (band + 1) / bands);
        Internal::BandRaster raster(list, pixels, width, height, {r.x, y0, r.Right(), y1}, alpha, clear, base);
        for (std::size_t i = 0; i < items.size(); ++i) raster.DrawItem(items[i], itemSources[i]);
        raster.Finish();
    });
    target.MarkChanged();
    // A picture drawn from its kept scaled pictures alone gives its pixels back (a background drawn
    // at the window's scale): they are decoded again when a drawing at another scale samples it.
    for (const auto& source : sources)
        if (source->DrawnFromKeptPicturesAlone()) (void)Internal::ReleaseSampledPixels(*source->Source());
}

// Where the veil of `list` begins: the last item after the first that covers
// the whole screen (a fade's overlay, a popup's dimming), or 0 without one.
std::size_t VeilStart(const DrawList& list) {
    const auto items = list.Items();
    const auto w = static_cast<float>(list.ScreenWidth()), h = static_cast<float>(list.ScreenHeight());
    for (std::size_t i = items.size(); i-- > 1;) {
        const DrawItem& item = items[i];
        const Rect& b = item.clip ? *item.clip : item.bounds;
        if (item.vertexCount > 0 && item.bounds.x <= 0 && item.bounds.y <= 0 && item.bounds.XMax() >= w &&
            item.bounds.YMax() >= h && b.x <= 0 && b.y <= 0 && b.XMax() >= w && b.YMax() >= h)
            return i;
    }
    return 0;
}

}  // namespace

// The picture under the veil, kept between whole renders while a veil lies
// over the frame: what the items before it drew, and their digests.
struct SoftwareRasterizer::Underlay {
    std::shared_ptr<Texture> pixels;
    FrameSignature drawn;
};

SoftwareRasterizer::SoftwareRasterizer() = default;
SoftwareRasterizer::~SoftwareRasterizer() = default;
SoftwareRasterizer::SoftwareRasterizer(SoftwareRasterizer&&) noexcept = default;
SoftwareRasterizer& SoftwareRasterizer::operator=(SoftwareRasterizer&&) noexcept = default;

bool SoftwareRasterizer::HoldsUnderlay() const {
    return _underlay && _underlay->pixels;
}

void SoftwareRasterizer::RenderOverUnderlay(const DrawList& list, Texture& target, Color32 clear, std::size_t veil) {
    const int width = target.Width(), height = target.Height();
    const PixelRect whole{0, 0, width, height};
    Underlay& under = *_underlay;
    FrameSignature now;
    FrameSignature::Compute(list, clear, now);
    now.digests.resize(veil);
    now.bounds.resize(veil);
    if (!under.pixels || under.pixels->Width() != width || under.pixels->Height() != height) {
        under.pixels = Texture::Create(width, height, "underlay");
        under.drawn.Reset();
    }
    // The picture under the veil is drawn again where its items changed.
    for (const PixelRect& rect : FrameDamage(under.drawn, now)) {
        const PixelRect r = ScaleRect(rect, list.ScreenWidth(), list.ScreenHeight(), width, height);
        if (!r.Empty()) DrawBands(list, *under.pixels, r, clear, 0, veil);
    }
    under.drawn = std::move(now);
    // Each row of the target starts as the picture's, copied as the band reaches it.
    DrawBands(list, target, whole, std::nullopt, veil, list.Items().size(),
              clear.a == 255 ? Internal::TargetAlpha::Opaque : Internal::TargetAlpha::Any,
              under.pixels->Pixels().data());
}

void SoftwareRasterizer::Render(const DrawList& list, Texture& target, Color32 clear) {
    Render(list, target, clear, {0, 0, target.Width(), target.Height()});
}

void SoftwareRasterizer::Render(const DrawList& list, Texture& target, Color32 clear, const PixelRect& region) {
    const PixelRect whole{0, 0, target.Width(), target.Height()};
    const PixelRect r = region.Intersect(whole);
    if (r.Empty()) return;
    const std::size_t veil = VeilStart(list);
    if (veil == 0) {
        _underlay.reset();
    } else if (r == whole) {
        // A veil that changes (a fade) changes every pixel, though little under it moves: from
        // the second whole render under a veil on, the picture under it is kept and only the
        // veil and what lies over it are drawn over a copy of it.
        if (_underlay) {
            RenderOverUnderlay(list, target, clear, veil);
            return;
        }
        _underlay = std::make_unique<Underlay>();
    }
    DrawBands(list, target, r, clear, 0, list.Items().size());
}

void SoftwareRasterizer::Draw(const DrawList& list, Texture& target) {
    Draw(list, target, {0, 0, target.Width(), target.Height()});
}

void SoftwareRasterizer::Draw(const DrawList& list, Texture& target, const PixelRect& region) {
    const PixelRect r = region.Intersect({0, 0, target.Width(), target.Height()});
    if (r.Empty()) return;
    DrawBands(list, target, r, std::nullopt, 0, list.Items().size());
}

}  // namespace Engine
