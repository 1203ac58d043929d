/*
 * Holds RGBA pixels that may be missing for a while, either because a drawing was put off or
 * because they were released and can be decoded again from the kept PNG bytes. Code that reads or
 * changes existing pixels first calls Settle, which runs the pending drawing and then reloads.
 * Writers end with MarkChanged, which drops the PNG bytes and takes a new revision. The resident
 * flag is stored with release order after the pixels are ready, so a thread that sees it set also
 * sees the pixels.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "engine/render/internal/decoded_pixels.h"
#include "engine/render/internal/png_codec.h"

namespace Engine {

namespace {
// A texture at this limit takes 16384 × 16384 × 4 bytes, which is 1 GiB.
constexpr int MaxSide = 16384;

// Atomic, so textures made on several threads at once still get different numbers. The first one
// is 1.
std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// Taken while released pixels are decoded again (rasteriser lanes may read
// one texture at once).
std::mutex& ReloadMutex() {
    // One mutex serves all textures, so reloads of different textures also wait for each other.
    static std::mutex mutex;
    return mutex;
}

// Set on this thread while TakeDecodedPixels releases a texture's pixels: the
// buffer goes there instead of being freed.
thread_local std::vector<std::uint8_t>* pixelsTaker = nullptr;
}  // namespace

namespace Internal {
// Borrows ReleasePixels' own checks: when it refuses, the result is an empty vector. Otherwise the
// buffer is moved out without a copy, and the texture decodes its pixels again when next read.
std::vector<std::uint8_t> TakeDecodedPixels(const Texture& texture) {
    std::vector<std::uint8_t> taken;
    pixelsTaker = &taken;
    (void)texture.ReleasePixels();
    pixelsTaker = nullptr;
    return taken;
}
}  // namespace Internal

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        throw std::invalid_argument("texture size must be between 1 and 16384 on each side");
    return std::make_shared<Texture>(width, height, std::move(name));
}

Texture::Texture(int width, int height, std::string name)
    : _width(width),
      _height(height),
      _name(std::move(name)),
      _revision(NextRevision()),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

// Dropping the PNG bytes means ReleasePixels refuses from now on, since decoding them would bring
// back the old picture.
void Texture::MarkChanged() {
    _encoded.reset();
    _revision = NextRevision();
}

void Texture::DeferDrawing(std::function<void(Texture&)> draw) {
    // The drawing draws over the pixels there are (drawing still pending is replaced).
    if (!PixelsResident()) Reload();
    // Released pixels had to be reloaded before this point: MarkChanged drops the PNG bytes they
    // are decoded from.
    _deferred = std::move(draw);
    MarkChanged();
}

bool Texture::ReleasePixels() const {
    // HD_KEEP_TEXTURE_PIXELS=1 keeps every picture's pixels, to compare memory figures.
    static const bool keep = [] {
        // Read once, at the first call; changing the variable later has no effect.
        const char* value = std::getenv("HD_KEEP_TEXTURE_PIXELS");
        return value && std::strcmp(value, "1") == 0;
    }();
    if (keep || !_encoded || _deferred || !PixelsResident()) return false;
    if (pixelsTaker) {
        pixelsTaker->swap(_pixels);
    } else {
        // Swapping with an empty vector gives the memory back, whereas clear() would keep the
        // capacity.
        std::vector<std::uint8_t>().swap(_pixels);
    }
    _resident.store(false, std::memory_order_release);
    return true;
}

void Texture::Reload() const {
    std::lock_guard lock(ReloadMutex());
    // Another thread may have finished the reload while this one waited for the lock. A relaxed
    // load is enough, as the mutex already orders the two.
    if (_resident.load(std::memory_order_relaxed)) return;
    Internal::DecodedImage image;
    std::string why;
    // The bytes decoded once already; they decode the same again.
    if (_encoded && Internal::DecodePng(*_encoded, image, why) && image.width == _width && image.height == _height) {
        _pixels = std::move(image.rgba);
    } else {
        // Should decoding fail, the buffer still gets its full size, fully transparent, so pixel
        // indexes stay in range.
        _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0);
    }
    _resident.store(true, std::memory_order_release);
}

void Texture::RunDeferred() const {
    // Taken out first: the drawing reads and writes these pixels itself.
    auto draw = std::move(_deferred);
    // A moved-from function has no guaranteed state. It must be empty before `draw` runs, or the
    // drawing's own reads and writes would start it again through Settle.
    _deferred = nullptr;
    // The texture is never made const (Create makes it), only lent out as such; the
    // drawing carries out the change already counted when it was deferred.
    auto& self = const_cast<Texture&>(*this);
    const std::uint64_t revision = _revision;
    draw(self);
    // The setters used by the drawing take new revisions; restoring the old one keeps the texture
    // from counting as changed a second time.
    self._revision = revision;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path, std::string& error) {
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    if (!Internal::ReadFileBytes(path, *bytes)) {
        error = path + ": cannot read the file";
        return nullptr;
    }
    return Decoded(std::move(bytes), path, error);
}

std::shared_ptr<Texture> Texture::DecodePng(std::span<const std::uint8_t> bytes, const std::string& name,
                                            std::string& error) {
    // Copies the bytes, since the texture keeps them for later reloads and the caller's buffer may
    // be gone by then.
    return Decoded(std::make_shared<std::vector<std::uint8_t>>(bytes.begin(), bytes.end()), name, error);
}

std::shared_ptr<Texture> Texture::Decoded(std::shared_ptr<std::vector<std::uint8_t>> bytes, const std::string& name,
                                          std::string& error) {
    Internal::DecodedImage image;
    std::string why;
    // Decoding happens at once, so damaged bytes are reported here and not at some later read.
    if (!Internal::DecodePng(*bytes, image, why)) {
        error = name + ": not a readable PNG image (" + why + ")";
        return nullptr;
    }
    if (image.width <= 0 || image.height <= 0 || image.width > MaxSide || image.height > MaxSide) {
        error = name + ": PNG image size out of range";
        return nullptr;
    }
    // Create would refuse a size of 0. Starting empty avoids allocating a buffer that the decoded
    // one replaces straight away.
    auto texture = std::make_shared<Texture>(0, 0, name);
    texture->_width = image.width;
    texture->_height = image.height;
    texture->_pixels = std::move(image.rgba);
    bytes->shrink_to_fit();
    texture->_encoded = std::move(bytes);
    return texture;
}

Color32 Texture::GetPixel(int x, int y) const {
    Settle();
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    // Four bytes per pixel, row after row: in a texture 4 wide, (1, 2) starts at byte (2 × 4 + 1)
    // × 4 = 36.
    const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    // Pending drawing has to run before the write, or it would later draw over this pixel.
    Settle();
    std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    MarkChanged();
}

void Texture::Fill(Color32 c) {
    _deferred = nullptr;  // every pixel is overwritten
    if (!PixelsResident()) {
        // Only the size matters here, so released pixels are not decoded just to be overwritten.
        _pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
        _resident.store(true, std::memory_order_release);
    }
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = c.r;
        _pixels[i + 1] = c.g;
        _pixels[i + 2] = c.b;
        _pixels[i + 3] = c.a;
    }
    MarkChanged();
}

// Copies pixels as they are, alpha included, without blending. A source 4 wide placed at x = -1
// gives x0 = 0 and x1 = 3, so its columns 1 to 3 land in columns 0 to 2. With no overlap nothing
// is settled and the revision stays.
void Texture::Blit(const Texture& source, int x, int y) {
    const int x0 = std::max(0, x);
    const int y0 = std::max(0, y);
    const int x1 = std::min(_width, x + source._width);
    const int y1 = std::min(_height, y + source._height);
    if (x0 >= x1 || y0 >= y1) return;
    Settle();
    source.Settle();
    for (int row = y0; row < y1; ++row) {
        const std::uint8_t* from = &source._pixels[(static_cast<std::size_t>(row - y) * source._width + (x0 - x)) * 4];
        std::uint8_t* to = &_pixels[(static_cast<std::size_t>(row) * _width + x0) * 4];
        std::memcpy(to, from, static_cast<std::size_t>(x1 - x0) * 4);
    }
    MarkChanged();
}

// Encodes the current pixels afresh, even when the original PNG bytes are still kept.
std::vector<std::uint8_t> Texture::EncodePng() const {
    Settle();
    return Internal::EncodePng(_pixels, _width, _height);
}

bool Texture::WritePng(const std::string& path, std::string& error) const {
    if (!Internal::WriteFileBytes(path, EncodePng())) {
        error = path + ": cannot write the PNG file";
        return false;
    }
    return true;
}

}  // namespace Engine
