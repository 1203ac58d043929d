// Award pictures from the CDN: a bundle's bytes are opened, its assets
// listed and read, and a single asset decoded as a PNG texture; none of it
// may crash, whatever the bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "sdk/net/qfcs/asset_bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bundle = Quillfern::QFCS::AssetBundle::LoadFromMemory(std::vector<std::uint8_t>(data, data + size));
    if (!bundle) return 0;
    for (const std::uint32_t hash : bundle->GetAllAssetHashes()) {
        const auto bytes = bundle->GetAsset(hash);
        if (!bytes) continue;
        std::string error;
        (void)Engine::Texture::DecodePng(std::span<const std::uint8_t>(*bytes), "fuzz", error);
    }
    bundle->Unload();
    return 0;
}
