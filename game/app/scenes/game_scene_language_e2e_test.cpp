// The game scene's windows in a right-to-left language: the scene's windows
// manager tells them the app's language, so they mirror themselves once for
// Arabic and follow a language change while they are shown, as the menu's do;
// the game screen's own texts still read the right way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/app/scenes/testing/game_screen_app.h"
#include "game/screen/bottom_buttons.h"
#include "game/screen/popups/game_screen_popups.h"
#include "game/screen/stats_panels.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::App {
namespace {

using Testing::GameScreenApp;
using Testing::Service;

bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Engine::Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// True when the element is drawn mirrored on the screen (its right edge left of its left edge).
bool DrawnMirrored(const Engine::Component& part) {
    const auto c = static_cast<const Engine::UI::RectTransform&>(part.GetTransform()).GetWorldCorners();
    return c[2].x < c[0].x;
}

class GameSceneLanguageApp : public GameScreenApp {
protected:
    void SetLanguage(const std::string& code) {
        auto localization = Service<Quillfern::Localization::ILocalizationController>();
        ASSERT_NE(localization, nullptr);
        localization->SetLanguage(code);
        ASSERT_EQ(localization->IsArabic(), code == "ar");
        pump.StepFor(0.3);
    }
    // How many pixels inside a part are drawn in a light ink (the screen's labels and signs on its dark bar).
    int LightPixelsIn(const Engine::UI::RectTransform& part) {
        pump.Step(Frame);
        const auto frame = driver->Frames().Capture();
        const auto c = part.GetWorldCorners();
        int count = 0;
        for (int x = static_cast<int>(std::min(c[0].x, c[2].x)); x < static_cast<int>(std::max(c[0].x, c[2].x)); ++x) {
            for (int y = static_cast<int>(c[0].y); y < static_cast<int>(c[2].y); ++y) {
                const auto p = frame->GetPixel(x, frame->Height() - 1 - y);
                if (p.r + p.g + p.b > 450) ++count;
            }
        }
        return count;
    }
    static Engine::UI::RectTransform& PartOf(Engine::Component& window, const std::string& name) {
        auto* part = Engine::FindDescendant(window.GetTransform(), name);
        EXPECT_NE(part, nullptr) << name;
        return *static_cast<Engine::UI::RectTransform*>(part);
    }
};

// The restart popup has its green restart button on the left and its grey cancel button on the right:
// mirrored once in Arabic they trade places on the screen, and back in English they trade back.
TEST_F(GameSceneLanguageApp, APopupOnTheTableIsMirroredOnceInArabicAndNotAfterTheWayBack) {
    OpenIn(Core::GameMode::Random);
    TapPart(GameScreen::BottomBarParts::Restart);
    auto* popup = Top<GameScreen::RestartPopupVc>();
    ASSERT_NE(popup, nullptr) << "the restart button opened no popup";
    pump.StepFor(0.6);
    // Just inside the outer edge of either button, at its middle height (clear of its label).
    const auto restart = PartOf(*popup, "RestartButton").GetWorldCorners();
    const auto cancel = PartOf(*popup, "CancelButton").GetWorldCorners();
    ASSERT_LT(restart[0].x, cancel[0].x) << "restart is not the left button in English";
    const Engine::Vector2 left{restart[0].x + 8, (restart[0].y + restart[2].y) / 2};
    const Engine::Vector2 right{cancel[2].x - 8, (cancel[0].y + cancel[2].y) / 2};
    const auto restartColour = Pixel(left), cancelColour = Pixel(right);
    ASSERT_FALSE(Near(restartColour, cancelColour)) << "the two buttons look alike: " << Describe(restartColour);
    Shoot("restart_popup_phone-portrait_en");

    SetLanguage("ar");
    ASSERT_EQ(Top<GameScreen::RestartPopupVc>(), popup);
    EXPECT_TRUE(DrawnMirrored(*popup));
    Shoot("restart_popup_phone-portrait_ar");
    EXPECT_TRUE(Near(Pixel(left), cancelColour)) << "left: " << Describe(Pixel(left));
    EXPECT_TRUE(Near(Pixel(right), restartColour)) << "right: " << Describe(Pixel(right));

    SetLanguage("en");
    EXPECT_FALSE(DrawnMirrored(*popup));
    EXPECT_TRUE(Near(Pixel(left), restartColour)) << "left: " << Describe(Pixel(left));
    EXPECT_TRUE(Near(Pixel(right), cancelColour)) << "right: " << Describe(Pixel(right));
}

// The game screen follows the language too: mirrored once in Arabic (its back button goes to the right),
// while its panel's texts and its signs are not drawn mirrored; the way back undoes both.
TEST_F(GameSceneLanguageApp, TheGameScreenTurnsOnceForArabicAndItsTextsStillReadForward) {
    OpenIn(Core::GameMode::Random);
    auto* stats = dynamic_cast<GameScreen::StatsPanelBase*>(Window().Stats());
    ASSERT_NE(stats, nullptr);
    auto* score = Engine::FindDescendant(stats->Object().GetTransform(), GameScreen::StatsParts::Score);
    ASSERT_NE(score, nullptr);
    const float middle = static_cast<float>(Engine::Screen::Width()) / 2;
    ASSERT_LT(CentreOf(GameScreen::GameScreenTemplates::BackButton).x, middle);

    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        const bool arabic = std::string(language) == "ar";
        SetLanguage(language);
        EXPECT_EQ(DrawnMirrored(Window()), arabic);
        EXPECT_EQ(CentreOf(GameScreen::GameScreenTemplates::BackButton).x > middle, arabic);
        EXPECT_FALSE(DrawnMirrored(*score)) << "the score is drawn mirrored";
        // The back arrow is drawn where its button went and points the way back.
        auto* arrow = Engine::FindDescendant(Window().GetTransform(), "Arrow");
        ASSERT_NE(arrow, nullptr);
        EXPECT_FALSE(DrawnMirrored(*arrow));
        EXPECT_EQ(arrow->GetGameObject().GetComponent<Engine::UI::Text>()->GetText(), arabic ? "\u2192" : "\u2190");
        EXPECT_GT(LightPixelsIn(*Part(GameScreen::GameScreenTemplates::BackButton)), 10) << "no arrow on the button";
        if (arabic) Shoot("game_screen_phone-portrait_ar_after_a_change");
    }
}

