/*
 * Runs the controller over three small binary files (en, de, ptbr) and checks the start, language
 * switches, lookup order and the source registry. The fixture builds a real provider whose
 * detector reports English, so a test begins with en loaded and the controller not yet
 * initialized. Its subscriber counts language events and formats a number inside each one, which
 * shows what was ready when the event fired. Source plays an additional source that answers from a
 * map and records the codes it is told.
 */
#include "sdk/services/localization/localization_controller.h"

#include <gtest/gtest.h>

#include "sdk/services/localization/testing/test_files.h"

namespace Quillfern::Localization {
namespace {

using Testing::BinaryFile;
using Testing::FileSet;
using Testing::Lang;

class FixedDetector : public ILanguageDetector {
public:
    std::vector<std::string> GetLocalizationCodes() override { return {}; }
    std::vector<LocalizationLanguage> GetLanguages() override { return {Lang("en")}; }
};

class Source : public IAdditionalLocalizationProvider {
public:
    Source(std::string group, std::string name, int priority, std::map<std::string, std::string> texts)
        : Group(std::move(group)), Name(std::move(name)), Priority(priority), Texts(std::move(texts)) {}
    int ProviderPriority() const override { return Priority; }
    std::string ProviderName() const override { return Group; }
    std::string InternalName() const override { return Name; }
    bool HasAnyLanguageFile() const override { return HasFiles; }
    // Keeps the codes in order, so a repeated or missing notification shows up in a test.
    void SetLanguageCode(const std::string& code) override { Codes.push_back(code); }
    bool HasLanguageCode(const std::string&) override { return true; }
    bool TryGetValue(const std::string& key, std::string& value) const override {
        auto it = Texts.find(key);
        value = it == Texts.end() ? "" : it->second;
        return it != Texts.end();
    }
    std::string Group, Name;
    int Priority;
    std::map<std::string, std::string> Texts;
    // Cleared before adding to get a source the registry has to refuse.
    bool HasFiles = true;
    std::vector<std::string> Codes;
};

class LocalizationControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto fonts = std::make_shared<RichTextFontsControllerSettings>();
        auto meta = std::make_shared<RichTextFontFileMeta>();
        // A code the tests switch to has to be listed here: the provider skips a language without
        // a font and would fall back to the default file.
        meta->Languages = {"en", "de", "ptbr"};
        fonts->_fonts.push_back(meta);
        auto files = FileSet({BinaryFile("en", {Lang("en")}, {{"title", "Solitaire"}, {"score", "Score"}}, true),
                              BinaryFile("de", {Lang("de")}, {{"title", "Solitär"}}),
                              BinaryFile("ptbr", {Lang("pt", "br")}, {{"title", "Paciência"}})});
        auto culture = std::make_shared<CultureInfoConfig>();
        // Only de has its own group separator; en and ptbr use the comma, so the formatted number
        // shows whether the separators followed the switch.
        culture->CulturesInfo = std::vector<CultureInfoData>{
            {std::vector<std::string>{"de"}, std::vector<SeparatorInfo>{{SeparatorType::NumberGroupSeparator, "."}}}};
        auto provider =
            std::make_shared<LocalizationTextFileProvider>(std::make_shared<FixedDetector>(), files, culture,
                                                           std::make_shared<LocalizationSettingsChecker>(files, fonts));
        provider->Initialize();
        Controller = std::make_unique<LocalizationController>(provider);
        subscriptions.push_back(Controller->OnLanguageChange().Subscribe([this] {
            ++Changes;
            // Formats inside the callback, not after SetLanguage returns: if the separators were
            // renewed after the event, the de entry would still read 1,234,567.
            Formatted.push_back(Controller->NumberFormatter()->FormatNumber(1234567, "N0"));
        }));
    }
    std::unique_ptr<LocalizationController> Controller;
    int Changes = 0;
    std::vector<std::string> Formatted;
    // Declared last and so destroyed first, before the list and counter the callback writes to and
    // the controller that holds the event.
    std::vector<Quillfern::Core::Subscription> subscriptions;
};

TEST_F(LocalizationControllerTest, InitializeRegistersOnceAndRaisesTheFirstLanguageOnce) {
    // Instance is static, so a controller left registered by an earlier test in the same process
    // would fail here.
    EXPECT_EQ(LocalizationController::Instance(), nullptr);
    Controller->Initialize();
    Controller->Initialize();
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(LocalizationController::Instance(), Controller.get());
    EXPECT_EQ(LocalizationControllerBase::Instance(), Controller.get());
    EXPECT_EQ(Controller->GetValueByKey("title"), "Solitaire");
    EXPECT_EQ(Controller->GetValueByKey("missing"), "");
}

