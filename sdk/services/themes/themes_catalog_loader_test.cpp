#include "sdk/services/themes/themes_catalog_loader.h"

#include <gtest/gtest.h>

#include "hd_source_dir.h"
#include "sdk/core/extensions/enum_ext.h"

namespace Quillfern::Themes {
namespace {

TEST(ThemesCatalogLoader, PackagedCatalogueHasTheDefaultThemeAndEveryCommonKey) {
    std::string error;
    const auto catalog =
        ThemesCatalogLoader::Load(std::filesystem::path(HD_SOURCE_DIR) / "data/themes/catalog.json", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_FALSE(catalog->Themes.empty());
    EXPECT_EQ(catalog->DefaultThemeIndex, 0);
    EXPECT_EQ(catalog->Themes[0]->ThemeName, "Default");
    for (auto key : Extensions::SystemEnumExt::GetEnumValues<CommonThemeColor>()) {
        Color color;
        EXPECT_TRUE(catalog->GetColor(0, Extensions::SystemEnumExt::Name(key), color))
            << Extensions::SystemEnumExt::Name(key);
    }
    for (const char* key : {"Background", "Background2"}) {
        SpritePtr sprite;
        EXPECT_TRUE(catalog->GetSprite(0, key, sprite)) << key;
    }
    struct Case {
        const char* key;
        Color color;
    } cases[] = {{"um_ev_core_popup_title", {0, 0, 0, 1}},
                 {"toast_title_text", {1, 1, 1, 1}},
                 {"WidgetsBaseButtonText", {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        Color color;
        EXPECT_TRUE(catalog->GetColor(0, c.key, color)) << c.key;
        EXPECT_EQ(color, c.color) << c.key;
    }
    bool state = false;
    EXPECT_TRUE(catalog->GetState(0, "dc_toast_show", state));
    EXPECT_TRUE(state);
}

TEST(ThemesCatalogLoader, BadCataloguesNameTheirFault) {
    struct Case {
        const char* json;
        const char* fault;  // a part of the error
    } cases[] = {
        {"{", "parse"},
        {R"({"DefaultThemeIndex":1,"Themes":[{"ThemeName":"A"}]})", "DefaultThemeIndex"},
        {R"({"Themes":[{"CommonColors":{"Label":"red"}}]})", "Label"},
        {R"({"Themes":[{"Settings":[{"Kind":"Other","Name":"X"}]}]})", "unknown kind"},
        {R"({"Themes":[{"DefaultStatusBarStyle":"Bright"}]})", "status bar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_EQ(ThemesCatalogLoader::Parse(c.json, error), nullptr);
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
    std::string error;
    const auto empty = ThemesCatalogLoader::Load("/no/such/catalog.json", error);
    EXPECT_TRUE(empty->Themes.empty());
    EXPECT_FALSE(error.empty());
    Color color;
    EXPECT_TRUE(ThemesCatalogLoader::ParseColor("#FF000080", color));
    EXPECT_EQ(color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_FALSE(ThemesCatalogLoader::ParseColor("#GG0000", color));
}

}  // namespace
}  // namespace Quillfern::Themes
