#pragma once
// An asset bundle: a QFR package of named assets, loaded from a file or from
// bytes in memory. A failed load gives no bundle.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/net/qfr/qfr_package_parser.h"

namespace Quillfern::QFCS {

class AssetBundle {
public:
    [[nodiscard]] static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    [[nodiscard]] static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes);

    // The bytes of a named asset; nullopt when absent or after Unload.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> GetAsset(const std::string& name);
    // The name hashes of the bundle's assets in package order; empty after Unload.
    [[nodiscard]] std::vector<std::uint32_t> GetAllAssetHashes() const;
    // The bytes of the asset with that name hash; nullopt as GetAsset.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> GetAsset(std::uint32_t nameHash);
    // Releases the package; assets already taken stay valid.
    void Unload();
    [[nodiscard]] bool IsLoaded() const { return _parser != nullptr; }

private:
    std::unique_ptr<QFR::QFRPackageParser> _parser;
};

}  // namespace Quillfern::QFCS
