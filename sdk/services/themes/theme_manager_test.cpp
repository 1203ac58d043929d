/*
 * Tests the theme manager through its static functions, with a real preference store in a
 * temporary file and a small catalogue of three entries. The fixture registers one provider and
 * counts change events, but creates no manager; a test calls Start when it needs one. As the
 * provider list, the event and the current instance are shared by the whole process, TearDown has
 * to undo what SetUp and Start did. The last test uses the catalogue alone, without the fixture.
 */
#include "sdk/services/themes/theme_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/preference_store.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace Quillfern::Themes {
namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1}, Grey{0.5f, 0.5f, 0.5f, 1};

// Knows one colour key and one state key, neither of them in the catalogue, so a hit on them
// proves that the lookup got as far as the providers. Names records each theme change it was told
// of.
class Provider : public IThemeProvider {
public:
    bool GetColor(const std::string& key, Color& color) override {
        if (key != "provided") return false;
        color = Blue;
        return true;
    }
    bool GetSprite(const std::string&, SpritePtr&) override { return false; }
    bool GetSpriteExtended(const std::string&, SpritePtr&, float&) override { return false; }
    bool GetState(const std::string& key, bool& state) override {
        // Writes the output even on a miss, but then it writes false, which is the default the
        // interface asks for.
        state = key == "provided_state";
        return state;
    }
    void ThemeChanged(const std::string& name) override { Names.push_back(name); }
    std::vector<std::string> Names;
};

// Entry 0 is "Light" and the default, entry 1 is empty, entry 2 is "Dark" with a single key. The
// key "shared" has a different colour in each of three places, so the colour returned tells which
// place answered.
std::shared_ptr<ThemesCatalog> MakeCatalog() {
    auto catalog = std::make_shared<ThemesCatalog>();
    auto light = std::make_shared<ThemeSettings>();
    light->ThemeName = "Light";
    light->CommonColors = {{"Label", Red}, {"only_default", Green}, {"shared", Grey}};
    auto icon = std::make_shared<Sprite>(Sprite{"ui", "icon"});
    light->Settings = {
        std::make_shared<ThemeSettingBase>("UIKit",
                                           std::vector<ThemeDataColor>{{"shared", Blue}, {"dup", Red}, {"dup", Green}},
                                           std::vector<ThemeDataSprite>{{"icon", icon, 1}}),
        std::make_shared<ThemeStringKeysSetting>("Widgets", std::vector<ThemeDataColor>{{"shared", Red}},
                                                 std::vector<ThemeDataSprite>{{"big", icon, 2}},
                                                 std::vector<ThemeDataBool>{{"show_badge", true}, {"hide", false}})};
    auto dark = std::make_shared<ThemeSettings>();
    dark->ThemeName = "Dark";
    dark->CommonColors = {{"Label", Grey}};
    catalog->Themes = {light, nullptr, dark};
    catalog->DefaultThemeIndex = 0;
    return catalog;
}

class ThemeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps parallel test runs from sharing a store.
        _file = std::filesystem::temp_directory_path() / ("themes_" + std::to_string(::getpid()) + ".json");
        Engine::PreferenceStore::UseFile(_file.string());
        // Clears a record left by an earlier test or run, so each test begins as a fresh install.
        Engine::PreferenceStore().DeleteAll();
        Store = std::make_shared<DataManagement::PrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>());
        ThemeManager::RegisterThemeProvider(Extra);
        _token = ThemeManager::OnThemeChanged().Subscribe([this] { ++Changes; });
    }
    void TearDown() override {
        // The subscribed lambda holds this, so it has to be dropped before the fixture goes away.
        _token.Reset();
        // The static list would otherwise keep this provider and let it answer in later tests.
        ThemeManager::UnregisterThemeProvider(Extra);
        Manager.reset();
        std::filesystem::remove(_file);
    }
    void Start() {
        Manager = std::make_unique<ThemeManager>();
        Manager->Init(Store, MakeCatalog());
    }
    std::shared_ptr<DataManagement::PrefsDataProvider> Store;
    std::shared_ptr<Provider> Extra = std::make_shared<Provider>();
    std::unique_ptr<ThemeManager> Manager;
    int Changes = 0;

private:
    std::filesystem::path _file;
    Core::Subscription _token;
};

TEST_F(ThemeManagerTest, WithoutAnInstanceEveryLookupMisses) {
    // The outputs start with values other than the defaults, so the checks show that a miss resets
    // them and does not merely leave them alone.
    Color color = Red;
    SpritePtr sprite = std::make_shared<Sprite>();
    float ppu = 5;
    bool state = true;
    EXPECT_EQ(ThemeManager::ThemeStatic(), -1);
    EXPECT_EQ(ThemeManager::ThemeCount(), -1);
    EXPECT_FALSE(ThemeManager::ThemeName().has_value());
    // The registered provider does know this key, so the miss shows that providers are not asked
    // without a manager.
    EXPECT_FALSE(ThemeManager::GetColorStatic("provided", color));
    EXPECT_EQ(color, TransparentBlack);
    EXPECT_FALSE(ThemeManager::GetSpriteExtendedStatic("icon", sprite, ppu));
    EXPECT_EQ(sprite, nullptr);
    EXPECT_EQ(ppu, 1);
    EXPECT_FALSE(ThemeManager::GetStateStatic("provided_state", state));
    EXPECT_FALSE(state);
}

