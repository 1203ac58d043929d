/*
 * Exercises the settings reader by parsing JSON literals and passing them, with name lookups, to
 * ReadBramblerunEventScreenSettings. The lookups come from a Shelf, which answers from two maps
 * and logs the names in the order they are asked for. One test reads a mixed record and compares
 * the given fields with the JSON and some of the omitted ones with default-constructed settings.
 * Two table tests pin the exact error text, path included, that comes with a null asset. The last
 * test starts from raw bytes through FromBundleBytes.
 */
#include "sdk/events/types/quest/ui/bramblerun_event_screen_settings_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Quillfern::Events::Bramblerun {
namespace {

// Lookups over a few named pictures and templates; every name asked for is noted.
struct Shelf {
    std::map<std::string, std::shared_ptr<const Engine::Sprite>> pictures;
    std::map<std::string, std::shared_ptr<Engine::GameObject>> templates;
    std::vector<std::string> asked;

    // Both functions capture this Shelf by pointer, so it must outlive the lookups and stay where
    // it is; once it is moved or destroyed they would write to the wrong object or a dead one.
    BramblerunScreenSettingsLookups Lookups() {
        BramblerunScreenSettingsLookups lookups;
        lookups.Picture = [this](const std::string& name) -> std::shared_ptr<const Engine::Sprite> {
            asked.push_back(name);
            // find, not operator[], so that an unknown name answers null without adding an entry
            // to the map.
            const auto it = pictures.find(name);
            return it != pictures.end() ? it->second : nullptr;
        };
        lookups.Template = [this](const std::string& name) -> std::shared_ptr<Engine::GameObject> {
            asked.push_back(name);
            const auto it = templates.find(name);
            return it != templates.end() ? it->second : nullptr;
        };
        return lookups;
    }
};

// Each call makes a new sprite, so the pointer comparisons in the test can tell a picture that
// landed in the wrong field from the right one.
std::shared_ptr<const Engine::Sprite> Picture() {
    auto texture = Engine::Texture::Create(2, 2);
    texture->Fill({10, 20, 30, 255});
    return Engine::Sprite::FromTexture(std::move(texture));
}

TEST(ScreenSettingsReaderTest, ReadsTheGivenFieldsResolvesNamesAndKeepsDefaultsForTheRest) {
    Engine::FramePump pump;  // the world the template object lives in
    Shelf shelf;
    shelf.pictures = {{"pause", Picture()}, {"water", Picture()}, {"island_2", Picture()}};
    shelf.templates = {{"chest", Engine::GameObject::Create("Chest")}};
    const auto root = nlohmann::json::parse(R"({
        "PausePopupContent": "pause",
        "ScrollSettings": {
            "TopOffset": 300,
            "Open": {"ScrollShowEase": [0.1, 0.2, 0.3, 0.4], "DisableScrollAnimationByDefault": true},
            "Background": {"SkyColor": "#FF000080", "TiledWaterSprite": "water", "TiledWaterColor": [0, 0, 1],
                           "FinishSettings": {"ChestTemplate": "chest", "CloudSprite": "missing"}},
            "Decorations": {"IslandsVariants": [{"DecorationTypeId": 2, "Sprite": "island_2"}]},
            "Lurkers": {"DirectionPattern": [1, 2, 3], "PlayersOffset": [4, 5]},
            "Players": {"UserSize": [40, 41], "BackgroundsPalette": ["#00FF00"],
                        "LinesPatterns": [{"LineMaxCapacity": 2, "Variants": [{"Positions": [[1, 2], [3, 4]]}]}],
                        "JumpSettings": {"JumpEase": "Linear", "JumpScale1Value": [1, 2, 3]}}}})");
    std::string error;
    const auto asset = ReadBramblerunEventScreenSettings(root, shelf.Lookups(), error);
    // ASSERT stops the test here on null, since everything after it dereferences the asset; the
    // reader's own message is printed with the failure.
    ASSERT_NE(asset, nullptr) << error;
    EXPECT_EQ(error, "");
    // Omitted fields are compared with a default-constructed object, not with literals, so
    // changing a default does not break this test.
    const BramblerunEventScreenScrollSettings defaults;
    const auto& s = asset->ScrollSettings;
    EXPECT_EQ(asset->PausePopupContent, shelf.pictures["pause"]);
    EXPECT_FLOAT_EQ(s.TopOffset, 300);
    EXPECT_FLOAT_EQ(s.MaxSkySize, defaults.MaxSkySize) << "absent: the default";
    EXPECT_EQ(s.Open.ScrollShowEase, (EaseVector{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_TRUE(s.Open.DisableScrollAnimationByDefault);
    // Two hex digits per channel: FF is 255/255 = 1, 00 is 0, and the optional fourth pair, 80, is
    // an alpha of 128/255, about 0.5.
    EXPECT_EQ(s.Background.SkyColor, (Engine::Color{1, 0, 0, 128 / 255.0f}));
    // The array held three numbers, [0, 0, 1]; the alpha left out reads as 1.
    EXPECT_EQ(s.Background.TiledWaterColor, (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(s.Background.TiledWaterSprite, shelf.pictures["water"]);
    EXPECT_EQ(s.Background.FinishSettings.ChestTemplate, shelf.templates["chest"]);
    EXPECT_EQ(s.Background.FinishSettings.CloudSprite, nullptr) << "a name the package lacks: no picture";
    ASSERT_EQ(s.Decorations.IslandsVariants.size(), 1U) << "a given list replaces the default one";
    EXPECT_EQ(s.Decorations.IslandsVariants[0].DecorationTypeId, 2U);
    EXPECT_EQ(s.Decorations.IslandsVariants[0].Sprite, shelf.pictures["island_2"]);
    // The entry gave no Color, so it has that of a fresh entry: defaults apply inside list
    // elements as well as in the fixed sections.
    EXPECT_EQ(s.Decorations.IslandsVariants[0].Color, BramblerunEventScreenDecorationIslandSetup{}.Color);
    EXPECT_EQ(s.Lurkers.DirectionPattern, (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_FLOAT_EQ(s.Lurkers.PlayersOffset.y, 5);
    EXPECT_FLOAT_EQ(s.Players.UserSize.x, 40);
    EXPECT_EQ(s.Players.BackgroundsPalette, (std::vector<Engine::Color>{{0, 1, 0, 1}}));
    ASSERT_EQ(s.Players.LinesPatterns.size(), 1U);
    EXPECT_EQ(s.Players.LinesPatterns[0].LineMaxCapacity, 2);
    ASSERT_EQ(s.Players.LinesPatterns[0].Variants.size(), 1U);
    ASSERT_EQ(s.Players.LinesPatterns[0].Variants[0].Positions.size(), 2U);
    EXPECT_FLOAT_EQ(s.Players.LinesPatterns[0].Variants[0].Positions[1].x, 3);
    EXPECT_EQ(s.Players.JumpSettings.JumpEase, Engine::Anim::Ease::Linear);
    EXPECT_FLOAT_EQ(s.Players.JumpSettings.JumpScale1Value.z, 3);
    // JumpSettings was given only in part; the fields it does not mention keep their defaults, so
    // a nested object is merged over them and does not reset its siblings.
    EXPECT_FLOAT_EQ(s.Players.JumpSettings.JumpDuration, defaults.Players.JumpSettings.JumpDuration);
    // Names are asked for in the reader's own field order. nlohmann::json keeps object keys
    // sorted, which would put FinishSettings before TiledWaterSprite, yet "water" comes before
    // "chest" here. "missing" is in the list too: the reader asks for it and accepts the null
    // answer.
    EXPECT_EQ(shelf.asked, (std::vector<std::string>{"pause", "water", "chest", "missing", "island_2"}));
}

TEST(ScreenSettingsReaderTest, AFieldOfTheWrongKindNamesItsPathAndGivesNothing) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Paths join field names with dots and give a zero-based index for an element that is an
    // object: the 5 in second place is IslandsVariants[1]. Lists of plain values are reported
    // whole, so the short pair [[1]] is blamed on Positions without an index of its own.
    const Case cases[] = {
        {R"({"PausePopupContent": 3})", "PausePopupContent: the name of an asset is expected"},
        {R"({"ScrollSettings": []})", "ScrollSettings: an object is expected"},
        {R"({"ScrollSettings": {"TopOffset": "340"}})", "ScrollSettings.TopOffset: a number is expected"},
        {R"({"ScrollSettings": {"Background": {"SkyColor": "blue"}}})",
         "ScrollSettings.Background.SkyColor: a colour \"#RRGGBB[AA]\" or [r, g, b, a] is expected"},
        {R"({"ScrollSettings": {"Lurkers": {"XPositions": -1}}})",
         "ScrollSettings.Lurkers.XPositions: an unsigned number is expected"},
        {R"({"ScrollSettings": {"Decorations": {"IslandsVariants": [{"Sprite": "a"}, 5]}}})",
         "ScrollSettings.Decorations.IslandsVariants[1]: an object is expected"},
        {R"({"ScrollSettings": {"Players": {"LinesPatterns": [{"Variants": [{"Positions": [[1]]}]}]}}})",
         "ScrollSettings.Players.LinesPatterns[0].Variants[0].Positions: an array of [x, y] is expected"},
        {R"({"ScrollSettings": {"Players": {"JumpSettings": {"JumpEase": "Wobbly"}}}})",
         "ScrollSettings.Players.JumpSettings.JumpEase: the name of an ease is expected"},
        {R"({"ScrollSettings": {"Open": {"ScrollShowEase": [1, 2, 3]}}})",
         "ScrollSettings.Open.ScrollShowEase: [x1, y1, x2, y2] is expected"},
    };
    for (const auto& c : cases) {
        // The rows share the same two checks, so the JSON is attached to any failure to show which
        // row it came from.
        SCOPED_TRACE(c.json);
        Shelf shelf;
        std::string error;
        EXPECT_EQ(ReadBramblerunEventScreenSettings(nlohmann::json::parse(c.json), shelf.Lookups(), error), nullptr);
        EXPECT_EQ(error, c.error);
    }
}

TEST(ScreenSettingsReaderTest, NullIsAbsentAndTheFirstWrongFieldOfAnyKindIsTheOneNamed) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The first row expects success: null at either level counts as an absent key. The second has
    // two wrong fields, the flag in Open and UserSize in Players, and only the flag is named. The
    // others show that values are not converted: 1 is no boolean, 1.5 is not cut to an integer,
    // and one bad element rejects its whole list.
    const Case cases[] = {
        {R"({"PausePopupContent": null, "ScrollSettings": {"TopOffset": null, "Open": null}})", ""},
        {R"({"ScrollSettings": {"Open": {"DisableScrollAnimationByDefault": 1}, "Players": {"UserSize": 1}}})",
         "ScrollSettings.Open.DisableScrollAnimationByDefault: true or false is expected"},
        {R"({"ScrollSettings": {"Players": {"LinesPatterns": [{"LineMaxCapacity": 1.5}]}}})",
         "ScrollSettings.Players.LinesPatterns[0].LineMaxCapacity: an integer is expected"},
        {R"({"ScrollSettings": {"Players": {"LinesPatterns": {}}}})",
         "ScrollSettings.Players.LinesPatterns: an array of objects is expected"},
        {R"({"ScrollSettings": {"Players": {"BackgroundsPalette": ["#FFFFFF", 1]}}})",
         "ScrollSettings.Players.BackgroundsPalette: an array of colours is expected"},
        {R"({"ScrollSettings": {"Lurkers": {"DirectionPattern": [2, -3]}}})",
         "ScrollSettings.Lurkers.DirectionPattern: an array of unsigned numbers is expected"},
        {R"({"ScrollSettings": {"Players": {"JumpSettings": {"JumpScale1Value": [1, 2]}}}})",
         "ScrollSettings.Players.JumpSettings.JumpScale1Value: [x, y, z] is expected"},
        {R"({"ScrollSettings": {"Players": {"PlayerTemplate": ["runner"]}}})",
         "ScrollSettings.Players.PlayerTemplate: the name of an asset is expected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Shelf shelf;
        std::string error;
        const auto asset = ReadBramblerunEventScreenSettings(nlohmann::json::parse(c.json), shelf.Lookups(), error);
        // An empty expected message stands for a row that must give an asset, so a null result is
        // required exactly when the message is not empty.
        EXPECT_EQ(asset == nullptr, *c.error != '\0');
        EXPECT_EQ(error, c.error);
    }
}

TEST(ScreenSettingsReaderTest, TheRecordMustBeAJsonObject) {
    // Empty text and the cut-off object fail to parse, while "[1]" is valid JSON of the wrong
    // kind; all three must give the same message.
    for (const std::string text : {"", "[1]", "{\"a\":"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_EQ(BramblerunEventScreenSettingsRecord::FromBundleBytes({text.begin(), text.end()}, error), nullptr);
        EXPECT_EQ(error, "BramblerunEventScreenSettingsScriptable is not a JSON object");
    }
    std::string error;
    const std::string empty = "{}";
    const auto record = BramblerunEventScreenSettingsRecord::FromBundleBytes({empty.begin(), empty.end()}, error);
    ASSERT_NE(record, nullptr);
    Shelf shelf;
    EXPECT_NE(ReadBramblerunEventScreenSettings(record->Root, shelf.Lookups(), error), nullptr) << "all defaults";
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
