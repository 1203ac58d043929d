/*
 * Gives an asset a loader that makes its bytes, from memory or from a file, and runs it at most
 * once, on the first call to Bytes. Text goes through the same cached bytes and copies them into a
 * string.
 */
#include "sdk/services/localization/text_asset.h"

#include "engine/platform/file_system.h"

namespace Quillfern::Localization {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    if (!Engine::FileSystem::ReadAllBytes(path.string(), bytes)) return std::nullopt;
    return bytes;
}

std::shared_ptr<TextAsset> TextAsset::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
    return std::make_shared<TextAsset>(std::move(name), [bytes = std::move(bytes)] { return std::optional(bytes); });
}

std::shared_ptr<TextAsset> TextAsset::FromText(std::string name, const std::string& text) {
    return FromBytes(std::move(name), std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::shared_ptr<TextAsset> TextAsset::FromFile(const std::filesystem::path& path) {
    return std::make_shared<TextAsset>(path.stem().string(), [path] { return ReadFileBytes(path); });
}

const std::optional<std::vector<std::uint8_t>>& TextAsset::Bytes() {
    if (!_loaded) {
        // Set before the load and whatever its result, so a failed read is kept as nullopt and not
        // tried again.
        _loaded = true;
        if (_loader) _bytes = _loader();
    }
    return _bytes;
}

std::optional<std::string> TextAsset::Text() {
    const auto& bytes = Bytes();
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace Quillfern::Localization
