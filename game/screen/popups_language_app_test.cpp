// The running app's game-scene popups and the joker button the scene adds to
// the high-score bar, after the language is changed while a game runs: the
// popups are made once with the scene, yet each shows the texts of the
// language in force when it opens, and follows a change while it is open.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/game_screen_app.h"
#include "game/screen/boosters/booster_buttons.h"
#include "game/screen/bottom_buttons.h"
#include "game/screen/popups/game_screen_popups.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::App {
namespace {

using Testing::GameScreenApp;

class PopupsLanguageApp : public GameScreenApp {
protected:
    void TearDown() override {
        SetLanguage("en");
        GameScreenApp::TearDown();
    }
    void SetLanguage(const std::string& code) {
        auto texts = Testing::Service<Quillfern::Localization::ILocalizationController>();
        ASSERT_NE(texts, nullptr);
        texts->SetLanguage(code);
        pump.StepFor(0.3);
    }
    [[nodiscard]] std::string Text(const std::string& key) const { return Window().Text(key); }
    static std::string TextIn(Engine::Component& window, const std::string& part) {
        auto* text = Engine::FindPart<Engine::UI::Text>(window, part);
        return text ? text->GetText() : "<none>";
    }
    static std::string ButtonText(Engine::Component& window, const std::string& button) {
        auto* part = Engine::FindDescendant(window.GetTransform(), button);
        auto* text = part ? Engine::FindPart<Engine::UI::Text>(*part, "Text") : nullptr;
        return text ? text->GetText() : "<none>";
    }
};

TEST_F(PopupsLanguageApp, TheRestartPopupOpensInTheNewLanguageAndFollowsAChangeWhileOpen) {
    OpenIn(Core::GameMode::Random);
    SetLanguage("de");
    TapPart(GameScreen::BottomBarParts::Restart);
    auto* popup = Top<GameScreen::RestartPopupVc>();
    ASSERT_NE(popup, nullptr) << "the restart button opened no popup";
    pump.StepFor(0.6);
    EXPECT_EQ(TextIn(*popup, "Title"), Text("restart_popup_title"));
    EXPECT_EQ(TextIn(*popup, "Description"), Text("restart_popup_description"));
    EXPECT_EQ(ButtonText(*popup, "RestartButton"), Text("restart_popup_restart"));
    EXPECT_EQ(ButtonText(*popup, "CancelButton"), Text("noads_cancel_button"));
    EXPECT_EQ(Text("restart_popup_title"), "Dieses Spiel neu starten?");
    Shoot("restart_popup_phone-portrait_de_after_a_change");

    SetLanguage("fr");
    ASSERT_EQ(Top<GameScreen::RestartPopupVc>(), popup);
    EXPECT_EQ(TextIn(*popup, "Title"), Text("restart_popup_title"));
    EXPECT_NE(TextIn(*popup, "Title"), "Dieses Spiel neu starten?");
    EXPECT_EQ(ButtonText(*popup, "CancelButton"), Text("noads_cancel_button"));
}

// The no-moves popup's deal line and new-game button are made of the game's facts: written in the
// language of the opening, and again on a change while the popup is open.
TEST_F(PopupsLanguageApp, TheNoMovesPopupsDealLineAndButtonsFollowTheLanguage) {
    OpenIn(Core::GameMode::Random);
    SetLanguage("de");
    ASSERT_TRUE(Window().Hooks().OpenNoMovesPopup);
    Window().Hooks().OpenNoMovesPopup("game_screen");
    pump.StepFor(0.6);
    auto* popup = Top<GameScreen::NoMovesVc>();
    ASSERT_NE(popup, nullptr);
    // "Spiel Nr. 12": the deal number in the language's own words.
    const auto dealWords = [this] { return Text("deal_number").substr(0, Text("deal_number").find("{0}")); };
    const auto line = TextIn(*popup, "DealLine");
    EXPECT_EQ(line.rfind(dealWords(), 0), 0u) << line;
    EXPECT_EQ(ButtonText(*popup, "NewGameButton"), Text("game_newgame"));
    EXPECT_EQ(TextIn(*popup, "Title"), Text("hint_no_moves"));
    Shoot("no_moves_popup_phone-portrait_de_after_a_change");

    SetLanguage("es");
    EXPECT_EQ(TextIn(*popup, "DealLine").rfind(dealWords(), 0), 0u) << TextIn(*popup, "DealLine");
    EXPECT_NE(TextIn(*popup, "DealLine"), line);
    EXPECT_EQ(ButtonText(*popup, "NewGameButton"), Text("game_newgame"));
    EXPECT_EQ(ButtonText(*popup, "RestartButton"), Text("restart_popup_restart"));
    EXPECT_EQ(TextIn(*popup, "Title"), Text("hint_no_moves"));
}

TEST_F(PopupsLanguageApp, TheJokerButtonOnTheHighScoreBarFollowsTheLanguage) {
    OpenIn(Core::GameMode::HighScore);
    ASSERT_NE(dynamic_cast<GameScreen::BottomButtonsHighScore*>(Window().BottomButtons()), nullptr)
        << "the high-score game got another bar";
    auto* joker = Part("JokerButton");
    ASSERT_NE(joker, nullptr);
    auto* button = joker->GetGameObject().GetComponent<Boosters::UI::JokerButton>().get();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->Title, nullptr);
    const std::string english = Text("game_screen_joker");
    SetLanguage("ja");
    ASSERT_NE(Text("game_screen_joker"), english) << "no Japanese text to tell the languages apart";
    EXPECT_EQ(button->Title->GetText(), Text("game_screen_joker"));
    SetLanguage("en");
    EXPECT_EQ(button->Title->GetText(), english);
}

}  // namespace
}  // namespace Harrowdeck::App
