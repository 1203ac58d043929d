#include "engine/render/internal/premultiplied_textures.h"

#include <algorithm>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/internal/decoded_pixels.h"
#include "engine/render/internal/raster_rows.h"

namespace Engine::Internal {

namespace {

using Copy = std::shared_ptr<std::vector<std::uint8_t>>;

struct Entry {
    std::weak_ptr<const Texture> texture;  // expired: the address may be another texture's now
    std::uint64_t revision = 0;
    Copy copy;              // null: sampled from the texture's own pixels
    bool straight = false;  // those pixels are premultiplied as they are read
    int releases = 0;       // ReleaseSampledPixels that freed this revision's pixels
};

// Times a revision's pixels are given back at most: a picture that is sampled again
// and again after it gave them back (drawn at a new scale now and then) keeps them
// rather than being decoded each time.
constexpr int MaxReleases = 4;

struct Cache {
    std::mutex mutex;
    std::unordered_map<const Texture*, Entry> entries;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Whether texel `i` of `pixels` premultiplies to itself.
bool PremultipliesToItself(std::span<const std::uint8_t> pixels, std::size_t i) {
    const std::uint32_t a = pixels[i + 3];
    return a == 255 || (MulDiv255(a, pixels[i]) == pixels[i] && MulDiv255(a, pixels[i + 1]) == pixels[i + 1] &&
                        MulDiv255(a, pixels[i + 2]) == pixels[i + 2]);
}

// Whether texel `i` of `pixels` is white, as a glyph's coverage is: premultiplied, it is its
// alpha in every byte, cheap to make as it is read.
bool White(std::span<const std::uint8_t> pixels, std::size_t i) {
    return pixels[i] == 255 && pixels[i + 1] == 255 && pixels[i + 2] == 255;
}

// Premultiplies the texels of `bytes` from byte `first` on, in place.
void PremultiplyInPlace(std::vector<std::uint8_t>& bytes, std::size_t first) {
    PremultiplyPixels(bytes.data() + first, bytes.data() + first, static_cast<int>((bytes.size() - first) / 4));
}

// How the rasteriser samples a revision of a texture.
struct Made {
    Copy copy;  // null: from the texture's own pixels
    bool straight = false;
};

// The premultiplied copy of `texture`'s pixels; none when they premultiply to themselves or
// are white where they do not (unless `always`, which also leaves the texture its pixels).
Made Premultiply(const Texture& texture, bool always) {
    const auto pixels = texture.Pixels();
    std::size_t first = 0;
    if (!always) {
        // Only a texel below full alpha with some colour changes.
        while (first < pixels.size() && PremultipliesToItself(pixels, first)) first += 4;
        if (first == pixels.size()) return {};
        // A picture decoded from PNG hands its buffer over and is premultiplied in it: the
        // rasteriser samples the copy alone, and the picture decodes its pixels again when
        // something reads them. One buffer of its size, never two.
        auto taken = TakeDecodedPixels(texture);
        if (!taken.empty()) {
            PremultiplyInPlace(taken, first);
            return {std::make_shared<std::vector<std::uint8_t>>(std::move(taken))};
        }
        // A texture made in memory that is white wherever it does not premultiply to itself (a
        // glyph atlas) is sampled from its own pixels, premultiplied as they are read.
        std::size_t i = first;
        while (i < pixels.size() && (White(pixels, i) || PremultipliesToItself(pixels, i))) i += 4;
        if (i == pixels.size()) return {nullptr, true};
    }
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(pixels.begin(), pixels.end());
    PremultiplyInPlace(*bytes, first);
    return {bytes};
}

SampledTexels BytesOf(const Copy& copy, bool straight, const std::shared_ptr<const Texture>& texture) {
    if (copy) return {{copy, copy->data()}};
    return {{texture, texture->Pixels().data()}, straight};
}

}  // namespace

SampledTexels PremultipliedTexels(const std::shared_ptr<const Texture>& texture, bool ownCopy) {
    // Reading the pixels first runs a drawing deferred into the texture (a camera's target),
    // which rasterises and comes back here: the cache is not held while it does. (Only then: a
    // picture whose pixels were freed is not decoded again for a copy already made.)
    if (texture->HasDeferredDrawing()) (void)texture->Pixels();
    const std::uint64_t revision = texture->Revision();
    Cache& cache = TheCache();
    {
        std::lock_guard lock(cache.mutex);
        const auto found = cache.entries.find(texture.get());
        if (found != cache.entries.end() && found->second.revision == revision &&
            found->second.texture.lock() == texture && (found->second.copy || !ownCopy))
            return BytesOf(found->second.copy, found->second.straight, texture);
    }
    Made made = Premultiply(*texture, ownCopy);
    std::lock_guard lock(cache.mutex);
    // The copies of textures that went (a scene's pictures after the scene) go with them.
    std::erase_if(cache.entries, [](const auto& e) { return e.second.texture.expired(); });
    cache.entries[texture.get()] = {texture, revision, made.copy, made.straight};
    return BytesOf(made.copy, made.straight, texture);
}

void PremultipliedRegionChanged(const Texture& texture, std::uint64_t previous, int x, int y, int width, int height) {
    // Reading a texture with drawing deferred into it would rasterise under the cache's lock.
    if (texture.HasDeferredDrawing()) return;
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(texture.Width(), x + width), y1 = std::min(texture.Height(), y + height);
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    const auto found = cache.entries.find(&texture);
    if (found == cache.entries.end()) return;
    Entry& entry = found->second;
    if (entry.revision != previous || entry.texture.lock().get() != &texture) return;
    if (x0 >= x1 || y0 >= y1) {
        entry.revision = texture.Revision();
        return;
    }
    const auto pixels = texture.Pixels();
    const std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * 4;
    auto at = [&](int row, int col) {
        return static_cast<std::size_t>(row) * rowBytes + static_cast<std::size_t>(col) * 4;
    };
    if (!entry.copy) {
        // Sampled from the texture's own pixels: still so while the rectangle premultiplies to
        // itself, or is white where it does not (a glyph written into an atlas).
        bool white = false;
        for (int row = y0; row < y1; ++row)
            for (int col = x0; col < x1; ++col)
                if (!PremultipliesToItself(pixels, at(row, col))) {
                    if (!White(pixels, at(row, col))) return;
                    white = true;
                }
        entry.straight = entry.straight || white;
        entry.revision = texture.Revision();
        return;
    }
    // A frame still rasterising reads the old bytes: it keeps them.
    if (entry.copy.use_count() > 1) entry.copy = std::make_shared<std::vector<std::uint8_t>>(*entry.copy);
    std::vector<std::uint8_t>& bytes = *entry.copy;
    for (int row = y0; row < y1; ++row)
        PremultiplyPixels(pixels.data() + at(row, x0), bytes.data() + at(row, x0), x1 - x0);
    entry.revision = texture.Revision();
}

void PremultipliedGrown(const Texture& source, const std::shared_ptr<const Texture>& grown) {
    if (source.HasDeferredDrawing() || grown->HasDeferredDrawing()) return;
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    const auto found = cache.entries.find(&source);
    if (found == cache.entries.end()) return;
    const Entry& entry = found->second;
    if (entry.revision != source.Revision() || entry.texture.lock().get() != &source) return;
    Copy copy;
    const bool straight = entry.straight;
    if (entry.copy) {
        // Clear texels premultiply to themselves: only the source's rows come across.
        copy = std::make_shared<std::vector<std::uint8_t>>(grown->Pixels().size(), 0);
        const std::size_t fromRow = static_cast<std::size_t>(source.Width()) * 4;
        const std::size_t toRow = static_cast<std::size_t>(grown->Width()) * 4;
        const std::size_t rowBytes = std::min(fromRow, toRow);
        const int rows = std::min(source.Height(), grown->Height());
        for (int row = 0; row < rows; ++row)
            std::copy_n(entry.copy->data() + static_cast<std::size_t>(row) * fromRow, rowBytes,
                        copy->data() + static_cast<std::size_t>(row) * toRow);
    }
    std::erase_if(cache.entries, [](const auto& e) { return e.second.texture.expired(); });
    cache.entries[grown.get()] = {grown, grown->Revision(), std::move(copy), straight};
}

bool SampledPixelsReleased(const Texture& texture) {
    if (texture.PixelsResident()) return false;
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    const auto found = cache.entries.find(&texture);
    return found != cache.entries.end() && found->second.revision == texture.Revision() && !found->second.copy &&
           found->second.texture.lock().get() == &texture;
}

bool ReleaseSampledPixels(const Texture& texture) {
    if (!texture.CanReleasePixels() || !texture.PixelsResident()) return false;
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    const auto found = cache.entries.find(&texture);
    if (found == cache.entries.end()) return false;
    Entry& entry = found->second;
    if (entry.revision != texture.Revision() || entry.copy || entry.releases >= MaxReleases ||
        entry.texture.lock().get() != &texture || !texture.ReleasePixels())
        return false;
    ++entry.releases;
    return true;
}

std::size_t PremultipliedCopyBytes() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    std::size_t bytes = 0;
    for (const auto& [texture, entry] : cache.entries)
        if (entry.copy) bytes += entry.copy->size();
    return bytes;
}

}  // namespace Engine::Internal
