#include "engine/render/internal/premultiplied_textures.h"

#include <mutex>
#include <unordered_map>

#include "engine/render/internal/raster_rows.h"

namespace Engine::Internal {

namespace {

struct Entry {
    std::weak_ptr<const Texture> texture;  // expired: the address may be another texture's now
    std::uint64_t revision = 0;
    TexelBytes bytes;
};

struct Cache {
    std::mutex mutex;
    std::unordered_map<const Texture*, Entry> entries;
    std::size_t missesSincePrune = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

TexelBytes Premultiply(const Texture& texture) {
    const auto pixels = texture.Pixels();
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const std::uint32_t a = pixels[i + 3];
        for (std::size_t c = 0; c < 3; ++c) (*bytes)[i + c] = static_cast<std::uint8_t>(MulDiv255(a, pixels[i + c]));
        (*bytes)[i + 3] = static_cast<std::uint8_t>(a);
    }
    return bytes;
}

}  // namespace

TexelBytes PremultipliedTexels(const std::shared_ptr<const Texture>& texture) {
    // Reading the pixels first runs a drawing deferred into the texture (a camera's target),
    // which rasterises and comes back here: the cache is not held while it does.
    (void)texture->Pixels();
    const std::uint64_t revision = texture->Revision();
    Cache& cache = TheCache();
    {
        std::lock_guard lock(cache.mutex);
        const auto found = cache.entries.find(texture.get());
        if (found != cache.entries.end() && found->second.revision == revision &&
            found->second.texture.lock() == texture)
            return found->second.bytes;
    }
    TexelBytes bytes = Premultiply(*texture);
    std::lock_guard lock(cache.mutex);
    // Textures that went leave their copies behind: drop them now and then.
    if (++cache.missesSincePrune >= 64) {
        cache.missesSincePrune = 0;
        std::erase_if(cache.entries, [](const auto& e) { return e.second.texture.expired(); });
    }
    cache.entries[texture.get()] = {texture, revision, bytes};
    return bytes;
}

}  // namespace Engine::Internal
