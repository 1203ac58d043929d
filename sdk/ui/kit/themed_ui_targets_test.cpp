/*
 * Checks the theme targets end to end: a real theme manager loads a small catalog, themed
 * components pick values by key, and the targets put them on images. The fixture installs a
 * resolver that names each engine sprite after its theme sprite, so a test can tell which sprite
 * arrived by its name. Template builds the object under test, and the tests copy it onto the
 * fixture's canvas, activate it and compare sprite name and colour.
 */
#include "sdk/ui/kit/themed_ui_targets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/preference_store.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/services/themes/themed_component.h"
#include "sdk/services/themes/themes_catalog_loader.h"

namespace Quillfern::UI::Elements {
namespace {

// Two themes whose "back" key names a colour and a sprite of the sheet "art";
// theme 1 lacks "edge", which theme 0 (the default) has.
constexpr const char* Catalog = R"({"DefaultThemeIndex":0,"Themes":[
  {"ThemeName":"Day","Settings":[{"Kind":"Strings","Name":"Screens",
    "Colors":{"back":"#204060FF","edge":"#FF0000FF"},
    "Sprites":{"back":{"Atlas":"art","Name":"day"},"edge":{"Atlas":"art","Name":"edge"}}}]},
  {"ThemeName":"Night","Settings":[{"Kind":"Strings","Name":"Screens",
    "Colors":{"back":"#102030FF"},"Sprites":{"back":{"Atlas":"art","Name":"night"}}}]}]})";

// Matches none of the catalog's colours, so an image that still has it was not painted by a theme.
constexpr Engine::Color Painted{0.5f, 0.5f, 0.5f, 1};

// Expected colours go through the same parser as the catalog, so both sides are rounded alike and
// can be compared exactly.
Engine::Color ColorOf(const char* hex) {
    Themes::Color c;
    EXPECT_TRUE(Themes::ThemesCatalogLoader::ParseColor(hex, c)) << hex;
    return ToEngineColor(c);
}

class ThemedUiTargetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PreferenceStore::UseFile(_prefs.string());
        // Clearing the store drops any theme choice saved earlier, so each test starts on the
        // catalog's default, theme 0.
        Engine::PreferenceStore().DeleteAll();
        std::string error;
        auto catalog = Themes::ThemesCatalogLoader::Parse(Catalog, error);
        // A fatal assertion, so a catalog that fails to parse ends the set-up here and never
        // reaches Init.
        ASSERT_NE(catalog, nullptr) << error;
        _manager = std::make_unique<Themes::ThemeManager>();
        _manager->Init(
            std::make_shared<DataManagement::PrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>()),
            catalog);
        _texture = Engine::Texture::Create(8, 8);
        // The resolver is static and outlives the fixture, while this lambda holds the fixture's
        // pointer for _texture; TearDown has to clear it.
        ThemedUiImage::SetSpriteResolver([this](const Themes::Sprite& s) -> std::shared_ptr<const Engine::Sprite> {
            if (s.Atlas != "art") return nullptr;
            // All sprites cover the same 8 by 8 texture, so only the name tells "day" from
            // "night".
            return Engine::Sprite::Create(_texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 100, {}, s.Name);
        });
    }
    void TearDown() override {
        ThemedUiImage::SetSpriteResolver(nullptr);
        _manager.reset();
        std::filesystem::remove(_prefs);
    }

    // An inactive template: an image painted grey whose colour and sprite follow `key`.
    std::shared_ptr<Engine::GameObject> Template(const std::string& key) {
        auto o = Engine::UI::RectTransform::Create("Backdrop");
        // Deactivated before the themed components are added, so that they do not paint the
        // template itself.
        o->SetActive(false);
        o->AddComponent<Engine::UI::Image>()->SetColor(Painted);
        o->AddComponent<UiGraphicThemeTarget>();
        o->AddComponent<UiImageThemeTarget>();
        o->AddComponent<Themes::ThemedColorCommon>()->SetKey(key);
        o->AddComponent<Themes::ThemedSpriteCommon>()->SetKey(key);
        return o;
    }
    static std::string SpriteName(const Engine::GameObject& o) {
        // A missing sprite reads as an empty name, which is how the tests say that no sprite was
        // set. The object must have an image.
        const auto& sprite = o.GetComponent<Engine::UI::Image>()->Sprite();
        return sprite ? sprite->Name() : "";
    }
    static Engine::Color Color(const Engine::GameObject& o) { return o.GetComponent<Engine::UI::Image>()->GetColor(); }

    Engine::UI::Testing::UiFixture _screen;
    std::unique_ptr<Themes::ThemeManager> _manager;