TEST_F(LocalizationControllerTest, LanguageSwitchReloadsOncePerRealChangeWithTheNewSeparatorsAlreadySet) {
    Controller->Initialize();
    // Neither the empty code nor the code already loaded counts as a change.
    Controller->SetLanguage("");
    Controller->SetLanguage("en");
    EXPECT_EQ(Changes, 1);
    Controller->SetLanguage("de");
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Controller->GetValueByKey("title"), "Solitär");
    // Another form of the current code reloads and raises once.
    Controller->SetLanguage("pt-BR");
    // ptbr is the current code by now, so this call adds no event; pt-BR was already lower-cased
    // and joined to ptbr.
    Controller->SetLanguage("ptbr");
    EXPECT_EQ(Changes, 3);
    EXPECT_EQ(Controller->GetActual(), "ptbr");
    // One entry per event: en at the start, de with its point, then ptbr, which has no separator
    // entry and goes back to the comma.
    EXPECT_EQ(Formatted, (std::vector<std::string>{"1,234,567", "1.234.567", "1,234,567"}));
}

TEST_F(LocalizationControllerTest, AdditionalSourcesByPriorityAndByGroup) {
    Controller->Initialize();
    auto low = std::make_shared<Source>("liveops", "banner", 1,
                                        std::map<std::string, std::string>{{"ev", "low"}, {"only_low", "L"}});
    auto high = std::make_shared<Source>("Tournaments", "full", 5,
                                         std::map<std::string, std::string>{{"ev", "high"}, {"title", "T"}});
    ASSERT_TRUE(Controller->TryAddAdditionalProvider(low));
    // Added last but asked first, since priority 5 beats 1: ev gives high, while only_low, which
    // this source lacks, falls through to the other one.
    ASSERT_TRUE(Controller->TryAddAdditionalProvider(high));
    // The lookups run while the table is built, before the loop. The key title shows both orders:
    // the main file wins in a plain lookup, the Tournaments text wins when that group is named.
    struct Case {
        const char* name;
        std::string value;
        const char* expected;
    } cases[] = {
        {"main file first", Controller->GetValueByKey("title"), "Solitaire"},
        {"highest priority source", Controller->GetValueByKey("ev"), "high"},
        {"no fallback to sources", Controller->GetValueByKey("ev", false), ""},
        {"group first", Controller->GetValueByKey("title", "Tournaments", true), "T"},
        {"group misses, main fallback", Controller->GetValueByKey("score", "liveops", true), "Score"},
        {"group misses, main fallback never reaches other groups", Controller->GetValueByKey("ev", "none", true), ""},
        {"missing group without fallback", Controller->GetValueByKey("title", "none", false), ""},
        {"enum-like text key", Controller->GetValueByKeyOf(std::string("only_low")), "L"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value, c.expected);
    }
    Controller->SetLanguage("de");
    // Adding a source after the start sends it no code in this setup; the single entry comes from
    // the switch.
    EXPECT_EQ(low->Codes, (std::vector<std::string>{"de"}));
    EXPECT_EQ(high->Codes, (std::vector<std::string>{"de"}));
}

TEST_F(LocalizationControllerTest, RegistryRefusesBadSourcesAndRemovesByGroupOrName) {
    Controller->Initialize();
    auto a = std::make_shared<Source>("liveops", "banner", 0, std::map<std::string, std::string>{{"k", "a"}});
    // Same group and name as the first source but another text, so the last lookup shows which of
    // the two answers.
    auto twin = std::make_shared<Source>("liveops", "banner", 0, std::map<std::string, std::string>{{"k", "b"}});
    auto noFiles = std::make_shared<Source>("x", "y", 0, std::map<std::string, std::string>{});
    noFiles->HasFiles = false;
    auto noName = std::make_shared<Source>("liveops", "", 0, std::map<std::string, std::string>{});
    EXPECT_FALSE(Controller->TryAddAdditionalProvider(nullptr));
    EXPECT_FALSE(Controller->TryAddAdditionalProvider(noFiles));
    EXPECT_FALSE(Controller->TryAddAdditionalProvider(noName));
    EXPECT_TRUE(Controller->TryAddAdditionalProvider(a));
    EXPECT_FALSE(Controller->TryAddAdditionalProvider(twin));
    EXPECT_TRUE(Controller->HasProvider("liveops", "banner"));
    EXPECT_FALSE(Controller->TryRemoveProvider("liveops", "full"));
    EXPECT_TRUE(Controller->TryRemoveProvider("liveops", "banner"));
    EXPECT_TRUE(Controller->HasProvider("liveops"));  // the group stays, empty
    EXPECT_EQ(Controller->GetValueByKey("k"), "");
    // The pair of group and name is free again, so the source refused above is now accepted.
    EXPECT_TRUE(Controller->TryAddAdditionalProvider(twin));
    EXPECT_TRUE(Controller->TryRemoveProvider("liveops"));
    EXPECT_FALSE(Controller->HasProvider("liveops"));
    // Now the group itself is gone, not merely empty, so a second removal fails.
    EXPECT_FALSE(Controller->TryRemoveProvider("liveops"));
    EXPECT_TRUE(Controller->TryAddAdditionalProvider(twin));
    EXPECT_EQ(Controller->GetValueByKey("k"), "b");
}

}  // namespace
}  // namespace Quillfern::Localization
