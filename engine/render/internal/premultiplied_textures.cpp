#include "engine/render/internal/premultiplied_textures.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/render/internal/raster_rows.h"

namespace Engine::Internal {

namespace {

using Copy = std::shared_ptr<const std::vector<std::uint8_t>>;

struct Entry {
    std::weak_ptr<const Texture> texture;  // expired: the address may be another texture's now
    std::uint64_t revision = 0;
    Copy copy;  // null: the texture's pixels premultiply to themselves
};

struct Cache {
    std::mutex mutex;
    std::unordered_map<const Texture*, Entry> entries;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The premultiplied copy of `texture`'s pixels; null when it would equal them (unless
// `always`).
Copy Premultiply(const Texture& texture, bool always) {
    const auto pixels = texture.Pixels();
    std::size_t first = 0;
    if (!always) {
        // Only a texel below full alpha with some colour changes.
        while (first < pixels.size()) {
            const std::uint32_t a = pixels[first + 3];
            if (a != 255 &&
                (MulDiv255(a, pixels[first]) != pixels[first] || MulDiv255(a, pixels[first + 1]) != pixels[first + 1] ||
                 MulDiv255(a, pixels[first + 2]) != pixels[first + 2]))
                break;
            first += 4;
        }
        if (first == pixels.size()) return nullptr;
    }
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(pixels.begin(), pixels.end());
    for (std::size_t i = first; i < pixels.size(); i += 4) {
        const std::uint32_t a = pixels[i + 3];
        if (a == 255) continue;
        for (std::size_t c = 0; c < 3; ++c) (*bytes)[i + c] = static_cast<std::uint8_t>(MulDiv255(a, pixels[i + c]));
    }
    return bytes;
}

TexelBytes BytesOf(const Copy& copy, const std::shared_ptr<const Texture>& texture) {
    if (copy) return {copy, copy->data()};
    return {texture, texture->Pixels().data()};
}

}  // namespace

TexelBytes PremultipliedTexels(const std::shared_ptr<const Texture>& texture, bool ownCopy) {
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
            return BytesOf(found->second.copy, texture);
    }
    Copy copy = Premultiply(*texture, ownCopy);
    // The rasteriser samples the copy alone: a picture decoded from PNG gives its own pixels
    // back until something else reads them.
    if (copy && !ownCopy) texture->ReleasePixels();
    std::lock_guard lock(cache.mutex);
    // The copies of textures that went (a scene's pictures after the scene) go with them.
    std::erase_if(cache.entries, [](const auto& e) { return e.second.texture.expired(); });
    cache.entries[texture.get()] = {texture, revision, copy};
    return BytesOf(copy, texture);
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
