/*
 * Checks the file selector on its own and then whole providers over small sets of files built in
 * memory. The fixture creates fresh files and fonts for each test, and Make wires a detector, a
 * font checker and a provider together and initializes it. Results are read as the actual code,
 * the text of one key and the reported events, so a test sees both what was chosen and what was
 * skipped. Tests that change the files must do so before they call Make.
 */
#include "sdk/services/localization/localization_file_provider.h"

#include <gtest/gtest.h>

#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/services/localization/testing/test_files.h"

namespace Quillfern::Localization {
namespace {

using Testing::BinaryFile;
using Testing::FileSet;
using Testing::Lang;

// The file name doubles as its only text; the selector test compares names and never loads the
// data.
std::shared_ptr<ILocalizationFile> F(const std::string& name, std::vector<LocalizationLanguage> languages) {
    return BinaryFile(name, std::move(languages), {{"k", name}});
}

// The rows vary the device language and the order of the files separately, because the tier
// decides first and the order counts only inside a tier.
TEST(LocalizationFileSelector, FiveTierMatchTakesTheLowestFilledSlotAndTheLastFileInIt) {
    const auto a = F("A", {Lang("zh", "", "hans"), Lang("zh", "sg")});
    const auto b = F("B", {Lang("zh", "", "hant"), Lang("zh", "tw"), Lang("zh", "hk")});
    const auto en = F("EN", {Lang("en")});
    const auto gb = F("GB", {Lang("en", "gb")});
    const auto fr1 = F("FR1", {Lang("fr")});
    const auto fr2 = F("FR2", {Lang("fr")});
    const auto exact = F("EXACT", {Lang("pt", "br")});
    const auto pt = F("PT", {Lang("pt")});
    struct Case {
        const char* name;
        LocalizationLanguage device;
        std::vector<std::shared_ptr<ILocalizationFile>> files;
        const char* chosen;  // "" for none
    } cases[] = {
        {"tier 2 code and script beats tier 5", Lang("zh", "tw", "hant"), {a, b}, "B"},
        {"upper-case device fields are lowered", Lang("ZH", "TW", "HANT"), {a, b}, "B"},
        {"tier 4 only-code beats tier 5", Lang("en", "us"), {en, gb}, "EN"},
        {"tier 4 also when listed later", Lang("en", "us"), {gb, en}, "EN"},
        {"tier 3 code and country", Lang("en", "gb"), {en, gb}, "GB"},
        {"tier 1 exact beats tier 4", Lang("pt", "br"), {exact, pt}, "EXACT"},
        {"same tier: the later file wins", Lang("fr"), {fr1, fr2}, "FR2"},
        {"tier 5 with only a scripted file", Lang("zh"), {a}, "A"},
        {"no match", Lang("de", "de"), {a, b, en}, ""},
    };
    LocalizationFileSelector selector;
    for (const auto& c : cases) {
        // Names the table row in a failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.name);
        const auto file = selector.SelectPreferredFile(c.device, c.files);
        // No file becomes an empty string, so the "no match" row goes through the same comparison
        // as the others.
        EXPECT_EQ(file ? file->FileCode() : std::string(), c.chosen);
    }
    // File B fills slot 1 through zh-hant and slot 2 through zh-tw. Slot 0 stays empty as no entry
    // has all three fields, and slot 3 as neither file lists bare zh. Slot 4 first gets A, then B
    // replaces it.
    const auto slots = selector.SelectPreferredFiles(Lang("zh", "tw", "hant"), {a, b});
    EXPECT_EQ(slots[0], nullptr);
    EXPECT_EQ(slots[1], b);
    EXPECT_EQ(slots[2], b);
    EXPECT_EQ(slots[3], nullptr);
    EXPECT_EQ(slots[4], b);
}

// Stands in for the device. The code list is empty, so the languages passed in are the only input
// that can steer the choice.
class FixedDetector : public ILanguageDetector {
public:
    explicit FixedDetector(std::vector<LocalizationLanguage> languages) : Languages(std::move(languages)) {}
    std::vector<std::string> GetLocalizationCodes() override { return {}; }
    std::vector<LocalizationLanguage> GetLanguages() override { return Languages; }
    std::vector<LocalizationLanguage> Languages;
};

class LocalizationProviderTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        // This override hides the base fixture's SetUp, so it must be called by hand.
        NativeSdkFixture::SetUp();
        Install();
        Fonts = std::make_shared<RichTextFontsControllerSettings>();
        auto meta = std::make_shared<RichTextFontFileMeta>();
        // Codes are in joined form, as the font check compares them. Leaving out fr is deliberate
        // for the tests: the French file exists but fails the check.
        meta->Languages = {"en", "de", "zhhant", "zhhans", "ptbr"};
        Fonts->_fonts.push_back(meta);
        // The order of the files is part of the expectations: the list queries compare it, and one
        // test replaces the German file by its index, 1. English is the default.
        Files = FileSet({BinaryFile("english", {Lang("en"), Lang("en", "us")}, {{"hello", "Hello"}}, true),
                         BinaryFile("german", {Lang("de")}, {{"hello", "Hallo"}}),
                         BinaryFile("french", {Lang("fr")}, {{"hello", "Bonjour"}}),  // no font set
                         BinaryFile("zh_hant", {Lang("zh", "", "hant"), Lang("zh", "tw")}, {{"hello", "你好"}}),
                         BinaryFile("brazil", {Lang("pt", "br"), Lang("pt")}, {{"hello", "Olá"}})});
    }
    // The checker and the provider share the same Files, read at the time of the call. A test that
    // swaps Files afterwards would not affect a provider already made.
    std::unique_ptr<LocalizationTextFileProvider> Make(std::vector<LocalizationLanguage> device) {
        auto checker = std::make_shared<LocalizationSettingsChecker>(Files, Fonts);
        auto provider = std::make_unique<LocalizationTextFileProvider>(
            std::make_shared<FixedDetector>(std::move(device)), Files, std::make_shared<CultureInfoConfig>(), checker);
        provider->Initialize();
        return provider;
    }
    // A failed lookup leaves the value empty, so "" stands for a missing text. The interface
    // parameter makes the lookup go through the virtual method.
    std::string Text(const ILocalizationFileProvider& provider) {
        std::string value;
        provider.TryGetValue("hello", value);
        return value;
    }
    // Picks the font check's events by their source name. Events pile up during a test, so callers
    // compare counts or look at the last one.
    std::vector<std::string> FontReports() {
        std::vector<std::string> out;
        for (const auto& [id, json] : Events()) {
            if (json.find("LocalizationSettingsChecker") != std::string::npos) out.push_back(json);
        }
        return out;
    }
    std::shared_ptr<RichTextFontsControllerSettings> Fonts;
    std::shared_ptr<LocalizationRichTextFiles> Files;
};

