// The packaged language files, culture and font settings as the game ships them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "hd_source_dir.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/services/localization/language_detector.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/packaged_settings.h"

namespace Quillfern::Localization {
namespace {

namespace fs = std::filesystem;
const fs::path Source = fs::path(HD_SOURCE_DIR);
const fs::path Data = Source / "data/localization";
// The binaries are read from the build directory and everything else from the source tree, so they
// must be built before these tests run.
const fs::path Binary = fs::path(HD_BUILD_DIR) / "data/localization/Binary";

// A file that cannot be opened gives an empty string. SourcePairs then fails with a parse
// exception, because empty text is not valid JSON.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The texts of a source file, in file order.
std::vector<std::pair<std::string, std::string>> SourcePairs(const std::string& file) {
    // A vector of pairs, not a map, so order and repeated keys survive for the
    // position-by-position comparison.
    std::vector<std::pair<std::string, std::string>> pairs;
    const auto json = nlohmann::json::parse(ReadText(Data / "sources" / (file + ".json")));
    for (const auto& e : json.at("LocalizationList")) {
        pairs.emplace_back(e.at("Key").get<std::string>(), e.at("Value").get<std::string>());
    }
    return pairs;
}

// Loads the set afresh on each call. A failed load gives an empty set, not null.
std::shared_ptr<LocalizationRichTextFiles> Files() {
    return PackagedSettings::LoadLocalizationFiles(Data / "files.json", Binary);
}

std::shared_ptr<RichTextFontsControllerSettings> Fonts() {
    return PackagedSettings::LoadFontSettings(Data / "fonts.json", Data / "fonts", &PackagedSettings::FindSystemFont);
}

// Ties each binary to its JSON source: the parsed entries must equal the source pairs one by one,
// and serializing them again must give back the file.
TEST(PackagedLanguageFiles, EveryFileRoundTripsFromItsSource) {
    const auto files = Files();
    // Fatal on purpose: after a failed load the set is empty, and the loop below would pass
    // without checking anything.
    ASSERT_EQ(files->FilesList.size(), 10u);
    EXPECT_TRUE(files->UseHindu());
    for (const auto& file : files->FilesList) {
        SCOPED_TRACE(file->FileCode());
        std::string error;
        EXPECT_TRUE(file->IsValid(error)) << error;
        const auto codes = file->LanguageCodes();
        EXPECT_EQ(codes.front(), file->LanguageCode());  // loadable by code and font-checked by its main code
        auto data = file->CreateData();
        ASSERT_TRUE(data.has_value());
        const auto pairs = SourcePairs(file->FileCode());
        ASSERT_TRUE(data->LocalizationList.has_value());
        // Must stop the test on a mismatch, since the loop below indexes the parsed list by the
        // length of the source list.
        ASSERT_EQ(data->LocalizationList->size(), pairs.size());
        for (size_t i = 0; i < pairs.size(); ++i) {
            EXPECT_EQ((*data->LocalizationList)[i].Key, pairs[i].first);
            EXPECT_EQ((*data->LocalizationList)[i].Value, pairs[i].second);
        }
        // Byte equality also covers what the key and value comparison does not look at, such as
        // other stored fields and their layout.
        EXPECT_EQ(LocalizationDataSerializerFacade::Serialize(*data), *file->File()->Bytes());
        EXPECT_EQ(data->IsArabic, file->LanguageCode() == "ar");
    }
}

// Works on the JSON sources alone, with English as the reference.
TEST(PackagedLanguageFiles, EveryLanguageHasEveryKeyWithText) {
    const auto english = SourcePairs("en");
    std::set<std::string> keys;
    for (const auto& [k, v] : english) keys.insert(k);
    const auto files = Files();
    for (const auto& file : files->FilesList) {
        SCOPED_TRACE(file->FileCode());
        std::set<std::string> own;
        for (const auto& [k, v] : SourcePairs(file->FileCode())) {
            own.insert(k);
            EXPECT_FALSE(v.empty()) << k;
        }
        // Set equality works both ways: a key missing from a language fails, and so does one that
        // English lacks. Order and repeats do not matter here.
        EXPECT_EQ(own, keys);
    }
}

// Keys that code passes as literals, and keys that screen templates give to
// localized text components.
std::set<std::string> KeysUsedByCodeAndTemplates() {
    std::set<std::string> keys;
    // Finds GetValueByKey("...") and GetValueByKeyOf("...") with optional spaces, and captures the
    // key as group 1. A key held in a variable or put together at run time is not seen.
    const std::regex call(R"re(GetValueByKey(?:Of)?\s*\(\s*"([A-Za-z0-9_]+)")re");
    for (const char* top : {"app", "game", "sdk"}) {
        if (!fs::exists(Source / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(Source / top)) {
            const auto path = entry.path();
            const auto name = path.filename().string();
            // Tests may use keys that no language file has, so their literals do not count.
            if (!entry.is_regular_file() || name.ends_with("_test.cpp")) continue;
            if (path.extension() != ".cpp" && path.extension() != ".h") continue;
            // Leaves out the localization module itself, this directory, in the same way.
            if (path.string().find("sdk/services/localization") != std::string::npos) continue;
            const auto text = ReadText(path);
            for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it)
                keys.insert((*it)[1]);
        }
    }
    const auto templates = Source / "data/templates";
    if (fs::exists(templates)) {
        // A std::function, because the lambda has to call itself by name; it captures itself by
        // reference and is used only within this block.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
            if (j.is_object()) {
                std::string type;
                for (const char* t : {"type", "Type", "component", "Component"}) {
                    // The last of the four names that holds a string wins: with "type" as "Panel"
                    // and "component" as "LocalizedText", the type is "LocalizedText".
                    if (j.contains(t) && j[t].is_string()) type = j[t].get<std::string>();
                }
                if (type.find("Localized") != std::string::npos) {
                    for (const char* k : {"Key", "key", "_key"}) {
                        if (j.contains(k) && j[k].is_string() && !j[k].get<std::string>().empty())
                            keys.insert(j[k].get<std::string>());
                    }
                }
                // Goes down into every member, of localized components too, so nested components
                // are found at any depth.
                for (const auto& [_, v] : j.items()) walk(v);
            } else if (j.is_array()) {
                for (const auto& v : j) walk(v);
            }
        };
        for (const auto& entry : fs::recursive_directory_iterator(templates)) {
            // Parsing runs with exceptions turned off: text that is not JSON becomes a discarded
            // value, which is neither object nor array, so walk adds nothing for it.
            if (entry.path().extension() == ".json")
                walk(nlohmann::json::parse(ReadText(entry.path()), nullptr, false));
        }
    }
    return keys;
}

TEST(PackagedLanguageFiles, EveryKeyUsedInCodeAndTemplatesIsInEveryLanguage) {
    const auto used = KeysUsedByCodeAndTemplates();
    const auto files = Files();
    for (const auto& file : files->FilesList) {
        SCOPED_TRACE(file->FileCode());
        const auto data = file->CreateData();
        ASSERT_TRUE(data.has_value());
        // Looks in the dictionary of the parsed binary, unlike the test above, which reads the
        // sources.
        for (const auto& key : used) EXPECT_TRUE(data->LocalizationDictionary.contains(key)) << key;
    }
}

class PackagedLanguageChoice : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }
};

