/*
 * Checks how JSON is laid over the default animation records: which fields change, which keep
 * their defaults, and the exact problem texts with their order. The first three tests feed small
 * inline documents to the two FromJson functions, covering valid overrides, values of the wrong
 * kind and nulls. The last one reads the packaged asset files from the source tree and expects no
 * problems, so a mistyped value in an asset fails here.
 */
#include "game/save/animations/animation_configs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include "hd_source_dir.h"

namespace Harrowdeck::Core::Data {
namespace {

TEST(AnimationConfigs, AnAssetOverridesWhatItCarriesAndKeepsTheRestAtTheirDefaults) {
    // Covers a plain number, an ease name and a curve stored under a key that differs from its
    // member's name.
    const auto json = nlohmann::json::parse(R"({
        "NhsWinScreenAnimationConfig": {"MoveDuration": 2, "Ease": "OutQuad"},
        "BoosterButtonAnimationConfig": {"DisabledStateTitleAplha": 0.4},
        "HighscoreWinScreenAnimationConfig": {"AnimationCurve": [[0, 0, 1, 1], [1, 1, 1, 1]]}
    })");
    std::vector<std::string> problems;
    const auto c = UIAnimationsConfig::FromJson(json, "ui_animations.json", problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_FLOAT_EQ(c.NhsWinScreenAnimationConfig.MoveDuration, 2);
    EXPECT_EQ(c.NhsWinScreenAnimationConfig.Ease, Ease::OutQuad);
    // StartDelay and ParticlesOffset are absent from a record that is present, so this shows that
    // overriding works by field and not by whole record.
    EXPECT_FLOAT_EQ(c.NhsWinScreenAnimationConfig.StartDelay, 1);
    EXPECT_FLOAT_EQ(c.NhsWinScreenAnimationConfig.ParticlesOffset, 0.8f);
    EXPECT_EQ(c.WinScreenScrollAnimationConfig.Ease, Ease::InOutCubic);
    ASSERT_TRUE(c.HighscoreWinScreenAnimationConfig.Curve);
    // Both keys have tangents of 1 on the way from (0, 0) to (1, 1), which makes the curve a
    // straight line and its middle 0.5.
    EXPECT_FLOAT_EQ(c.HighscoreWinScreenAnimationConfig.Curve->Evaluate(0.5f), 0.5f);
    EXPECT_FALSE(c.TournamentsBannerAnimationConfig.ShowCurve);
    // The derived delay follows from two untouched defaults, 0.125 + 0.4.
    EXPECT_FLOAT_EQ(c.ScoreVisualizeAnimationConfig.NHSDelay(), 0.525f);

    // Booster title alpha by state, unknown states 0.
    const auto& b = c.BoosterButtonAnimationConfig;
    // The 0.4 comes from the JSON above and the 1 from the default, so the table checks an
    // overridden and an untouched alpha together. 7 and -1 lie just outside the known states.
    const std::pair<int, float> alphas[] = {{0, 0}, {1, 1},    {2, 0.4f}, {3, 1}, {4, 0.4f},
                                            {5, 1}, {6, 0.4f}, {7, 0},    {-1, 0}};
    for (auto [state, alpha] : alphas) {
        SCOPED_TRACE(state);
        EXPECT_FLOAT_EQ(b.GetAlpha(state), alpha);
    }
}

TEST(AnimationConfigs, UnreadableFieldsKeepTheirDefaultsAndAreNamed) {
    // Four different faults: a string for a number, an unknown ease, a number for a whole record,
    // and a curve key with two numbers in place of four.
    const auto json = nlohmann::json::parse(R"({
        "WinScreenScrollAnimationConfig": {"Duration": "slow", "Ease": "Wobbly"},
        "TournamentsBannerAnimationConfig": 3,
        "LiveOpsBannerAnimationConfig": {"Show1BannerCurve": [[0, 1]]}
    })");
    std::vector<std::string> problems;
    const auto c = UIAnimationsConfig::FromJson(json, "ui_animations.json", problems);
    EXPECT_FLOAT_EQ(c.WinScreenScrollAnimationConfig.Duration, 0.6f);
    EXPECT_EQ(c.WinScreenScrollAnimationConfig.Ease, Ease::InOutCubic);
    EXPECT_FLOAT_EQ(c.TournamentsBannerAnimationConfig.AnimationDuration, 0.4f);
    // The order is that of the field tables, where WinScreenScroll comes before Tournaments and
    // LiveOps; reordering a table changes this list.
    const std::vector<std::string> expected{
        "ui_animations.json: WinScreenScrollAnimationConfig.Duration: not a number",
        "ui_animations.json: WinScreenScrollAnimationConfig.Ease: not an ease name",
        "ui_animations.json: TournamentsBannerAnimationConfig: not an object",
        "ui_animations.json: LiveOpsBannerAnimationConfig.Show1BannerCurve: not a list of [time, value, in, out] keys"};
    EXPECT_EQ(problems, expected);

