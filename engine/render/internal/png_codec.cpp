/*
 * Converts between PNG bytes and packed 8-bit RGBA rows through libpng's simplified png_image
 * calls, and moves whole files to and from memory. Decoding checks the signature, then the
 * header's size, and only then allocates pixels. A failed encode gives an empty vector, which
 * WriteFileBytes refuses.
 */
#include "engine/render/internal/png_codec.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <string>

#include "engine/platform/file_system.h"

namespace Engine::Internal {

bool DecodePng(std::span<const std::uint8_t> bytes, DecodedImage& out, std::string& why) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        why = "no PNG signature";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        why = image.message;
        png_image_free(&image);
        return false;
    }
    // Set after the header is read and before PNG_IMAGE_SIZE, which depends on it: at 4 bytes a
    // pixel, 3x2 takes 24.
    image.format = PNG_FORMAT_RGBA;
    if (image.width == 0 || image.height == 0 || image.width > MaxDecodedSide || image.height > MaxDecodedSide) {
        why = "image size " + std::to_string(image.width) + "x" + std::to_string(image.height) + " out of range";
        png_image_free(&image);
        return false;
    }
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        why = image.message;
        png_image_free(&image);
        return false;
    }
    // `out` is written only from here on, so a failed decode leaves it as it was.
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(rgba);
    return true;
}

std::vector<std::uint8_t> EncodePng(std::span<const std::uint8_t> rgba, int width, int height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this only finds the encoded size. Row stride 0 means packed rows: `rgba`
    // must hold width * height * 4 bytes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out) {
    return static_cast<bool>(FileSystem::ReadAllBytes(path, out));
}

bool WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    // Checked before opening, because trunc would already have emptied an existing file.
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing first lets errors in writing buffered bytes reach the result.
    return static_cast<bool>(file.flush());
}

}  // namespace Engine::Internal
