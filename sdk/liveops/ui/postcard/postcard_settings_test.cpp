/*
 * Feeds small JSON texts to the two settings classes and checks what their lookups return,
 * including defaults for absent fields and null for no match. Nothing is shared between the tests;
 * each parses its own settings.
 */
#include "sdk/liveops/ui/postcard/postcard_settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace LiveOps {
namespace {

using Orientation = Quillfern::UI::QuillScreenOrientation;

TEST(PostcardSettingsTest, TheDeviceSettingIsTheFirstOfTheKindHoldingEveryAskedOrientation) {
    // The order of entries matters: the third one has no Orientation, so it keeps Everything and
    // would also match a tablet in Landscape, but the second comes first and gives 440.
    const auto settings = PostcardScreenSettings::FromJson(nlohmann::json::parse(R"({"_settings":[
        {"IsTablet":false,"Orientation":1,"PostcardSize":300},
        {"IsTablet":true,"Orientation":2,"PostcardSize":440},
        {"IsTablet":true,"PostcardSize":500,"ButtonsPositionPercent":12}]})"));
    struct Case {
        bool tablet;
        Orientation orientation;
        int size;  // 0: none matches
    };
    // Everything asks for all bits at once, so the tablet entry with Orientation 2 is passed over
    // and 500 is found.
    for (const auto& c : {Case{false, Orientation::Portrait, 300}, Case{false, Orientation::Landscape, 0},
                          Case{true, Orientation::Landscape, 440}, Case{true, Orientation::Portrait, 500},
                          Case{true, Orientation::Everything, 500}, Case{false, Orientation::Everything, 0}}) {
        SCOPED_TRACE(std::to_string(c.tablet) + " " + std::to_string(static_cast<int>(c.orientation)));
        const auto* found = settings.GetSettings(c.tablet, c.orientation);
        EXPECT_EQ(found ? found->PostcardSize : 0, c.size);
    }
    EXPECT_EQ(settings.GetSettings(true, Orientation::Portrait)->ButtonsPositionPercent, 12);
}

TEST(PostcardSettingsTest, CellSettingsReadTheirColoursAndRefuseAMalformedOne) {
    const auto settings = PostcardLevelViewSettings::FromJson(nlohmann::json::parse(R"({
        "IconInProgressScale":[0.6,0.6,1],"SelectedItemDifficult":2,
        "Difficulties":[{"Difficulty":2,"MainColor":"#FF000080"}],
        "Backgrounds":[{"BackgroundId":3,"TemplateTransform":"Star"}]})"));
    EXPECT_FLOAT_EQ(settings.IconInProgressScale.x, 0.6f);
    EXPECT_FLOAT_EQ(settings.IconUnlockedScale.x, 1) << "a missing field keeps its default";
    ASSERT_TRUE(settings.Find(2));
    // The last byte is alpha: 0x80 is 128, hence 128/255, about 0.5.
    EXPECT_EQ(settings.Find(2)->MainColor, (Engine::Color{1, 0, 0, 128 / 255.f}));
    EXPECT_EQ(settings.Find(2)->BackgroundColor, (Engine::Color{0, 0, 0, 0}));
    EXPECT_FALSE(settings.Find(1)) << "no entry: the cell's colours are fully transparent";
    EXPECT_EQ(settings.Backgrounds.at(0).TemplateTransform, "Star");
    // "red" is valid JSON text, so the throw comes from reading the colour, not from parse.
    EXPECT_THROW(PostcardLevelViewSettings::FromJson(
                     nlohmann::json::parse(R"({"Difficulties":[{"Difficulty":1,"MainColor":"red"}]})")),
                 nlohmann::json::exception);
}

}  // namespace
}  // namespace LiveOps
