// The bottom bar over the app's table on a phone and a tablet held sideways
// (on tablets the default bar spreads its buttons between the table's border
// cards), and the no-more-moves stage that dims the table under its title,
// checked by taps and by the pixels drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/image.h"
#include "game/screen/animations/game_screen_animations_template.h"
#include "game/screen/animations/nmm_stage_animation.h"
#include "game/screen/animations/no_more_moves_view.h"
#include "game/screen/bottom_buttons.h"
#include "game/screen/find_in.h"
#include "game/screen/testing/screen_app.h"

namespace Harrowdeck::GameScreen {
namespace {

class BarAndStage : public Testing::ScreenApp {
protected:
    Engine::Color32 Pixel(Engine::Vector2 at) {
        pump.Step(Frame);
        const auto frame = driver->Frames().Capture();
        return frame->GetPixel(static_cast<int>(at.x), frame->Height() - 1 - static_cast<int>(at.y));
    }
    static int Brightness(Engine::Color32 c) { return c.r + c.g + c.b; }
    // How many pixels inside `rect` look like the stage title's gold.
    int GoldPixelsIn(const Engine::UI::RectTransform& rect) {
        pump.Step(Frame);
        const auto frame = driver->Frames().Capture();
        const auto c = rect.GetWorldCorners();
        int count = 0;
        for (int x = std::max(0, static_cast<int>(c[0].x)); x < std::min(frame->Width(), static_cast<int>(c[2].x));
             ++x) {
            for (int y = std::max(0, static_cast<int>(c[0].y)); y < std::min(frame->Height(), static_cast<int>(c[2].y));
                 ++y) {
                const auto p = frame->GetPixel(x, frame->Height() - 1 - y);
                if (p.r > 180 && p.g > 140 && p.b < 140) ++count;
            }
        }
        return count;
    }
    [[nodiscard]] float CentreX(const char* part) const { return CentreOf(*Part(part)).x; }
};

// On a tablet the default bar's buttons take the span between the border cards (moved by the card
// offsets of the orientation), evenly; on a phone they take the whole bar. A tap on the hint button
// still reaches it.
TEST_F(BarAndStage, TheDefaultBarSpreadsBetweenTheBorderCardsOnATablet) {
    struct Case {
        const char* profile;
        bool tablet;
    };
    for (const Case& c :
         {Case{"tablet-landscape", true}, Case{"tablet-portrait", true}, Case{"phone-portrait", false}}) {
        SCOPED_TRACE(c.profile);
        OnDevice(c.profile);
        OpenIn(Core::GameMode::Random);
        pump.Step(Frame);
        auto* bar = dynamic_cast<BottomButtonsDefault*>(Window().BottomButtons());
        ASSERT_NE(bar, nullptr);
        const auto edges = bar->RectTransform().GetWorldCorners();
        float from = edges[0].x, to = edges[2].x;
        if (c.tablet) {
            const auto cards = Window().BorderCardsScreenX();
            ASSERT_TRUE(cards.has_value());
            const bool portrait = Engine::Screen::Height() >= Engine::Screen::Width();
            from = (*cards)[0] + static_cast<float>(BottomButtonsDefault::LeftCardOffset(portrait));
            to = (*cards)[1] - static_cast<float>(BottomButtonsDefault::RightCardOffset(portrait));
            EXPECT_GT(bar->Paddings().Left, 0);
        }
        const float third = (to - from) / 3;
        EXPECT_NEAR(CentreX(BottomBarParts::Restart), from + third / 2, 1.5f);
        EXPECT_NEAR(CentreX(BottomBarParts::Hint), from + third * 1.5f, 1.5f);
        EXPECT_NEAR(CentreX(BottomBarParts::Undo), from + third * 2.5f, 1.5f);

        // Each button's face is drawn where it now sits, in the bar's button colour.
        const auto face = Pixel(CentreOf(*Part(BottomBarParts::Hint)) + Engine::Vector2{0, -8});
        const auto gap = Pixel({(CentreX(BottomBarParts::Restart) + CentreX(BottomBarParts::Hint)) / 2,
                                CentreOf(*Part(BottomBarParts::Hint)).y - 8});
        EXPECT_NE(Brightness(face), Brightness(gap)) << "no button drawn at the hint's place";
        Shoot(std::string("default_bar_") + c.profile);

        const int hints = Game().Stats.UsedHintsCount;
        TapPart(BottomBarParts::Hint);
        EXPECT_EQ(Game().Stats.UsedHintsCount, hints + 1) << "the tap missed the hint button";
    }
}

TEST_F(BarAndStage, TheCountedBarPicturesOnAPhoneAndATabletHeldSideways) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        OnDevice(profile);
        OpenIn(Core::GameMode::DailyChallenge, [](GameScreenServices& s, GameScreenHooks&) {
            s.NewLoopOn = true;
            s.ShopEnabled = false;
        });
        ASSERT_NE(dynamic_cast<BottomButtonsHighScore*>(Window().BottomButtons()), nullptr);
        // Restart, hint and undo inside the screen, left to right.
        const float width = static_cast<float>(Engine::Screen::Width());
        EXPECT_GT(CentreX(BottomBarParts::Restart), 0);
        EXPECT_LT(CentreX(BottomBarParts::Restart), CentreX(BottomBarParts::Hint));
        EXPECT_LT(CentreX(BottomBarParts::Hint), CentreX(BottomBarParts::Undo));
        EXPECT_LT(CentreX(BottomBarParts::Undo), width);
        Shoot(std::string("counted_bar_") + profile);
    }
}

// A lost high-score stage: the backdrop dims the table, the title shows in gold at the middle, and at the
// end both go and the stage's end screen is asked for once.
TEST_F(BarAndStage, TheNoMoreMovesStageDimsTheTableUnderItsTitle) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        OnDevice(profile);
        int ends = 0;
        OpenIn(Core::GameMode::HighScore, [&](GameScreenServices&, GameScreenHooks& h) {
            h.ShowWinScreen = [&] { ++ends; };
            h.ReportLoss = nullptr;
        });
        auto& safe = Part(GameScreenTemplates::Safe)->GetGameObject();
        auto* stage = FindIn<NMMStageAnimation>(safe, GameScreenAnimationsTemplate::StageRoot);
        auto* view = FindIn<NoMoreMovesView>(safe, GameScreenAnimationsTemplate::StageRoot);
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(view, nullptr);
        const Engine::Vector2 corner{12, static_cast<float>(Engine::Screen::Height()) * 0.35f};
        const int before = Brightness(Pixel(corner));
        stage->Play();
        pump.StepFor(0.8f);
        EXPECT_LT(Brightness(Pixel(corner)), before * 0.6f) << "the table is not dimmed";
        auto* title = Part(GameScreenAnimationsTemplate::StageText);
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->GetGameObject().ActiveSelf());
        EXPECT_GT(GoldPixelsIn(*title), 40) << "no title drawn";
        // Past its punch, at its resting size.
        pump.StepFor(0.4f);
        Shoot(std::string("no_more_moves_stage_") + profile);
        pump.StepFor(1.1f);
        EXPECT_FALSE(title->GetGameObject().ActiveSelf());
        EXPECT_EQ(ends, 1);
        EXPECT_NEAR(Brightness(Pixel(corner)), before, 30) << "the backdrop stayed";
    }
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