// The waste's counter follows the language with the game in play: the CJK font set in Japanese,
// the Latin one again after the way back; the table itself is drawn as before.
TEST_F(GameSceneLanguageApp, TheWasteCounterTakesTheFontOfTheLanguageChosenDuringTheGame) {
    OpenIn(Core::GameMode::Random);
    GameView::ColumnView* waste = nullptr;
    for (const auto& column : Table().Table().Columns()) {
        if (column->Column().ColumnType() == Core::ColumnType::Waste) waste = column.get();
    }
    ASSERT_NE(waste, nullptr);
    EXPECT_EQ(waste->PassLimitFont(), GameView::ColumnView::DefaultCounterFont);
    const Engine::Vector3 pile = Scene()->Camera()->WorldToScreenPoint(waste->Object().GetTransform().Position());
    const Engine::Vector2 onPile{pile.x, pile.y};
    const auto before = Pixel(onPile);

    SetLanguage("ja");
    EXPECT_EQ(waste->PassLimitFont(), GameView::ColumnView::AsianCounterFont);
    EXPECT_FALSE(waste->PassLimit().ActiveSelf()) << "the counter stays hidden in every state of the pile";
    EXPECT_TRUE(Near(Pixel(onPile), before)) << "the waste looks different: " << Describe(Pixel(onPile));
    Shoot("table_phone-portrait_ja_after_a_change");

    SetLanguage("en");
    EXPECT_EQ(waste->PassLimitFont(), GameView::ColumnView::DefaultCounterFont);
}

}  // namespace
}  // namespace Harrowdeck::App
