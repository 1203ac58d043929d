#include "engine/render/internal/texel_source.h"

#include <utility>

namespace Engine::Internal {

TexelSource::TexelSource(std::shared_ptr<const Texture> texture, bool ownCopy)
    : _texture(std::move(texture)), _ownCopy(ownCopy) {
    // Fetched up front whenever that costs no decoding (and always for a texture with drawing
    // deferred into it, which a band must not rasterise).
    if (_ownCopy || _texture->HasDeferredDrawing() || !SampledPixelsReleased(*_texture))
        std::call_once(_fetched, [this] { Fetch(); });
}

void TexelSource::Fetch() {
    _bytes = PremultipliedTexels(_texture, _ownCopy);
}

const std::uint8_t* TexelSource::Bytes() {
    _sampled.store(true, std::memory_order_relaxed);
    std::call_once(_fetched, [this] { Fetch(); });
    return _bytes.bytes.get();
}

void TexelSource::DrewFromKeptPicture(bool complete) {
    (complete ? _kept : _partlyKept).store(true, std::memory_order_relaxed);
}

bool TexelSource::DrawnFromKeptPicturesAlone() const {
    return _kept.load(std::memory_order_relaxed) && !_partlyKept.load(std::memory_order_relaxed) &&
           !_sampled.load(std::memory_order_relaxed) && !_readsPixels.load(std::memory_order_relaxed);
}

}  // namespace Engine::Internal
