/*
 * Runs `Apply` over a table of file contents and checks the result, the error text and the salt
 * left behind. The default salt is static state shared by the whole process, so each case starts
 * by emptying it and the test empties it again at the end. A device path and the packaged settings
 * file are tried after the table.
 */
#include "game/app/root/root_crypto_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "hd_source_dir.h"
#include "sdk/persistence/crypto/base64.h"
#include "sdk/persistence/crypto/crypto_provider_base.h"

namespace Harrowdeck::App {
namespace {

namespace fs = std::filesystem;
using Quillfern::Crypto::CryptoSettings;

TEST(RootCryptoSettingsTest, TheSaltComesFromTheFileAndABadFileSetsNoneAndNamesItself) {
    // The process id keeps test processes running side by side out of each other's folder.
    const auto folder = fs::temp_directory_path() / ("root_crypto_test_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    struct Case {
        const char* name;
        const char* text;   // null: no file
        const char* error;  // a part of the error, or null when the salt is set
    };
    const Case cases[] = {
        {"sixteen bytes", R"({"default_salt": "LbENNOeFPkdwUa3UBMoxow=="})", nullptr},
        {"no file", nullptr, "cannot be read"},
        {"not JSON", "{\"default_salt\": ", "not a JSON object"},
        {"a number", R"({"default_salt": 7})", "must be a Base64 text"},
        {"not Base64", R"({"default_salt": "not*base64"})", "is not Base64"},
        {"too short", R"({"default_salt": "AAEC"})", "fewer than 8 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the salt set by the first case would still be there when the failing
        // cases check that none was set.
        CryptoSettings::SetDefaultSalt({});
        const auto file = folder / "crypto_settings.json";
        // The cases share one file name, so without this the "no file" case would read the file of
        // the case before it and succeed.
        fs::remove(file);
        if (c.text) std::ofstream(file) << c.text;
        std::string error;
        const bool ok = RootCryptoSettings::Apply(file, error);
        if (!c.error) {
            EXPECT_TRUE(ok) << error;
            EXPECT_EQ(CryptoSettings::DefaultSalt(), Quillfern::Crypto::Base64::Decode("LbENNOeFPkdwUa3UBMoxow=="));
        } else {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find(file.string()), std::string::npos) << error;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            const auto salt = CryptoSettings::DefaultSalt();
            // An empty salt counts as unset too, because the reset above stores an empty one.
            EXPECT_TRUE(!salt || salt->empty());
        }
    }
    // A device is refused before it is opened, not read until memory runs out.
    std::string error;
    EXPECT_FALSE(RootCryptoSettings::Apply("/dev/zero", error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // The packaged settings hold a usable salt.
    EXPECT_TRUE(RootCryptoSettings::Apply(fs::path(HD_SOURCE_DIR) / "data/configs/crypto_settings.json", error))
        << error;
    CryptoSettings::SetDefaultSalt({});
    fs::remove_all(folder);
}

}  // namespace
}  // namespace Harrowdeck::App
