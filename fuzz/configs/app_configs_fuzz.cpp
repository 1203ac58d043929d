// The app's packaged settings files read at start-up: the crypto settings
// (the stores' default key salt) and the about window's links. A text that
// is not such a file gives an error naming the file and changes nothing;
// any crash, sanitizer report or escaping exception is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/common/fuzz_input.h"
#include "game/app/root/root_crypto_settings.h"
#include "game/menus/settings/about_links.h"
#include "sdk/persistence/crypto/crypto_provider_base.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto in = HdFuzz::Pick(data, size, 2);
    if (!in) return 0;
    std::string error;
    if (in->Reader == 0) {
        const auto file = HdFuzz::WriteTemp("app_configs", "crypto_settings.json", in->Bytes);
        const auto before = Quillfern::Crypto::CryptoSettings::DefaultSalt();
        const bool applied = Harrowdeck::App::RootCryptoSettings::Apply(file, error);
        if (applied != error.empty()) std::abort();
        if (!applied && Quillfern::Crypto::CryptoSettings::DefaultSalt() != before) std::abort();
        if (applied && Quillfern::Crypto::CryptoSettings::DefaultSalt()->size() <
                           Harrowdeck::App::RootCryptoSettings::MinimumSaltBytes)
            std::abort();
    } else {
        const auto file = HdFuzz::WriteTemp("app_configs", "about_links.json", in->Bytes);
        const auto links = Harrowdeck::Menus::AboutLinks::Load(file, error);
        if (!links && error.find(file.string()) == std::string::npos) std::abort();
    }
    return 0;
}
