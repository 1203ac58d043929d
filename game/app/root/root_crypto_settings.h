#pragma once
// The enciphered stores' default key salt, read from the packaged crypto
// settings ({"default_salt": "<Base64>"}) and handed to the crypto module
// before any store opens.

#include <filesystem>
#include <string>

namespace Harrowdeck::App {

struct RootCryptoSettings {
    static constexpr std::size_t MinimumSaltBytes = 8;
    // The file holds one short member; anything longer is not this file.
    static constexpr std::size_t MaxFileBytes = 1u << 20;

    // Sets the default salt from `file`; false, with the reason naming the
    // file in `error`, when the file is missing or damaged (no salt is set).
    static bool Apply(const std::filesystem::path& file, std::string& error);
};

}  // namespace Harrowdeck::App