// Runs the whole chain for each row, from the LANG value through detector, provider and controller
// to the text, the number format and the font file.
TEST_F(PackagedLanguageChoice, LocaleEnvironmentPicksTheLanguageAndItsFonts) {
    // Rows worth knowing: pt_PT has to settle for ptbr, while ko_KR and "C" fall back to en. zh_TW
    // and zh_HK name no script, yet must give zhhant, and bare zh gives zhhans. French and Russian
    // group digits with two different no-break spaces, hence the escapes.
    struct Case {
        const char* lang;
        const char* code;
        const char* title;
        const char* number;
        const char* fontFile;
    } cases[] = {
        {"en_US.UTF-8", "en", "Solitaire", "1,234,567", "NotoSans-Regular.ttf"},
        {"de_DE.UTF-8", "de", "Solitär", "1.234.567", "NotoSans-Regular.ttf"},
        {"fr_CA.UTF-8", "fr", "Solitaire", "1\u202f234\u202f567", "NotoSans-Regular.ttf"},
        {"es_MX.UTF-8", "es", "Solitario", "1.234.567", "NotoSans-Regular.ttf"},
        {"pt_BR.UTF-8", "ptbr", "Paciência", "1.234.567", "NotoSans-Regular.ttf"},
        {"pt_PT.UTF-8", "ptbr", "Paciência", "1.234.567", "NotoSans-Regular.ttf"},
        {"ru_RU.UTF-8", "ru", "Пасьянс", "1\u00a0234\u00a0567", "NotoSans-Regular.ttf"},
        {"ar_SA.UTF-8", "ar", "سوليتير", "1\u066c234\u066c567", "NotoSansArabic-Regular.ttf"},
        {"ja_JP.UTF-8", "ja", "ソリティア", "1,234,567", "wqy-microhei.ttc"},
        {"zh_TW.UTF-8", "zhhant", "接龍", "1,234,567", "wqy-microhei.ttc"},
        {"zh_HK.UTF-8", "zhhant", "接龍", "1,234,567", "wqy-microhei.ttc"},
        {"zh_CN.UTF-8", "zhhans", "纸牌接龙", "1,234,567", "wqy-microhei.ttc"},
        {"zh", "zhhans", "纸牌接龙", "1,234,567", "wqy-microhei.ttc"},
        {"ko_KR.UTF-8", "en", "Solitaire", "1,234,567", "NotoSans-Regular.ttf"},
        {"C", "en", "Solitaire", "1,234,567", "NotoSans-Regular.ttf"},
    };
    const auto files = Files();
    const auto fonts = Fonts();
    const auto culture = PackagedSettings::LoadCultureInfoConfig(Data / "culture.json");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const std::string lang = c.lang;
        // The lookup answers for LANG alone, so other variables of the machine running the test
        // have no influence. It returns a pointer into `lang`, which must outlive the call.
        auto detector = std::make_shared<LanguageDetector>(LanguageOption::DeviceLanguages(
            std::nullopt, [&](const char* name) { return std::string(name) == "LANG" ? lang.c_str() : nullptr; }));
        // Detector, provider and controller are new for each row, so no chosen language carries
        // over; files, fonts and culture are shared by all rows.
        auto provider = std::make_shared<LocalizationTextFileProvider>(
            detector, files, culture, std::make_shared<LocalizationSettingsChecker>(files, fonts));
        // The provider is initialized before a controller is built on it.
        provider->Initialize();
        LocalizationControllerBase controller(provider);
        controller.Initialize();
        EXPECT_EQ(controller.GetActual(), c.code);
        EXPECT_EQ(controller.GetValueByKey("main_screen_title"), c.title);
        EXPECT_EQ(controller.NumberFormatter()->FormatNumber(1234567, "N0"), c.number);
        EXPECT_EQ(controller.IsArabic(), std::string(c.code) == "ar");
        const RichTextFontFileMeta* meta = nullptr;
        for (const auto& m : fonts->Fonts()) {
            // Keeps the first font set that lists the actual language; later ones are passed over
            // once meta is set.
            if (!meta &&
                std::find(m->Languages.begin(), m->Languages.end(), controller.GetActual()) != m->Languages.end())
                meta = m.get();
        }
        // Fatal, because the next statement dereferences meta.
        ASSERT_NE(meta, nullptr);
        EXPECT_EQ(const_cast<RichTextFontFileMeta*>(meta)->FontFileReference.Get()->Fonts().front()->Asset()->Name,
                  c.fontFile);
    }
    // No language was refused for want of fonts.
    for (const auto& [id, json] : Events()) EXPECT_EQ(json.find("HasFontForCode"), std::string::npos) << json;
}

