#pragma once
// PNG decoding and encoding on libpng, and whole-file reads and writes.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine::Internal {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top
};

// The widest and tallest picture decoded: more than any screen the game runs
// on shows across at full size (a 4K display is 3840 wide), so a downloaded
// picture that claims more (16384 on a side is 1 GiB of RGBA) is refused from
// its header, before its pixels take any memory.
inline constexpr int MaxDecodedSide = 4096;

// False with `why` set for bytes that are not a complete PNG image, or whose
// picture is larger than MaxDecodedSide on a side.
bool DecodePng(std::span<const std::uint8_t> bytes, DecodedImage& out, std::string& why);
// RGBA rows from the top, 8 bits a channel.
std::vector<std::uint8_t> EncodePng(std::span<const std::uint8_t> rgba, int width, int height);

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out);
bool WriteFileBytes(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace Engine::Internal
