/*
 * Checks reading a themes asset from JSON text through to the answers of its provider. The three
 * tests cover choosing a theme with fallback to the default, independence of two reads of the same
 * bytes, and refusal of damaged input with a fitting reason.
 */
#include "sdk/events/core/common/themes/event_themes_provider_asset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillfern::Events::Core {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(EventThemesProviderAssetTest, ThemesAnswerByTheAppThemeElseTheDefault) {
    std::string error;
    // Only Light has `edge`, `icon` and `glow`, so an answer for those keys shows which theme is
    // in use.
    const auto asset = EventThemesProviderAsset::FromBundleBytes(Bytes(R"({"SettingName":"Events.Quest","Themes":[
        {"Key":"Light","IsDefault":true,"Colors":{"top":"#2E7D4F","edge":"#10203080"},
         "Sprites":{"icon":{"Atlas":"ui","Name":"leaf","PPU":2}},"States":{"glow":true}},
        {"Key":"Dark","Colors":{"top":"#000080FF"}}]})"),
                                                                 error);
    ASSERT_NE(asset, nullptr) << error;
    auto& provider = *asset->Provider;
    Themes::Color color;

    provider.SetTheme("Dark");
    ASSERT_TRUE(provider.GetColor("top", color));
    // The third pair of #000080FF is 0x80 = 128, hence blue 128 / 255, and the final FF is alpha
    // 1.
    EXPECT_EQ(color, (Themes::Color{0, 0, 128 / 255.0f, 1}));
    EXPECT_FALSE(provider.GetColor("edge", color)) << "a theme answers only its own keys";

    provider.SetTheme("Sepia");  // not in the asset: the default theme
    ASSERT_TRUE(provider.GetColor("top", color));
    EXPECT_EQ(color, (Themes::Color{0x2E / 255.0f, 0x7D / 255.0f, 0x4F / 255.0f, 1}));
    ASSERT_TRUE(provider.GetColor("edge", color));
    // #10203080 has eight digits, so its last pair, 0x80, is the alpha and not part of the colour.
    EXPECT_FLOAT_EQ(color.a, 128 / 255.0f);
    Themes::SpritePtr sprite;
    float ppu = 0;
    ASSERT_TRUE(provider.GetSpriteExtended("icon", sprite, ppu));
    EXPECT_EQ(*sprite, (Themes::Sprite{"ui", "leaf"}));
    EXPECT_EQ(ppu, 2);
    bool glow = false;
    EXPECT_TRUE(provider.GetState("glow", glow));
    EXPECT_TRUE(glow);
}

// Neither theme is marked default and SettingName is left out, so this also shows that an asset
// may lack both.
TEST(EventThemesProviderAssetTest, EachReadMakesItsOwnProvider) {
    const auto bytes =
        Bytes(R"({"Themes":[{"Key":"A","Colors":{"k":"#FF0000"}},{"Key":"B","Colors":{"k":"#00FF00"}}]})");
    std::string error;
    const auto first = EventThemesProviderAsset::FromBundleBytes(bytes, error);
    const auto second = EventThemesProviderAsset::FromBundleBytes(bytes, error);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->Provider->SetTheme("A");
    // The second choice comes after the first on purpose: with a shared current theme, the first
    // provider would now answer from B, whose red is 0.
    second->Provider->SetTheme("B");
    Themes::Color color;
    ASSERT_TRUE(first->Provider->GetColor("k", color));
    EXPECT_EQ(color.r, 1) << "the second read's theme choice leaked into the first";
}

TEST(EventThemesProviderAssetTest, DamagedAssetsAreRefusedWithTheReason) {
    // `error` is a part of the expected message, not the whole of it. Entries with only "theme 0:
    // " check that the loader's refusal is passed on with the index, without fixing its wording.
    // The case with a good theme before a bad one shows that indexes count from 0 and that the
    // good theme does not save the asset.
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {"", "not a JSON object"},
        {"[1,2]", "not a JSON object"},
        {R"({"Themes":"Light"})", "has no themes"},
        {R"({"Themes":[]})", "has no themes"},
        {R"({"SettingName":7,"Themes":[{"Key":"A"}]})", "SettingName"},
        {R"({"Themes":[3]})", "theme 0 is not an object"},
        {R"({"Themes":[{"Key":"A"},{"Colors":{}}]})", "theme 1 has no Key"},
        {R"({"Themes":[{"Key":""}]})", "theme 0 has no Key"},
        {R"({"Themes":[{"Key":"A","IsDefault":"yes"}]})", "IsDefault"},
        {R"({"Themes":[{"Key":"A","Colors":{"top":"green"}}]})", "bad colour for top"},
        {R"({"Themes":[{"Key":"A","Colors":{"top":12}}]})", "theme 0: "},
        {R"({"Themes":[{"Key":"A","Sprites":{"icon":{"Atlas":"ui"}}}]})", "theme 0: "},
        {R"({"Themes":[{"Key":"A","States":{"glow":1}}]})", "theme 0: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh string for each case, so a message from an earlier one cannot satisfy the search
        // below.
        std::string error;
        EXPECT_EQ(EventThemesProviderAsset::FromBundleBytes(Bytes(c.json), error), nullptr);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Quillfern::Events::Core