TEST(PackagedFontSettings, EveryFontSetMapsAllStylesToInstalledFonts) {
    const auto fonts = Fonts();
    ASSERT_EQ(fonts->Fonts().size(), 3u);
    std::set<std::string> codes;
    for (const auto& meta : fonts->Fonts()) {
        codes.insert(meta->Languages.begin(), meta->Languages.end());
        EXPECT_TRUE(meta->isDynamic);  // packaged sets only
        // Resolving the reference reads and parses the font file, and gives null when either
        // fails.
        const auto file = meta->FontFileReference.Get();
        ASSERT_NE(file, nullptr);
        SCOPED_TRACE(file->Name());
        // A set ignores repeats, so a style mapped twice cannot make up for a missing one in the
        // size check below.
        std::set<ProjectFontStyle> styles;
        for (const auto& font : file->Fonts()) {
            styles.insert(font->Style());
            EXPECT_GT(font->FontSize(), 0);
            // FindSystemFont returns an empty path for a font that is not installed. Such a path
            // does not exist, so the check fails and prints the font name.
            EXPECT_TRUE(fs::exists(font->Asset()->Path)) << font->Asset()->Name;
        }
        EXPECT_EQ(styles.size(), static_cast<size_t>(ProjectFontStyleCount));
    }
    std::set<std::string> languages;
    const auto files = Files();
    for (const auto& file : files->FilesList) languages.insert(file->LanguageCode());
    // Equality works both ways: a language without a font set fails, and so does a font set naming
    // a code that is no file's main code.
    EXPECT_EQ(codes, languages);
}

}  // namespace
}  // namespace Quillfern::Localization
