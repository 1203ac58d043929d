/*
 * Turns the packaged settings file into the crypto module's default salt. The file is read under a
 * size limit, parsed, decoded and measured, and the salt is replaced only after all of these
 * succeed, so a failure leaves the earlier one in place.
 */
#include "game/app/root/root_crypto_settings.h"

#include <nlohmann/json.hpp>

#include "engine/platform/file_system.h"
#include "sdk/persistence/crypto/base64.h"
#include "sdk/persistence/crypto/crypto_provider_base.h"

namespace Harrowdeck::App {

bool RootCryptoSettings::Apply(const std::filesystem::path& file, std::string& error) {
    const auto fail = [&](const std::string& why) {
        error = file.string() + ": " + why;
        return false;
    };
    std::string text;
    const auto read = Engine::FileSystem::ReadAllText(file.string(), text, MaxFileBytes);
    if (!read.Ok()) return fail("cannot be read: " + read.ErrorMessage());
    // With exceptions turned off, bad syntax yields a discarded value, which the next line reports
    // like any other failure.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    const auto it = json.find("default_salt");
    if (it == json.end() || !it->is_string()) return fail("\"default_salt\" must be a Base64 text");
    std::vector<std::uint8_t> salt;
    try {
        salt = Quillfern::Crypto::Base64::Decode(it->get<std::string>());
    } catch (const Quillfern::Crypto::Base64::FormatException&) {
        return fail("\"default_salt\" is not Base64");
    }
    // Decoded bytes are counted, not characters: "AAEC" has four characters but gives three bytes,
    // so it is refused.
    if (salt.size() < MinimumSaltBytes)
        return fail("\"default_salt\" holds fewer than " + std::to_string(MinimumSaltBytes) + " bytes");
    Quillfern::Crypto::CryptoSettings::SetDefaultSalt(std::move(salt));
    error.clear();
    return true;
}

}  // namespace Harrowdeck::App