    // FromJson appends to the list, so the earlier four problems would otherwise still be in it.
    problems.clear();
    // An empty array has no fields to misread, yet it must still be reported, and exactly once,
    // because the top level has to be an object.
    const auto boosters = BoosterAnimations::FromJson(nlohmann::json::parse("[]"), "booster_animations.json", problems);
    EXPECT_EQ(problems, (std::vector<std::string>{"booster_animations.json: not a JSON object"}));
    EXPECT_FLOAT_EQ(boosters.AcesAnimationConfig.CardMoveCustom.x1, 0.01f);
    EXPECT_FLOAT_EQ(boosters.FaceUpAnimationConfig.FlareCurve.Evaluate(1), 1);
}

TEST(AnimationConfigs, BoosterCurvesOfTheWrongKindKeepTheirDefaultsAndNullEmptiesAnOptionalCurve) {
    std::vector<std::string> problems;
    const auto boosters = BoosterAnimations::FromJson(nlohmann::json::parse(R"({
        "JokerAnimationConfig": {"CardMoveLinear": [0, 1], "ScaleDelay": null},
        "FaceUpAnimationConfig": {"FlareCurve": null}
    })"),
                                                      "booster_animations.json", problems);
    // ScaleDelay comes first although the JSON names CardMoveLinear first, since the Joker field
    // table lists it earlier.
    const std::vector<std::string> expected{
        "booster_animations.json: JokerAnimationConfig.ScaleDelay: not a number",
        "booster_animations.json: JokerAnimationConfig.CardMoveLinear: not four numbers",
        "booster_animations.json: FaceUpAnimationConfig.FlareCurve: not a list of [time, value, in, out] keys"};
    EXPECT_EQ(problems, expected);
    // The rejected pair [0, 1] must not leak into the curve in part; y1 is still the default 1.
    EXPECT_FLOAT_EQ(boosters.JokerAnimationConfig.CardMoveLinear.y1, 1);
    EXPECT_FLOAT_EQ(boosters.JokerAnimationConfig.ScaleDelay, 0.1f);
    EXPECT_FLOAT_EQ(boosters.FaceUpAnimationConfig.FlareCurve.Evaluate(1), 1);

    problems.clear();
    const auto ui = UIAnimationsConfig::FromJson(
        nlohmann::json::parse(R"({"HighscoreWinScreenAnimationConfig": {"AnimationCurve": null}})"), "ui.json",
        problems);
    // The curve is empty by default too, so it is this empty list that shows the null was accepted
    // as a value.
    EXPECT_TRUE(problems.empty());
    EXPECT_FALSE(ui.HighscoreWinScreenAnimationConfig.Curve);
}

TEST(AnimationConfigs, ThePackagedAssetsReadCleanly) {
    for (const char* name : {"ui_animations.json", "booster_animations.json"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(HD_SOURCE_DIR) + "/data/configs/" + name);
        // Stops the test at a file that cannot be opened, before an empty stream is parsed.
        ASSERT_TRUE(in);
        // With exceptions off, malformed text gives a discarded value instead of throwing;
        // FromJson then reports it as not a JSON object and the check below fails with that text.
        const auto json = nlohmann::json::parse(in, nullptr, false);
        std::vector<std::string> problems;
        if (std::string(name) == "ui_animations.json") {
            (void)UIAnimationsConfig::FromJson(json, name, problems);
        } else {
            (void)BoosterAnimations::FromJson(json, name, problems);
        }
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
