#pragma once
// Pictures kept at the size they are drawn at. A texture drawn scaled (or at
// a fraction of a pixel) costs a bilinear sample a pixel; drawn the same way
// frame after frame (card faces, backgrounds, panels), those samples are the
// same every frame. The cache keeps them: the premultiplied samples of one
// texture revision at one set of sampling steps, a row per target row, before
// tint and mask, so that a rectangle drawn again copies or blends them
// straight. A picture is kept from the second frame it is drawn the same way
// (one drawn at a new scale every frame, as in a zoom, is never copied), its
// rows are filled by whichever band draws them first, and pictures that were
// not drawn for a while, or of a texture that changed or went, are let go.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace Engine::Internal {

// What the samples of a drawn rectangle depend on: the texture's revision
// (unique across textures), its filter, and the sampling steps of both axes
// (the texel position of the first pixel and the step a pixel, 32 fraction
// bits) over the rectangle's pixels inside the target.
struct ScaledKey {
    std::uint64_t revision = 0;
    bool bilinear = true;
    std::int64_t x0 = 0, dx = 0, y0 = 0, dy = 0;
    int cols = 0, rows = 0;
    friend bool operator==(const ScaledKey&, const ScaledKey&) = default;
};

// One kept picture: cols × rows premultiplied pixels, each row filled once.
class ScaledPicture {
public:
    ScaledPicture(int cols, int rows);

    [[nodiscard]] int Cols() const { return _cols; }
    [[nodiscard]] int Rows() const { return _rows; }
    [[nodiscard]] std::size_t Bytes() const { return static_cast<std::size_t>(_cols) * _rows * 4; }

    // Row `j` when it is filled, else null.
    [[nodiscard]] const std::uint8_t* Row(int j) const;
    // The longest run of opaque pixels of filled row `j`: [lo, hi).
    struct Run {
        int lo = 0, hi = 0;
    };
    [[nodiscard]] Run OpaqueRun(int j) const { return _runs[static_cast<std::size_t>(j)]; }
    // Row `j` to fill, for the one caller that claims it first; null when it
    // is filled or being filled (the caller then samples on its own).
    [[nodiscard]] std::uint8_t* Claim(int j);
    // Ends the fill of claimed row `j`; returns its opaque run.
    Run Filled(int j);
    // Whether every row is filled: drawing it needs no texel of its texture.
    [[nodiscard]] bool Complete() const { return _filledRows.load(std::memory_order_acquire) == _rows; }

private:
    enum : std::uint8_t { Empty, Filling, Done };
    int _cols, _rows;
    std::unique_ptr<std::uint8_t[]> _bytes;
    std::vector<Run> _runs;
    std::unique_ptr<std::atomic<std::uint8_t>[]> _state;
    std::atomic<int> _filledRows{0};
};

// Starts one drawing of a list (a frame or a region of it): pictures are
// kept from the second drawing that draws them the same way, and dropped
// after many drawings without them.
void BeginScaledDrawing();

// The kept picture for `key`, or null when there is none yet (the first
// drawing that draws it so, or a picture too large to keep). Safe to call
// from several threads.
[[nodiscard]] std::shared_ptr<ScaledPicture> FindScaled(const std::shared_ptr<const Texture>& texture,
                                                        const ScaledKey& key);

// The bytes of all kept pictures.
[[nodiscard]] std::size_t ScaledPictureBytes();

}  // namespace Engine::Internal