TEST_F(ThemeManagerTest, LookupsThroughThemesDefaultFallbackAndProviders) {
    Start();
    EXPECT_EQ(ThemeManager::ThemeStatic(), 0);  // fresh install: no record
    struct Case {
        const char* name;
        int theme;
        const char* key;
        bool found;
        Color color;
    } cases[] = {
        {"common colour", 0, "Label", true, Red},
        {"first module setting wins over the next and over common", 0, "shared", true, Blue},
        {"duplicate key keeps the first entry", 0, "dup", true, Red},
        {"theme 2 own key", 2, "Label", true, Grey},
        {"theme 2 falls back to the default theme", 2, "only_default", true, Green},
        {"theme 2 missing key goes to the providers", 2, "provided", true, Blue},
        {"empty entry 1 uses the default theme", 1, "Label", true, Red},
        {"unknown key", 0, "nothing", false, TransparentBlack},
        {"index past the end: catalogue misses, providers answer", 3, "provided", true, Blue},
        {"index past the end", 3, "Label", false, TransparentBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Manager->SetTheme(c.theme);
        // A colour that occurs nowhere in the catalogue, so an output left unwritten would be
        // noticed.
        Color color{9, 9, 9, 9};
        EXPECT_EQ(ThemeManager::GetColorStatic(c.key, color), c.found);
        EXPECT_EQ(color, c.color);
    }
    // The last case left the index at 3, where the catalogue answers nothing, so the checks below
    // need theme 0 again.
    Manager->SetTheme(0);
    Color color;
    EXPECT_TRUE(ThemeManager::GetColorStatic(CommonThemeColor::Label, color));
    EXPECT_EQ(color, Red);
    EXPECT_FALSE(ThemeManager::GetColorStatic(static_cast<const char*>(nullptr), color));
    EXPECT_EQ(color, TransparentBlack);

    SpritePtr sprite;
    float ppu = 0;
    // The key is "big" but the sprite in it is named "icon". Its 2 differs from the default of 1,
    // so the number must come from the entry.
    EXPECT_TRUE(ThemeManager::GetSpriteExtendedStatic("big", sprite, ppu));
    EXPECT_EQ(sprite->Name, "icon");
    EXPECT_EQ(ppu, 2);
    bool state = false;
    EXPECT_TRUE(ThemeManager::GetStateStatic("show_badge", state));
    EXPECT_TRUE(state);
    // Found with the value false: the return value says whether the key exists, and the output
    // carries the state.
    EXPECT_TRUE(ThemeManager::GetStateStatic("hide", state));
    EXPECT_FALSE(state);
    EXPECT_FALSE(ThemeManager::GetStateStatic("Label", state));  // common lists never answer states
    EXPECT_TRUE(ThemeManager::GetStateStatic("provided_state", state));
}

TEST_F(ThemeManagerTest, ChangingTheThemeSavesTellsProvidersAndRaisesOnlyOnRealChange) {
    Start();
    // The index is already 0 without a record, so this is no change: no event and no saved key.
    Manager->SetTheme(0);
    EXPECT_EQ(Changes, 0);
    EXPECT_FALSE(Store->HasKey(ThemeManager::DATA_KEY));
    Manager->SetTheme(2);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Extra->Names, (std::vector<std::string>{"Dark"}));
    EXPECT_EQ(ThemeManager::ThemeName(), "Dark");
    Manager->SetTheme(7);  // outside the catalogue: saved and raised, providers not told
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(Extra->Names.size(), 1u);
    EXPECT_FALSE(ThemeManager::ThemeName().has_value());
    ThemeManager::SetThemeStatic(1);  // empty entry: the providers get the default theme's name
    EXPECT_EQ(Extra->Names.back(), "Light");

    // The record comes back on the next start.
    Manager = std::make_unique<ThemeManager>();
    Manager->Init(Store, MakeCatalog());
    // Index 1 was the last one set, and it is read back through the store by a new manager.
    EXPECT_EQ(ThemeManager::ThemeStatic(), 1);
    EXPECT_EQ(ThemeManager::ThemeCount(), 3);
}

TEST_F(ThemeManagerTest, ProvidersRegisterOnceAndNullIsIgnored) {
    // SetUp has already registered this provider. If the second call had added it again, the
    // second unregister below would return true.
    ThemeManager::RegisterThemeProvider(Extra);
    ThemeManager::RegisterThemeProvider(nullptr);
    EXPECT_TRUE(ThemeManager::UnregisterThemeProvider(Extra));
    EXPECT_FALSE(ThemeManager::UnregisterThemeProvider(Extra));
    ThemeManager::RegisterThemeProvider(Extra);
}

// Index 1 is empty and takes the style from the default theme. The flag chooses between the
// default style (true) and the alternative one (false), and index -1 is a miss that resets the
// output to Default.
TEST(ThemesCatalog, StatusBarStyleByTheSameIndexRules) {
    auto catalog = MakeCatalog();
    catalog->Themes[0]->DefaultStatusBarStyle = StatusBarStyle::Dark;
    catalog->Themes[0]->AlternativeStatusBarStyle = StatusBarStyle::Light;
    StatusBarStyle style;
    EXPECT_TRUE(catalog->GetStatusBarStyle(1, true, style));
    EXPECT_EQ(style, StatusBarStyle::Dark);
    EXPECT_TRUE(catalog->GetStatusBarStyle(0, false, style));
    EXPECT_EQ(style, StatusBarStyle::Light);
    EXPECT_FALSE(catalog->GetStatusBarStyle(-1, true, style));
    EXPECT_EQ(style, StatusBarStyle::Default);
}

}  // namespace
}  // namespace Quillfern::Themes