private:
    // Named by process id so that parallel runs do not share preferences.
    std::filesystem::path _prefs =
        std::filesystem::temp_directory_path() / ("themed_ui_targets_" + std::to_string(::getpid()) + ".json");
    std::shared_ptr<Engine::Texture> _texture;
};

// A window made from a template paints its own image, and again on each
// theme change; the template itself keeps its look.
TEST_F(ThemedUiTargetsTest, ACopyOfATemplateTakesItsThemeOnItsOwnImage) {
    auto original = Template("back");
    auto copy = Engine::Instantiate(*original, &_screen.canvasObject->GetTransform());
    // The copy is made from an inactive object and has to be switched on before its themed
    // components take effect.
    copy->SetActive(true);
    EXPECT_EQ(SpriteName(*copy), "day");
    EXPECT_EQ(Color(*copy), ColorOf("#204060FF"));

    _manager->SetTheme(1);
    EXPECT_EQ(SpriteName(*copy), "night");
    EXPECT_EQ(Color(*copy), ColorOf("#102030FF"));
    // Checked after both themes have been applied to the copy: if the copy's targets still pointed
    // at the template's image, "night" would show up here.
    EXPECT_EQ(SpriteName(*original), "");
    EXPECT_EQ(Color(*original), Painted);
}

TEST_F(ThemedUiTargetsTest, KeysTheThemeLacksAndObjectsWithoutAnImageKeepTheirLook) {
    struct Case {
        const char* name;
        const char* key;
        int theme;
        const char* sprite;
        Engine::Color color;
    };
    // The first case has no value in either theme, so the grey and the empty sprite stay. In the
    // second, theme 1 has no "edge", so the red and the sprite come from theme 0.
    const Case cases[] = {
        {"no theme has the key", "missing", 0, "", Painted},
        {"the current theme lacks it: the default theme's value", "edge", 1, "edge", ColorOf("#FF0000FF")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Chosen before the copy exists, so this case tests the look on activation, not the
        // reaction to a change.
        _manager->SetTheme(c.theme);
        // The template is a temporary that this statement lets go of, so the copy has to work
        // without it.
        auto o = Engine::Instantiate(*Template(c.key), &_screen.canvasObject->GetTransform());
        o->SetActive(true);
        EXPECT_EQ(SpriteName(*o), c.sprite);
        EXPECT_EQ(Color(*o), c.color);
    }

    // The targets on an object without a graphic do nothing, through a theme change too.
    auto bare = Engine::UI::RectTransform::Create("Bare", &_screen.canvasObject->GetTransform());
    bare->AddComponent<UiGraphicThemeTarget>();
    bare->AddComponent<UiImageThemeTarget>();
    bare->AddComponent<Themes::ThemedColorCommon>()->SetKey("back");
    bare->AddComponent<Themes::ThemedSpriteCommon>()->SetKey("back");
    // The last case left theme 1 active, so this is a real change and the bare object's components
    // are asked to apply again.
    _manager->SetTheme(0);
    // Getting here without a crash is half of the test; the other half is that the targets did not
    // add a graphic of their own.
    EXPECT_EQ(bare->GetComponent<Engine::UI::Graphic>(), nullptr);
}

}  // namespace
}  // namespace Quillfern::UI::Elements
