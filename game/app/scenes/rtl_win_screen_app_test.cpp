// The win screen of the app started in Arabic, in the classic loop and in the
// new loop's high-score mode: it comes in mirrored, and each screen is written
// out for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/win_app.h"

namespace Harrowdeck::App {
namespace {

struct Loop {
    const char* name;
    const char* group;  // the new loop's A/B group
};

class RtlWinScreenApp : public Testing::WinApp, public ::testing::WithParamInterface<Loop> {
protected:
    void SetUp() override {
        WinApp::SetUp();
        UseNewLoopScreen("phone-portrait", "ar");
        Settings.AbGroups = {{"ab_newloop", GetParam().group}};
    }
};

TEST_P(RtlWinScreenApp, TheWinScreenComesInMirrored) {
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    SolveTable();
    auto& window = EnteredWindow();
    pump.StepFor(0.6);
    // The screen mirrors its own parts: the way to the menu, left of a new game in English, is on the right.
    auto centre = [&](const char* part) {
        auto* rect = Engine::FindPart<Engine::UI::RectTransform>(window, part);
        EXPECT_NE(rect, nullptr) << part;
        if (!rect) return 0.0f;
        const auto c = rect->GetWorldCorners();
        return (c[0].x + c[2].x) / 2;
    };
    EXPECT_GT(centre("MainButton"), centre("NewGameButton")) << "the win screen does not read from the right";
    Shoot(std::string("RtlWinScreen-phone-ar-") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Loops, RtlWinScreenApp,
                         ::testing::Values(Loop{"classic", "ab_newloop_off"}, Loop{"newloop", "ab_newloop_on"}),
                         [](const ::testing::TestParamInfo<Loop>& info) { return std::string(info.param.name); });

// The new loop's high-score rows in each language: a row's label, read from
// either side, ends short of the gold badge of the row's gain, and its text
// fits that box (a long title shrinks rather than running under the badge).
class HighScoreRowsApp : public Testing::WinApp, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WinApp::SetUp();
        UseNewLoopScreen("phone-portrait", GetParam());
        Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}};
    }
    // Left and right of a part on the screen, mirrored or not.
    static std::pair<float, float> Span(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return {std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x)};
    }
};

TEST_P(HighScoreRowsApp, TheRowLabelsStopShortOfTheGainBadge) {
    StartAtMenuPastTheTutorial();
    NewGameFromTheMenu();
    SolveTable();
    auto& window = EnteredWindow();
    pump.StepFor(1.5);
    Shoot(std::string("HighScoreRows-phone-") + GetParam());
    int badges = 0;
    for (int period = 1; period <= 4; ++period) {
        const std::string cell = "Cell" + std::to_string(period);
        SCOPED_TRACE(cell);
        auto* row = Engine::FindDescendant(window.GetTransform(), cell);
        ASSERT_NE(row, nullptr);
        auto* label = static_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(*row, "Label"));
        auto* badge = static_cast<Engine::UI::RectTransform*>(Engine::FindDescendant(*row, "DiffPanel"));
        ASSERT_NE(label, nullptr);
        ASSERT_NE(badge, nullptr);
        auto text = label->GetGameObject().GetComponent<Engine::UI::Text>();
        ASSERT_NE(text, nullptr);
        ASSERT_NE(text->Layout(), nullptr);
        EXPECT_TRUE(text->Layout()->Fits()) << "the label's text runs out of its box: " << text->GetText();
        const auto [labelLeft, labelRight] = Span(*label);
        const auto [badgeLeft, badgeRight] = Span(*badge);
        EXPECT_TRUE(labelRight <= badgeLeft || labelLeft >= badgeRight)
            << "the label's box reaches under the badge: label " << labelLeft << ".." << labelRight << ", badge "
            << badgeLeft << ".." << badgeRight;
        if (badge->GetGameObject().ActiveInHierarchy()) ++badges;
    }
    EXPECT_GT(badges, 0) << "no row shows a gain: the check ran on no badge";
}

INSTANTIATE_TEST_SUITE_P(Languages, HighScoreRowsApp, ::testing::Values("ar", "de", "en"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace Harrowdeck::App
