#pragma once
// Award art as the CDN serves it, for tests: a PNG of one colour, asset
// bundles holding named assets, and the CRC-32 the catalog lists for them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/texture.h"
#include "sdk/net/qfr/qfr_package_writer.h"
#include "sdk/persistence/crypto/crc_calculator.h"

namespace Quillfern::Awards::Testing {

inline std::string Png(int width, int height) {
    auto texture = Engine::Texture::Create(width, height);
    texture->Fill(Engine::Color32{200, 150, 40, 255});
    const auto bytes = texture->EncodePng();
    return {bytes.begin(), bytes.end()};
}

// A bundle holding the given named assets.
inline std::string Bundle(const std::vector<std::pair<std::string, std::string>>& assets) {
    QFR::QfrPackageWriter writer;
    for (const auto& [name, bytes] : assets) writer.AddResource(name, {bytes.begin(), bytes.end()});
    const auto bytes = writer.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED).Value();
    return {bytes.begin(), bytes.end()};
}

inline std::uint32_t Crc(const std::string& bytes) {
    return Crc::CrcCalculator::GetCrc(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace Quillfern::Awards::Testing
