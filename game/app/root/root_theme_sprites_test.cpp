// The themes' sprites reach the screen: every sprite the packaged catalogue
// names is drawn by the art tool, names that would leave the art folder
// resolve to nothing, and a themed image of the started app draws its
// theme's sprite.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "game/app/root/root_theme_sprites.h"
#include "game/app/root/start_application.h"
#include "game/app/root/testing/startup_fixture.h"
#include "sdk/services/themes/themed_component.h"
#include "sdk/ui/kit/themed_ui_targets.h"

namespace Harrowdeck::App {
namespace {

namespace fs = std::filesystem;
using Quillfern::Themes::Sprite;

// The art is read from the build tree, while the catalogue below comes from the source tree.
const fs::path ArtDir = fs::path(HD_BUILD_DIR) / "data/art";

// The sprite has something drawn in it (the art is not a blank rectangle).
bool HasInk(const Engine::Sprite& sprite) {
    // Only the sprite's own rectangle is scanned, so a neighbour in the same atlas cannot make an
    // empty sprite pass. One pixel with alpha above 128 is enough and ends the search.
    const auto& r = sprite.GetRect();
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
        for (int x = int(r.x); x < int(r.x + r.width); ++x)
            if (sprite.GetTexture()->GetPixel(x, y).a > 128) return true;
    return false;
}

TEST(ThemeSpriteSourceTest, EverySpriteOfThePackagedCatalogueIsDrawn) {
    std::ifstream in(fs::path(HD_SOURCE_DIR) / "data/themes/catalog.json");
    const auto catalog = nlohmann::json::parse(in);
    std::vector<std::pair<std::string, Sprite>> sprites;
    auto collect = [&](const std::string& where, const nlohmann::json& list) {
        // A missing Atlas becomes an empty string, which Resolve treats as a picture; a missing
        // Name makes at() throw and fails the test.
        for (const auto& [key, value] : list.items())
            sprites.push_back({where + "/" + key, Sprite{value.value("Atlas", ""), value.at("Name")}});
    };
    // CommonSprites and Sprites are optional and default to an empty object, but a theme without
    // Settings throws.
    for (const auto& theme : catalog.at("Themes")) {
        const std::string name = theme.value("ThemeName", "");
        collect(name, theme.value("CommonSprites", nlohmann::json::object()));
        for (const auto& setting : theme.at("Settings"))
            collect(name + "/" + setting.value("Name", ""), setting.value("Sprites", nlohmann::json::object()));
    }
    // Without this, a catalogue that yields no sprites would pass, since the loop below would
    // check nothing.
    ASSERT_GT(sprites.size(), 10u);
    ThemeSpriteSource source(ArtDir);
    for (const auto& [where, sprite] : sprites) {
        SCOPED_TRACE(where + " -> " + sprite.Atlas + ":" + sprite.Name);
        const auto resolved = source.Resolve(sprite);
        // Must stop here on null, because HasInk dereferences the sprite.
        ASSERT_NE(resolved, nullptr);
        EXPECT_TRUE(HasInk(*resolved));
    }
}

TEST(ThemeSpriteSourceTest, AtlasesPicturesAndRefusedNames) {
    struct Case {
        const char* Name;
        Sprite Asked;
        bool Found;
    };
    // Several refused names lead back to art that exists: from the art folder, "../art/ui/ui" is
    // the same atlas as "ui". A null there comes from the name check, not from a missing file.
    const std::vector<Case> cases = {
        {"an atlas named by its folder", {"ui", "lock"}, true},
        {"an atlas with its folder", {"cards/skin", "waste_recycle"}, true},
        {"a picture", {"", "backgrounds/background_1_preview"}, true},
        {"a sprite the atlas lacks", {"ui", "no_such_sprite"}, false},
        {"a missing atlas", {"no_such_atlas", "lock"}, false},
        {"a missing picture", {"", "backgrounds/none"}, false},
        {"an atlas above the art folder", {"../art/ui/ui", "lock"}, false},
        {"an atlas through a parent part", {"ui/../ui/ui", "lock"}, false},
        {"an absolute atlas", {(ArtDir / "ui/ui").string(), "lock"}, false},
        {"a picture above the art folder", {"", "../art/backgrounds/background_1_preview"}, false},
        {"an absolute picture", {"", (ArtDir / "backgrounds/background_1_preview").string()}, false},
        {"a backslash", {"", "backgrounds\\background_1_preview"}, false},
        {"an empty part", {"", "backgrounds//background_1_preview"}, false},
        {"an empty picture name", {"", ""}, false},
    };
    // One source serves all cases, so the "ui" atlas cached by the first case also answers the
    // later request for a sprite it lacks.
    ThemeSpriteSource source(ArtDir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Asked twice: a cached answer is the same as the first one.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(source.Resolve(c.Asked) != nullptr, c.Found);
    }
}

class ThemeSpritesAppTest : public Testing::StartupFixture {
protected:
    void StartWithArt() {
        pump.emplace();
        Install();
        auto settings = Settings_();
        settings.ArtDir = ArtDir;
        StartApplication(settings);
        pump->Step();
    }
    void TearDown() override {
        // The resolver is static and would keep the source alive into the next test, so it is
        // cleared before the fixture is torn down.
        ThemeSpriteSource::Install(nullptr);
        StartupFixture::TearDown();
    }
};

TEST_F(ThemeSpritesAppTest, AThemedImageOfTheStartedAppDrawsItsThemeSprite) {
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
    StartWithArt();
    ASSERT_TRUE(RunUntilSecondPhase());

    auto canvas = Engine::UI::RectTransform::Create("ThemedCanvas");
    // A high sorting order puts this canvas over the loading screen, which could otherwise hide
    // the star.
    canvas->AddComponent<Engine::UI::Canvas>()->sortingOrder = 500;
    auto object = Engine::UI::RectTransform::Create("Star", &canvas->GetTransform());
    // Inactive while it is put together, so the themed component has its key and image before the
    // object is activated.
    object->SetActive(false);
    auto& rect = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
    rect.SetSizeDelta({288, 288});
    auto image = object->AddComponent<Engine::UI::Image>();
    image->SetColor({1.0f, 0.8f, 0.0f, 1.0f});
    auto themed = object->AddComponent<Quillfern::Themes::ThemedSpriteCommon>();
    themed->SetKey("banner_star_unlocked");
    themed->SetImage(std::make_shared<Quillfern::UI::Elements::ThemedUiImage>(image));
    object->SetActive(true);
    pump->Step();

    ASSERT_NE(image->Sprite(), nullptr);
    // The key and the sprite's name differ, so the name must have come from the theme and not from
    // the key.
    EXPECT_EQ(image->Sprite()->Name(), "star_unlocked");
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
    ASSERT_NE(shot, nullptr);
    std::string error;
    // Saved before the pixel checks, so the picture is there to look at when they fail.
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "themed_star_image", error)) << error;

    // The star's middle is the image's gold; the image's corner, outside the
    // star, lets the loading screen through (a plain image would be gold there).
    const auto middle = shot->GetPixel(width / 2, height / 2);
    // The image's colour in bytes is 255, 204, 0; these bounds leave some room around it.
    EXPECT_GT(middle.r, 230);
    EXPECT_GT(middle.g, 180);
    EXPECT_LT(middle.b, 40);
    // Half of the 288 wide image is 144, so an offset of 140 lands 4 pixels inside its corner when
    // a canvas unit is one pixel.
    const auto corner = shot->GetPixel(width / 2 - 140, height / 2 - 140);
    EXPECT_FALSE(corner.r > 230 && corner.g > 180 && corner.b < 40) << int(corner.r) << "," << int(corner.g);
}

}  // namespace
}  // namespace Harrowdeck::App
