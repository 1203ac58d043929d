// Texture containers from outside: reading the header and the data must
// never crash, whatever the bytes.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "sdk/core/pvr/pvr_engine_extensions.h"
#include "sdk/core/pvr/pvr_image.h"

namespace {

struct NullTexture final : Puzzles::ITexture2D {
    void LoadRawTextureData(std::span<const std::uint8_t> data) override { size = data.size(); }
    void SetFilterMode(Puzzles::FilterMode) override {}
    void Apply() override {}
    std::size_t size = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto image = Puzzles::PVRImage::Create(std::vector<std::uint8_t>(data, data + size));
    if (!image.Ok()) return 0;
    (void)image->IsValid();
    (void)image->GetMetaData();
    (void)image->GetTextureData();
    // Copies into a buffer that is sometimes short of the texture, sometimes longer.
    std::vector<std::uint8_t> rgb(size % 2 == 0 ? size / 2 : size + 16);
    (void)image->GetRGBData(rgb);
    NullTexture texture;
    try {
        if (Puzzles::PVREngineExtensions::IsValidTextureFormat(*image))
            (void)Puzzles::PVREngineExtensions::GetTextureFormat(*image);
        Puzzles::PVREngineExtensions::LoadIntoTextureUsingPointer(*image, texture);
    } catch (const std::invalid_argument&) {
        // metadata past the end: reported, not read
    }
    return 0;
}
