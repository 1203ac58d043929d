#pragma once
// TexelSource: the premultiplied bytes of one texture of a draw list, shared
// by the bands that draw it, and what those bands needed of it.
//
// A picture drawn scaled the same way frame after frame is drawn from its kept
// scaled picture (scaled_pictures.h) and never sampled: its own pixels can go
// while that lasts. The bytes of such a picture are fetched by the first band
// that samples it (a new scale, a row not kept yet), not up front, so a frame
// drawn from the kept picture alone does not decode the pixels again.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/render/internal/premultiplied_textures.h"
#include "engine/render/texture.h"

namespace Engine::Internal {

class TexelSource {
public:
    // `texture` as PremultipliedTexels takes it (`ownCopy`): fetched now,
    // unless that would decode pixels the texture gave back (then by the
    // first call of Bytes).
    TexelSource(std::shared_ptr<const Texture> texture, bool ownCopy);
    TexelSource(const TexelSource&) = delete;
    TexelSource& operator=(const TexelSource&) = delete;

    [[nodiscard]] const std::shared_ptr<const Texture>& Source() const { return _texture; }
    // The premultiplied bytes, for a band that samples them. Safe to call
    // from several threads.
    [[nodiscard]] const std::uint8_t* Bytes();
    // Whether the bytes Bytes() gave are straight pixels, each row to be
    // premultiplied as it is read (SampledTexels::straight).
    [[nodiscard]] bool Straight() const { return _bytes.straight; }
    // A band drew the texture from a kept scaled picture without sampling it;
    // `complete` when every row of that picture is filled.
    void DrewFromKeptPicture(bool complete);
    // Something reads the texture's own pixels (the exact path, a mask).
    void ReadsPixels() { _readsPixels.store(true, std::memory_order_relaxed); }
    // Whether the texture was drawn and every drawing came from complete kept
    // pictures: nothing of this list read its texels or its pixels.
    [[nodiscard]] bool DrawnFromKeptPicturesAlone() const;

private:
    void Fetch();

    std::shared_ptr<const Texture> _texture;
    bool _ownCopy;
    std::once_flag _fetched;
    SampledTexels _bytes;
    std::atomic<bool> _sampled{false}, _readsPixels{false}, _kept{false}, _partlyKept{false};
};

}  // namespace Engine::Internal
