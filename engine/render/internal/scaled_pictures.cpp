#include "engine/render/internal/scaled_pictures.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace Engine::Internal {

namespace {

// Drawings a picture (or a first sighting of one) is kept without being drawn:
// a few seconds of frames, or of a dragged card's redrawn rectangles.
constexpr std::uint64_t KeepDrawings = 240;
// How often the cache looks for pictures to let go.
constexpr std::uint64_t SweepEvery = 32;
// The bytes all kept pictures take at most; a picture larger than half of it
// is never kept.
constexpr std::size_t BudgetBytes = std::size_t{32} << 20;
// First sightings kept at most (a screen of many quads drawn at a new scale
// every frame, as particles are, stays cheap).
constexpr std::size_t MaxSightings = 4096;

struct KeyHash {
    std::size_t operator()(const ScaledKey& k) const {
        std::uint64_t h = k.revision * 0x9E3779B97F4A7C15ull;
        for (const std::uint64_t v : {static_cast<std::uint64_t>(k.x0), static_cast<std::uint64_t>(k.dx),
                                      static_cast<std::uint64_t>(k.y0), static_cast<std::uint64_t>(k.dy),
                                      static_cast<std::uint64_t>(k.cols) << 32 | static_cast<std::uint32_t>(k.rows),
                                      static_cast<std::uint64_t>(k.bilinear)})
            h = (h ^ v) * 0x100000001B3ull + (h >> 29);
        return static_cast<std::size_t>(h);
    }
};

struct Entry {
    std::weak_ptr<const Texture> texture;
    std::shared_ptr<ScaledPicture> picture;
    std::uint64_t lastUsed = 0;
};

struct Cache {
    std::mutex mutex;
    std::uint64_t drawing = 0;
    std::size_t bytes = 0;
    std::unordered_map<ScaledKey, Entry, KeyHash> pictures;
    std::unordered_map<ScaledKey, std::uint64_t, KeyHash> sightings;  // the drawing that first drew a key

    // Drops what went stale: pictures of textures gone or changed since, and
    // pictures and sightings not drawn for KeepDrawings.
    void Sweep() {
        const std::uint64_t oldest = drawing > KeepDrawings ? drawing - KeepDrawings : 0;
        std::erase_if(pictures, [&](const auto& e) {
            const auto texture = e.second.texture.lock();
            const bool stale = !texture || texture->Revision() != e.first.revision || e.second.lastUsed < oldest;
            if (stale) bytes -= e.second.picture->Bytes();
            return stale;
        });
        std::erase_if(sightings, [&](const auto& s) { return s.second < oldest; });
    }

    // Makes room for `need` more bytes by dropping the pictures drawn least
    // lately, none of this drawing's; false when that is not enough.
    bool MakeRoom(std::size_t need) {
        while (bytes + need > BudgetBytes) {
            auto lru = pictures.end();
            for (auto it = pictures.begin(); it != pictures.end(); ++it)
                if (it->second.lastUsed < drawing &&
                    (lru == pictures.end() || it->second.lastUsed < lru->second.lastUsed))
                    lru = it;
            if (lru == pictures.end()) return false;
            bytes -= lru->second.picture->Bytes();
            pictures.erase(lru);
        }
        return true;
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

ScaledPicture::ScaledPicture(int cols, int rows)
    : _cols(cols),
      _rows(rows),
      _bytes(std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(cols) * rows * 4)),
      _runs(static_cast<std::size_t>(rows)),
      _state(std::make_unique<std::atomic<std::uint8_t>[]>(static_cast<std::size_t>(rows))) {}

const std::uint8_t* ScaledPicture::Row(int j) const {
    if (_state[static_cast<std::size_t>(j)].load(std::memory_order_acquire) != Done) return nullptr;
    return _bytes.get() + static_cast<std::size_t>(j) * _cols * 4;
}

std::uint8_t* ScaledPicture::Claim(int j) {
    std::uint8_t expected = Empty;
    if (!_state[static_cast<std::size_t>(j)].compare_exchange_strong(expected, Filling, std::memory_order_acquire))
        return nullptr;
    return _bytes.get() + static_cast<std::size_t>(j) * _cols * 4;
}

ScaledPicture::Run ScaledPicture::Filled(int j) {
    const std::uint8_t* row = _bytes.get() + static_cast<std::size_t>(j) * _cols * 4;
    Run best, run;
    for (int k = 0; k < _cols; ++k) {
        if (row[static_cast<std::size_t>(k) * 4 + 3] != 255) {
            run = {k + 1, k + 1};
            continue;
        }
        run.hi = k + 1;
        if (run.hi - run.lo > best.hi - best.lo) best = run;
    }
    _runs[static_cast<std::size_t>(j)] = best;
    _state[static_cast<std::size_t>(j)].store(Done, std::memory_order_release);
    _filledRows.fetch_add(1, std::memory_order_acq_rel);
    return best;
}

void BeginScaledDrawing() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    ++cache.drawing;
    if (cache.drawing % SweepEvery == 0) cache.Sweep();
}

std::shared_ptr<ScaledPicture> FindScaled(const std::shared_ptr<const Texture>& texture, const ScaledKey& key) {
    const std::size_t bytes = static_cast<std::size_t>(key.cols) * key.rows * 4;
    if (!texture || key.cols <= 0 || key.rows <= 0 || bytes > BudgetBytes / 2) return nullptr;
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    if (const auto found = cache.pictures.find(key); found != cache.pictures.end()) {
        found->second.lastUsed = cache.drawing;
        return found->second.picture;
    }
    const auto seen = cache.sightings.find(key);
    if (seen == cache.sightings.end()) {
        if (cache.sightings.size() >= MaxSightings)
            std::erase_if(cache.sightings, [&](const auto& s) { return s.second + 1 < cache.drawing; });
        if (cache.sightings.size() < MaxSightings) cache.sightings.emplace(key, cache.drawing);
        return nullptr;
    }
    // Drawn so in this drawing only (by another band): not yet a picture that stays.
    if (seen->second == cache.drawing) return nullptr;
    cache.sightings.erase(seen);
    if (!cache.MakeRoom(bytes)) return nullptr;
    auto picture = std::make_shared<ScaledPicture>(key.cols, key.rows);
    cache.bytes += bytes;
    cache.pictures.emplace(key, Entry{texture, picture, cache.drawing});
    return picture;
}

std::size_t ScaledPictureBytes() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.bytes;
}

}  // namespace Engine::Internal
