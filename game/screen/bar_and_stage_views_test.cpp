// The bottom bar over the app's table on a phone and a tablet held sideways
// (on tablets the default bar spreads its buttons between the table's border
// cards), and the no-more-moves stage that dims the table under its title,
// checked by taps and by the pixels drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/ui/image.h"
#include "game/screen/animations/game_screen_animations_template.h"
#include "game/screen/animations/nmm_stage_animation.h"
#include "game/screen/animations/no_more_moves_view.h"
#include "game/screen/boosters/booster_bar.h"
#include "game/screen/boosters/booster_buttons.h"
#include "game/screen/bottom_button_in_apps.h"
#include "game/screen/bottom_buttons.h"
#include "game/screen/bottom_buttons_in_apps.h"
#include "game/screen/counted_buttons.h"
#include "game/screen/find_in.h"
#include "game/screen/game_screen_template.h"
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

// One button of a bar as drawn: its face, its label's box and the corner badge over them.
struct DrawnButton {
    std::string name;
    const Engine::UI::RectTransform* face;
    const Engine::UI::RectTransform* label;
    const Engine::UI::RectTransform* badge;
};

const Engine::UI::RectTransform* RectIn(const Engine::Transform& root, const char* name) {
    return static_cast<const Engine::UI::RectTransform*>(Engine::FindDescendant(root, name));
}

// The counted bars of a high-score game (no restart: three buttons) and of a daily game of the new loop
// (restart too: four), the joker booster joining the plain one as the app adds it, on a phone either way up
// and a tablet held sideways: every corner badge is drawn whole inside the window, the buttons' faces stay
// apart, and each button's label is drawn on its face under the badge.
TEST_F(BarAndStage, TheCountedBarsKeepTheirBadgesAndLabelsInsideTheWindow) {
    struct Case {
        const char* profile;
        Core::GameMode mode;
        bool shop;
    };
    std::vector<Case> cases;
    for (const char* profile : {"phone-portrait", "phone-landscape", "tablet-landscape"})
        for (Core::GameMode mode : {Core::GameMode::HighScore, Core::GameMode::DailyChallenge})
            for (bool shop : {false, true}) cases.push_back({profile, mode, shop});
    for (const Case& c : cases) {
        const std::string what = std::string(c.profile) +
                                 (c.mode == Core::GameMode::HighScore ? "_highscore" : "_daily") +
                                 (c.shop ? "_inapps" : "_counted");
        SCOPED_TRACE(what);
        OnDevice(c.profile);
        OpenIn(c.mode, [&](GameScreenServices& s, GameScreenHooks&) {
            s.NewLoopOn = true;
            s.ShopEnabled = c.shop;
        });
        std::vector<DrawnButton> row;
        auto* restart = Part(BottomBarParts::Restart);
        ASSERT_NE(restart, nullptr);
        if (restart->GetGameObject().ActiveInHierarchy())
            row.push_back(
                {"restart", RectIn(*restart, CountedButtonParts::Background), RectIn(*restart, "Label"), nullptr});
        if (c.shop) {
            ASSERT_NE(dynamic_cast<BottomButtonsHighScoreInApps*>(Window().BottomButtons()), nullptr);
            for (const char* name : {BottomBarParts::Hint, BottomBarParts::Undo, InAppBarParts::Joker}) {
                const auto* button = Part(name);
                ASSERT_NE(button, nullptr) << name;
                row.push_back({name, RectIn(*button, InAppButtonParts::Background), RectIn(*button, "Label"),
                               RectIn(*button, InAppButtonParts::Badge)});
            }
        } else {
            auto* bar = dynamic_cast<BottomButtonsHighScore*>(Window().BottomButtons());
            ASSERT_NE(bar, nullptr);
            for (const char* name : {BottomBarParts::Hint, BottomBarParts::Undo}) {
                const auto* button = Part(name);
                ASSERT_NE(button, nullptr) << name;
                row.push_back({name, RectIn(*button, CountedButtonParts::Background), RectIn(*button, "Label"),
                               RectIn(*button, CountedButtonParts::Badge)});
            }
            auto* joker = Boosters::UI::BoosterBar::AddJoker(
                bar->Object(), [this](const std::string& key) { return Text(key); },
                GameScreenLayout::For(Window().Services().IsTablet).BarRowLook());
            ASSERT_NE(joker, nullptr);
            bar->AddButton(joker->GetGameObject());
            auto* look = joker->Looks.front();
            look->GetGameObject().SetActive(true);
            look->SetCounterText("+1");
            row.push_back({"joker", RectIn(look->GetTransform(), "Background"),
                           static_cast<const Engine::UI::RectTransform*>(&joker->Title->GetTransform()),
                           RectIn(look->GetTransform(), "Badge")});
        }
        ASSERT_EQ(row.size(), c.mode == Core::GameMode::HighScore ? 3u : 4u);
        pump.Step(Frame);
        const auto frame = driver->Frames().Capture();
        ASSERT_NE(frame, nullptr);
        const auto pixel = [&](float x, float y) {
            return frame->GetPixel(static_cast<int>(x), frame->Height() - 1 - static_cast<int>(y));
        };
        const float width = static_cast<float>(frame->Width()), height = static_cast<float>(frame->Height());
        for (std::size_t i = 0; i < row.size(); ++i) {
            const DrawnButton& b = row[i];
            SCOPED_TRACE(b.name);
            ASSERT_NE(b.face, nullptr);
            ASSERT_NE(b.label, nullptr);
            const auto face = b.face->GetWorldCorners();
            if (i + 1 < row.size())
                EXPECT_LT(face[2].x, row[i + 1].face->GetWorldCorners()[0].x) << "the face runs into the next one";
            std::array<Engine::Vector3, 4> badge{};
            if (b.badge) {
                badge = b.badge->GetWorldCorners();
                EXPECT_GE(badge[0].x, 0) << "the badge reaches past the window's left edge";
                EXPECT_LE(badge[2].x, width) << "the badge reaches past the window's right edge";
                EXPECT_LE(badge[2].y, height);
                // Its fill is drawn to both of its ends: the same colour near either end.
                const float y = (badge[0].y + badge[2].y) / 2;
                const auto left = pixel(std::clamp(badge[0].x + 2, 0.0f, width - 1), y);
                const auto right = pixel(std::clamp(badge[2].x - 2, 0.0f, width - 1), y);
                EXPECT_NEAR(left.r, right.r, 24) << "the badge's ends differ";
                EXPECT_NEAR(left.g, right.g, 24) << "the badge's ends differ";
                EXPECT_NEAR(left.b, right.b, 24) << "the badge's ends differ";
            }
            // Light label pixels on the face, inside the label's box and off the badge.
            const auto label = b.label->GetWorldCorners();
            int lit = 0;
            for (float x = std::max(face[0].x, label[0].x); x < std::min(face[2].x, label[2].x); ++x) {
                for (float y = std::max(face[0].y, label[0].y); y < std::min(face[2].y, label[2].y); ++y) {
                    if (b.badge && x >= badge[0].x && x <= badge[2].x && y >= badge[0].y && y <= badge[2].y) continue;
                    const auto p = pixel(x, y);
                    if (std::min({p.r, p.g, p.b}) > 200) ++lit;
                }
            }
            EXPECT_GT(lit, 10) << "the label is not drawn on its face";
        }
        Shoot("bar_fit_" + what);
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