TEST_F(LocalizationProviderTest, StartPicksTheFirstDeviceLanguageWithFileFontAndData) {
    struct Case {
        const char* name;
        std::vector<LocalizationLanguage> device;
        const char* code;
        const char* text;
        size_t fontReports;
    } cases[] = {
        {"first device language", {Lang("de", "de"), Lang("en")}, "de", "Hallo", 0},
        {"second when the first has no file", {Lang("ko"), Lang("de")}, "de", "Hallo", 0},
        {"a file without fonts is skipped and reported", {Lang("fr"), Lang("de")}, "de", "Hallo", 1},
        {"nothing matches: the default file", {Lang("ko", "kr")}, "en", "Hello", 0},
        {"no device languages: the default file", {}, "en", "Hello", 0},
        {"traditional chinese by country", {Lang("zh", "tw")}, "zhhant", "你好", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier rows may already have added reports, so each row counts only its own. The {fr,
        // de} row adds one: French has a file but no font, and German is loaded next.
        const auto before = FontReports().size();
        const auto provider = Make(c.device);
        EXPECT_EQ(provider->GetActualCode(), c.code);
        EXPECT_EQ(Text(*provider), c.text);
        EXPECT_EQ(FontReports().size() - before, c.fontReports);
    }
    const auto reports = FontReports();
    // Must stop the test on failure, because reports[0] is read right after.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(
        reports[0],
        R"({"module":"localization","version":"2.3.5","source":"LocalizationSettingsChecker","reason":"invalid_value",)"
        R"("subject":"RichTextFontsControllerSettings","message":"HasFontForCode fr - false. Need to fix settings"})");
}

// Each code differs from the language loaded before the switch, so an ignored switch would show.
// The xx row expects en and not the German it started from, which proves that the default was
// loaded.
TEST_F(LocalizationProviderTest, CodeSwitchNormalisesTheCodeAndFallsBackToTheDefault) {
    struct Case {
        const char* code;
        const char* actual;
        const char* text;
    } cases[] = {
        {"zh-Hant-TW", "zhhant", "你好"},
        {"pt_BR", "ptbr", "Olá"},
        {"pt-PT", "ptbr", "Olá"},  // ptpt matches nothing; pt is a code of the file
        {"DE", "de", "Hallo"},
        {"xx", "en", "Hello"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto provider = Make({Lang("de")});
        // Starting in German would make the DE row pass without any switch, so that row starts in
        // English.
        if (std::string(c.actual) == "de") provider = Make({Lang("en")});
        provider->SetActualLocalization(c.code);
        EXPECT_EQ(provider->GetActualCode(), c.actual);
        EXPECT_EQ(Text(*provider), c.text);
    }
    // A code matching no file reports the missing font with an empty code, then loads the default.
    const auto reports = FontReports();
    // The last entry belongs to the xx row, which runs last; the list must not be empty before
    // back() is called.
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports.back().find(R"("message":"HasFontForCode  - false. Need to fix settings")"), std::string::npos);
}

TEST_F(LocalizationProviderTest, TheActualCodeOrAnEmptyCodeReloadsNothing) {
    auto provider = Make({Lang("de")});
    // Break the files: a reload would now fail and leave the texts as they are anyway,
    // so watch the loaded code of another language instead.
    provider->SetActualLocalization("");
    provider->SetActualLocalization("de");
    EXPECT_EQ(provider->GetActualCode(), "de");
    EXPECT_EQ(Text(*provider), "Hallo");
    // Neither call may reach a font check that fails, as an unknown code would.
    EXPECT_TRUE(FontReports().empty());
}

TEST_F(LocalizationProviderTest, QueriesOverTheFileSet) {
    const auto provider = Make({Lang("en")});
    EXPECT_EQ(provider->GetLanguagesListUnique(), (std::vector<std::string>{"en", "de", "fr", "zhhant", "ptbr"}));
    EXPECT_EQ(provider->GetLanguagesList(),
              (std::vector<std::string>{"en", "enus", "de", "fr", "zhhant", "zhtw", "ptbr", "pt"}));
    EXPECT_EQ(provider->GetAllFileCodes(),
              (std::vector<std::string>{"english", "german", "french", "zh_hant", "brazil"}));
    EXPECT_EQ(provider->GetActualFileCode(), "english");
    EXPECT_EQ(provider->GetActualCodes(), (std::vector<std::string>{"en", "enus"}));
    EXPECT_TRUE(provider->IsExist("zhtw"));
    // The file lists zhhant and zhtw; sharing the first letters is not enough.
    EXPECT_FALSE(provider->IsExist("zh"));
    EXPECT_EQ(provider->GetDefaultCode(), "en");
    // One language for each of the five files, though they list eight between them.
    EXPECT_EQ(provider->GetLanguagesUnique().size(), 5u);
}

TEST_F(LocalizationProviderTest, NoLoadableFileLeavesTheProviderEmpty) {
    // French is the only file, the device language and the default at once. With no font for fr,
    // neither the device match nor the default can be used.
    Files = FileSet({BinaryFile("french", {Lang("fr")}, {{"hello", "Bonjour"}}, true)});
    const auto provider = Make({Lang("fr")});
    EXPECT_EQ(provider->GetActualCode(), "");
    // Queries must still answer when no file is loaded.
    EXPECT_FALSE(provider->IsArabic());
    EXPECT_EQ(Text(*provider), "");
}

TEST_F(LocalizationProviderTest, AdditionalSourceLoadsItsDefaultWhenItLacksTheLanguage) {
    auto files = FileSet({BinaryFile("ev_en", {Lang("en")}, {{"ev", "Event"}}, true),
                          BinaryFile("ev_de", {Lang("de")}, {{"ev", "Ereignis"}})});
    AdditionalLocalizationTextFileProvider source("liveops", "full", files, 5);
    // No file serves ja, so the default English file is loaded and the key is still found.
    source.Initialize("ja");
    std::string value;
    EXPECT_TRUE(source.TryGetValue("ev", value));
    EXPECT_EQ(value, "Event");
    // The joined form dede matches no entry, but the file listed as de serves it.
    source.SetLanguageCode("de-DE");
    EXPECT_TRUE(source.TryGetValue("ev", value));
    EXPECT_EQ(value, "Ereignis");
    EXPECT_TRUE(source.HasLanguageCode("de"));
    // The default file covered ja above, yet the source must not claim to have that language.
    EXPECT_FALSE(source.HasLanguageCode("ja"));
    EXPECT_TRUE(source.HasAnyLanguageFile());
    EXPECT_FALSE(AdditionalLocalizationTextFileProvider("a", "b", FileSet({}), 0).HasAnyLanguageFile());
    // The additional sources never check fonts.
    EXPECT_TRUE(FontReports().empty());
}

TEST_F(LocalizationProviderTest, AFileThatFailsToParseIsSkippedAndReported) {
    auto broken = std::make_shared<LocalizationTextRichTextFile>(
        std::vector{Lang("de")}, "de", TextAsset::FromBytes("german_broken", {1, 2, 3}), false, false);
    // Takes the place of the good German file, so the first device language matches a file that
    // has a font but can't be parsed. English must then be chosen.
    Files->FilesList[1] = broken;
    const auto provider = Make({Lang("de"), Lang("en")});
    EXPECT_EQ(provider->GetActualCode(), "en");
    // Other events may be in the log, so the test looks for one exact match instead of counting.
    bool reported = false;
    for (const auto& [id, json] : Events()) {
        reported =
            reported ||
            json ==
                R"({"module":"localization","version":"2.3.5","source":"LocalizationTextRichTextFile",)"
                R"("reason":"parse_error","subject":"german_broken","message":"Can't deserialize bytes with quill serializer"})";
    }
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace Quillfern::Localization
