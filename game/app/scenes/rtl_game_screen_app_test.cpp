// The high-score game screen in Arabic as a player sees it: the window is
// mirrored, and each of the top panel's values is drawn inside its own cell,
// under its caption, whether the app starts in Arabic or turns to it later.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/testing/game_screen_app.h"
#include "game/screen/stats_panels.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::App {
namespace {

using Testing::Service;

struct Start {
    const char* name;
    const char* startLanguage;  // the device's language at start-up
    bool switchToArabic;        // turned to Arabic once the table is shown
};

class RtlGameScreenApp : public Testing::GameScreenApp, public ::testing::WithParamInterface<Start> {
protected:
    void SetUp() override {
        GameScreenApp::SetUp();
        // The new loop deals a high-score game from the menu.
        UseNewLoopScreen("phone-portrait", GetParam().startLanguage);
    }
    // Light pixels (the panel's values on its dark strip) in the value's share of a stat's cell: its
    // full width, between the multiplier badge's room and the caption.
    int LightPixelsInValueOf(const std::string& valueName) {
        auto* cell = Part(valueName + "Cell");
        auto* caption = Part(valueName + "Caption");
        EXPECT_NE(cell, nullptr) << valueName;
        EXPECT_NE(caption, nullptr) << valueName;
        if (!cell || !caption) return 0;
        pump.Step(Frame);
        const auto frame = driver->Frames().Capture();
        const auto c = cell->GetWorldCorners();
        const auto top = caption->GetWorldCorners()[0].y;
        const float height = c[2].y - c[0].y;
        int count = 0;
        for (int x = static_cast<int>(std::min(c[0].x, c[2].x)); x < static_cast<int>(std::max(c[0].x, c[2].x)); ++x) {
            for (int y = static_cast<int>(c[0].y + height * 0.26f); y < static_cast<int>(top); ++y) {
                const auto p = frame->GetPixel(x, frame->Height() - 1 - y);
                if (p.r + p.g + p.b > 450) ++count;
            }
        }
        return count;
    }
};

TEST_P(RtlGameScreenApp, EveryTopPanelValueIsDrawnInItsOwnCell) {
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    ASSERT_NE(GameSceneUi::Current(), nullptr);
    ASSERT_NE(GameSceneUi::Current()->GameScreen(), nullptr);
    if (GetParam().switchToArabic) Service<Quillfern::Localization::ILocalizationController>()->SetLanguage("ar");
    pump.StepFor(0.6);
    auto localization = Service<Quillfern::Localization::ILocalizationController>();
    ASSERT_TRUE(localization && localization->IsArabic());
    // The window is mirrored: the back arrow, on the left in English, stands on the right.
    auto* back = Part("BackButton");
    ASSERT_NE(back, nullptr);
    EXPECT_GT(back->GetWorldCorners()[0].x, static_cast<float>(Engine::Screen::Width()) / 2);
    for (const char* value :
         {GameScreen::StatsParts::Score, GameScreen::StatsParts::Time, GameScreen::StatsParts::Moves}) {
        SCOPED_TRACE(value);
        // An Arabic-Indic zero ("٠"), the score and moves of a new deal, is a dot of a few pixels.
        EXPECT_GT(LightPixelsInValueOf(value), 3) << "the value is not drawn in its cell";
    }
    Shoot(std::string("RtlGameScreen-phone-portrait-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Starts, RtlGameScreenApp,
                         ::testing::Values(Start{"started-ar", "ar", false}, Start{"switched-ar", "en", true}),
                         [](const ::testing::TestParamInfo<Start>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace Harrowdeck::App
