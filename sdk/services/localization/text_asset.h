#pragma once
// TextAsset: a named packaged text or binary asset whose bytes are read on
// first access (from a file or from memory).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillfern::Localization {

class TextAsset {
public:
    using Loader = std::function<std::optional<std::vector<std::uint8_t>>()>;

    TextAsset(std::string name, Loader loader) : _name(std::move(name)), _loader(std::move(loader)) {}
    static std::shared_ptr<TextAsset> FromBytes(std::string name, std::vector<std::uint8_t> bytes);
    static std::shared_ptr<TextAsset> FromText(std::string name, const std::string& text);
    // Named after the file's stem; read when first asked for.
    static std::shared_ptr<TextAsset> FromFile(const std::filesystem::path& path);

    [[nodiscard]] const std::string& Name() const { return _name; }
    // The bytes; nullopt when the asset cannot be read.
    const std::optional<std::vector<std::uint8_t>>& Bytes();
    std::optional<std::string> Text();

private:
    std::string _name;
    Loader _loader;
    bool _loaded = false;
    std::optional<std::vector<std::uint8_t>> _bytes;
};

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

}  // namespace Quillfern::Localization
