#include "sdk/persistence/stores/prefs_data_provider.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <clocale>
#include <filesystem>

#include "sdk/core/exceptions.h"
#include "sdk/persistence/crypto/base64.h"
#include "sdk/persistence/crypto/crypto_provider_base.h"
#include "sdk/persistence/crypto/mock_crypto_provider.h"

namespace Quillfern::DataManagement {
namespace {

enum class Suit { Clubs = 0, Diamonds = 1, Hearts = 2 };

struct Settings {
    int Volume = 5;
    std::string Name = "anon";
    Suit Favourite = Suit::Clubs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Settings, Volume, Name, Favourite)

class PrefsStores : public ::testing::Test {
protected:
    void SetUp() override {
        _file = std::filesystem::temp_directory_path() / ("prefs_" + std::to_string(::getpid()) + ".json");
        Engine::PreferenceStore::UseFile(_file.string());
        Engine::PreferenceStore().DeleteAll();
    }
    void TearDown() override { std::filesystem::remove(_file); }

    std::shared_ptr<Json::IJsonProvider> _json = std::make_shared<Json::StandardJsonProvider>();
    Engine::PreferenceStore _raw;
    std::filesystem::path _file;
};

TEST_F(PrefsStores, ValueTextsOfSimpleValuesAndRecords) {
    PrefsDataProvider prefs(_json);
    struct Case {
        const char* key;
        std::function<void()> set;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"b", [&] { prefs.SetValue("b", true); }, "True"},
        {"i", [&] { prefs.SetValue("i", -12); }, "-12"},
        {"l", [&] { prefs.SetValue("l", int64_t{9000000000}); }, "9000000000"},
        {"f", [&] { prefs.SetValue("f", 1.5f); }, "1.5"},
        {"e", [&] { prefs.SetValue("e", 1e20); }, "1E+20"},
        {"n", [&] { prefs.SetValue("n", std::numeric_limits<float>::quiet_NaN()); }, "NaN"},
        {"s", [&] { prefs.SetValue("s", std::string("text")); }, "text"},
        {"enum", [&] { prefs.SetValue("enum", Suit::Hearts); }, "2"},
        {"record",
         [&] {
             prefs.SetValue("record", Settings{7, "ann", Suit::Diamonds});
         },
         R"({"Favourite":1,"Name":"ann","Volume":7})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.set();
        EXPECT_EQ(_raw.GetString(c.key), c.text);
    }
    EXPECT_TRUE(prefs.GetValue("b", false));
    EXPECT_EQ(prefs.GetValue("i", 0), -12);
    EXPECT_EQ(prefs.GetValue("i", int64_t{0}), -12);  // read under another type
    EXPECT_EQ(prefs.GetValue("f", 0.0f), 1.5f);
    EXPECT_EQ(prefs.GetValue("enum", Suit::Clubs), Suit::Hearts);
    EXPECT_EQ(prefs.GetValue("record", Settings{}).Name, "ann");
}

TEST_F(PrefsStores, RegionalSettingsDoNotChangeTexts) {
    const char* before = std::setlocale(LC_ALL, nullptr);
    const std::string saved = before ? before : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        std::setlocale(LC_NUMERIC, "C");
    }
    PrefsDataProvider prefs(_json);
    prefs.SetValue("f", 0.5);
    EXPECT_EQ(_raw.GetString("f"), "0.5");
    EXPECT_EQ(prefs.GetValue("f", 0.0), 0.5);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST_F(PrefsStores, MissingAndEmptyTextsGiveTheDefault) {
    PrefsDataProvider prefs(_json);
    EXPECT_EQ(prefs.GetValue("never", 42), 42);
    EXPECT_FALSE(_raw.HasKey("never"));
    prefs.SetValue("empty", std::string());
    EXPECT_EQ(prefs.GetValue("empty", std::string("dflt")), "dflt");
    EXPECT_TRUE(prefs.HasKey("empty"));
    _raw.SetString("partial", R"({"Volume":9})");
    const Settings s = prefs.GetValue("partial", Settings{});
    EXPECT_EQ(s.Volume, 9);
    EXPECT_EQ(s.Name, "anon");  // missing members keep the record's defaults
}

TEST_F(PrefsStores, TextsThatDoNotConvertThrow) {
    PrefsDataProvider prefs(_json);
    _raw.SetString("abc", "abc");
    _raw.SetString("big", "99999999999");
    _raw.SetString("bool", "True");
    _raw.SetString("json", "{broken");
    EXPECT_THROW(prefs.GetValue("abc", 0), FormatException);
    EXPECT_THROW(prefs.GetValue("big", 0), OverflowException);
    EXPECT_THROW(prefs.GetValue("bool", 0), FormatException);
    EXPECT_THROW(prefs.GetValue("json", Settings{}), nlohmann::json::exception);
    EXPECT_EQ(prefs.GetValue("bool", false), true);
    _raw.SetString("spaced", "  tRuE ");
    EXPECT_TRUE(prefs.GetValue("spaced", false));
}

TEST_F(PrefsStores, AllStoresShareOneMapAndDeleteAllEmptiesIt) {
    PrefsDataProvider prefs(_json);
    DebugPrefsDataProvider debug(_json);
    EncryptedPrefsDataProvider encrypted(_json, std::make_shared<Crypto::MockCryptoProvider>());
    prefs.SetValue("a", 1);
    EXPECT_EQ(debug.GetValue("a", 0), 1);
    encrypted.SetValue("b", 2);
    debug.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(encrypted.HasKey("b"));
}

TEST_F(PrefsStores, ConstructorsRefuseNullParts) {
    EXPECT_THROW(PrefsDataProvider(nullptr), Core::ArgumentNullException);
    try {
        EncryptedPrefsDataProvider(nullptr, nullptr);
        FAIL();
    } catch (const Core::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "jsonProvider");
    }
    try {
        EncryptedPrefsDataProvider(_json, nullptr);
        FAIL();
    } catch (const Core::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "cryptoProvider");
    }
}

