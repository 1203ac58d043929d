#pragma once
// EventAssetBundle: an asset bundle as the live packages carry it, a QFR
// package of named assets with the manifest resource "bundle_manifest.json"
// that lists every asset's name and type in order:
//
//   {"Assets":[{"Name":"banner_settings","Type":"Text"},{"Name":"Banner","Type":"Template"}]}
//
// Loading checks the package and the manifest first; a bundle that loads
// reads each asset's bytes from the package on demand. The package is
// closed when the bundle is destroyed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/result.h"

namespace Quillfern::QFR {
class QFRPackageParser;
}

namespace Quillfern::Bundles {

class EventAssetBundle {
public:
    static constexpr const char* ManifestName = "bundle_manifest.json";
    static constexpr std::size_t MaxManifestBytes = 1u << 20;

    struct Asset {
        std::string Name;
        std::string Type;
    };

    // The bundle in the file, or the reason it does not load.
    [[nodiscard]] static Quillfern::Core::Result<std::shared_ptr<EventAssetBundle>> LoadFromFile(
        const std::string& path);
    // The bundle in the bytes (a package held in memory), or the reason it does not load.
    [[nodiscard]] static Quillfern::Core::Result<std::shared_ptr<EventAssetBundle>> LoadFromMemory(
        std::vector<std::uint8_t> bytes);
    // The bundle bytes for assets (name, type, bytes), in order (tools and tests).
    [[nodiscard]] static std::vector<std::uint8_t> Build(
        const std::vector<std::pair<Asset, std::vector<std::uint8_t>>>& assets);

    ~EventAssetBundle();

    [[nodiscard]] const std::vector<Asset>& Assets() const { return _assets; }
    [[nodiscard]] bool Contains(const std::string& name) const;
    // The first asset of the type (with the name, when one is given).
    [[nodiscard]] const Asset* Find(const std::string& type, const std::string* name = nullptr) const;
    // The asset's bytes; nothing when the package cannot deliver them.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Bytes(const Asset& asset) const;

private:
    EventAssetBundle() = default;
    // Reads the manifest of an opened package; `where` names it in the reasons.
    static Quillfern::Core::Result<std::shared_ptr<EventAssetBundle>> Open(
        std::unique_ptr<QFR::QFRPackageParser> parser, const std::string& where);
    std::unique_ptr<QFR::QFRPackageParser> _parser;
    std::vector<Asset> _assets;
};

// The asset types a bundle can hand out: each names its type in the
// manifest and makes itself from the asset's bytes (null with an error for
// bytes it cannot use).
template <typename T>
concept BundleAsset = requires(std::vector<std::uint8_t> bytes, std::string& error) {
    { T::BundleAssetType } -> std::convertible_to<std::string_view>;
    { T::FromBundleBytes(std::move(bytes), error) } -> std::same_as<std::shared_ptr<T>>;
};

// A text asset (UTF-8): settings, texts, records in JSON.
struct TextBundleAsset {
    static constexpr std::string_view BundleAssetType = "Text";
    std::string Text;
    static std::shared_ptr<TextBundleAsset> FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error);
};

// An asset used as raw bytes.
struct BytesBundleAsset {
    static constexpr std::string_view BundleAssetType = "Bytes";
    std::vector<std::uint8_t> Bytes;
    static std::shared_ptr<BytesBundleAsset> FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error);
};

}  // namespace Quillfern::Bundles
