#pragma once
// Texture: an RGBA8 image in memory, rows from the top (row 0 is the top
// edge, as image files store them), alpha straight. Sprites cut rectangles out
// of it; the rasteriser samples it; render targets and screenshots are
// textures too. A texture made in memory starts fully transparent.
//
// Every change of the pixels through the setters gives the texture a new
// Revision(), so a window backend that keeps a GPU copy knows when to upload it
// again and a frame that shows it counts as changed. Revisions are unique
// across all textures: a texture made where a freed one lived never takes its
// revision.
//
// A texture can be drawn later (DeferDrawing): a camera renders into its
// target only when something reads the target's pixels.
//
// A texture decoded from PNG bytes keeps those bytes (a fraction of the
// pixels' size) while its pixels are what they decoded to. Such a texture can
// give its pixels back (ReleasePixels) once a copy lives elsewhere, as a GPU
// backend's upload does; the next read or write decodes them again, the same
// bytes with the same revision. Writing the pixels drops the PNG bytes: the
// texture then keeps its pixels for good.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/color.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    // A transparent width×height texture. Throws std::invalid_argument for a
    // size that is not positive or larger than 16384 on a side.
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    // Decodes a PNG file (any colour type, converted to RGBA8). Null with
    // `error` naming the file and the fault when it is missing or damaged, or
    // when its picture is larger than 4096 on a side (more than any screen
    // shows; refused before its pixels are decoded).
    static std::shared_ptr<Texture> LoadPng(const std::string& path, std::string& error);
    // The same for PNG bytes in memory; `name` is used in the error text.
    static std::shared_ptr<Texture> DecodePng(std::span<const std::uint8_t> bytes, const std::string& name,
                                              std::string& error);

    Texture(int width, int height, std::string name);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] FilterMode Filter() const { return _filter; }
    void SetFilter(FilterMode filter) { _filter = filter; }
    [[nodiscard]] std::uint64_t Revision() const { return _revision; }

    // Puts drawing off until the pixels are next read or written: `draw` fills
    // this texture then (it may write its pixels freely; the revision stays
    // the one given now). A later call replaces drawing still pending.
    void DeferDrawing(std::function<void(Texture&)> draw);
    [[nodiscard]] bool HasDeferredDrawing() const { return static_cast<bool>(_deferred); }

    // Pixel (x, y) with y from the top; outside the texture reads transparent.
    [[nodiscard]] Color32 GetPixel(int x, int y) const;
    // Ignored outside the texture.
    void SetPixel(int x, int y, Color32 c);
    void Fill(Color32 c);
    // RGBA bytes, row after row from the top; Width()*Height()*4 bytes.
    [[nodiscard]] std::span<const std::uint8_t> Pixels() const {
        Settle();
        return _pixels;
    }
    // Writable bytes; call MarkChanged() after writing through them.
    [[nodiscard]] std::span<std::uint8_t> MutablePixels() {
        Settle();
        _encoded.reset();
        return _pixels;
    }
    void MarkChanged();
    // Copies `source` into this texture with its top-left at (x, y), clipped.
    void Blit(const Texture& source, int x, int y);

    // Encodes as PNG (RGBA, 8 bits). False with `error` naming the file when
    // it cannot be written.
    bool WritePng(const std::string& path, std::string& error) const;
    [[nodiscard]] std::vector<std::uint8_t> EncodePng() const;

    // Frees the pixels of a texture that still equals the PNG bytes it was
    // decoded from; they are decoded again when next read. False (nothing
    // freed) for any other texture, or when they are freed already. Not while
    // another thread reads the pixels.
    bool ReleasePixels() const;
    // Whether the pixels are in memory now (false only after ReleasePixels).
    [[nodiscard]] bool PixelsResident() const { return _resident.load(std::memory_order_acquire); }
    // Whether ReleasePixels can free them: decoded from PNG and never written since.
    [[nodiscard]] bool CanReleasePixels() const { return _encoded != nullptr; }

private:
    // Decodes `bytes` (kept by the texture for ReleasePixels).
    static std::shared_ptr<Texture> Decoded(std::shared_ptr<std::vector<std::uint8_t>> bytes, const std::string& name,
                                            std::string& error);
    // Runs deferred drawing, if any, and brings released pixels back.
    void Settle() const {
        if (_deferred) RunDeferred();
        if (!_resident.load(std::memory_order_acquire)) Reload();
    }
    void RunDeferred() const;
    void Reload() const;

    int _width;
    int _height;
    std::string _name;
    FilterMode _filter = FilterMode::Bilinear;
    std::uint64_t _revision;
    mutable std::vector<std::uint8_t> _pixels;
    mutable std::function<void(Texture&)> _deferred;
    // The PNG file's bytes while the pixels are what they decode to.
    std::shared_ptr<const std::vector<std::uint8_t>> _encoded;
    mutable std::atomic<bool> _resident{true};
};

}  // namespace Engine