TEST_F(PrefsStores, EncryptedStoreKeepsNothingReadable) {
    EncryptedPrefsDataProvider identity(_json, std::make_shared<Crypto::MockCryptoProvider>());
    identity.SetValue("key", std::string("value"));
    EXPECT_EQ(_raw.GetString("a2V5"), "dmFsdWU=");  // Base64 of the UTF-8 bytes

    EncryptedPrefsDataProvider aes(_json, std::make_shared<Crypto::AesCryptoProvider>("pw", Crypto::Bytes{1, 2, 3}));
    aes.SetValue("coins", 250);
    PrefsDataProvider plain(_json);
    EXPECT_FALSE(plain.HasKey("coins"));
    EXPECT_EQ(aes.GetValue("coins", 0), 250);
    EXPECT_TRUE(aes.HasKey("coins"));
    aes.Delete("coins");
    EXPECT_FALSE(aes.HasKey("coins"));
    EXPECT_THROW(aes.SetValue("", 1), Core::ArgumentNullException);
}

}  // namespace
}  // namespace Quillfern::DataManagement

namespace Quillfern::DataManagement {
namespace {

// A record kept only in binary form by some store: the text stores refuse it
// at run time instead of failing to compile for every IDataProvider.
struct BinaryOnly {
    int Level = 0;
};

TEST_F(PrefsStores, TypesWithoutJsonFormAreRefusedAtRunTime) {
    PrefsDataProvider prefs(_json);
    EXPECT_THROW(prefs.SetValue("b", BinaryOnly{3}), NoTextFormException);
    _raw.SetString("b", "{}");
    EXPECT_THROW(prefs.GetValue("b", BinaryOnly{}), NoTextFormException);
    EXPECT_EQ(prefs.GetValue("missing", BinaryOnly{4}).Level, 4);
}

}  // namespace
}  // namespace Quillfern::DataManagement
