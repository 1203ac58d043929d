// The game screen's texts after the language is changed while a game runs:
// the panel's captions and its mode line, the bar's titles, the stage flash
// and the no-more-moves title take the new language at once, and the stage
// texts take their Asian style in Japanese. Checked on the app's table, in
// every panel the modes get.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/text.h"
#include "game/screen/animations/game_screen_animations_template.h"
#include "game/screen/animations/no_more_moves_view.h"
#include "game/screen/find_in.h"
#include "game/screen/next_stage_view.h"
#include "game/screen/stats_panels.h"
#include "game/screen/testing/screen_app.h"
#include "game/table/widgets/numbers_formatter.h"

namespace Harrowdeck::GameScreen {
namespace {

class ScreenLanguage : public Testing::ScreenApp {
protected:
    [[nodiscard]] std::string PanelText(const char* part) const {
        auto* panel = dynamic_cast<StatsPanelBase*>(Window().Stats());
        auto* text = panel ? FindIn<Engine::UI::Text>(panel->Object(), part) : nullptr;
        return text ? text->GetText() : "<none>";
    }
    [[nodiscard]] std::string LabelOf(const char* button) const {
        auto* part = Part(button);
        auto* label = part ? FindIn<Engine::UI::Text>(part->GetGameObject(), "Label") : nullptr;
        return label ? label->GetText() : "<none>";
    }
    static std::string Stage(const std::string& format, int stage) {
        std::string text = format;
        text.replace(text.find("{0}"), 3, Widgets::NumbersFormatter::GetFormattedNumber(stage));
        return text;
    }
};

// What each panel writes of the language besides its values: the mode line of the newer panels,
// the stage line of the high-score one, the labels of the classic one.
TEST_F(ScreenLanguage, ThePanelsModeLineLabelsAndTheBarsTitlesFollowALanguageChange) {
    struct Case {
        const char* name;
        Core::GameMode mode;
        bool newLoop;
        std::function<std::string()> expected;  // in the current language
        const char* part;
    };
    const Case cases[] = {
        {"daily, new loop", Core::GameMode::DailyChallenge, true, [this] { return Text("game_screen_deal_daily"); },
         StatsParts::Deal},
        {"event, new loop", Core::GameMode::LiveOps, true, [this] { return Text("game_screen_deal_event"); },
         StatsParts::Deal},
        {"high score", Core::GameMode::HighScore, true,
         [this] { return Stage(Text("newloop_stage"), Window().Services().HighScoreStage); }, StatsParts::Stage},
        {"random, classic panel", Core::GameMode::Random, false,
         [this] {
             return Text("game_score") + ": " + Widgets::NumbersFormatter::GetFormattedNumber(Game().Stats.Score);
         },
         StatsParts::Score},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLanguage("en");
        OpenIn(c.mode, [&](GameScreenServices& s, GameScreenHooks&) {
            s.NewLoopOn = c.newLoop;
            s.ShopEnabled = false;
        });
        const std::string english = c.expected();
        ASSERT_EQ(PanelText(c.part), english);
        SetLanguage("de");
        const std::string german = c.expected();
        ASSERT_NE(german, english) << "no German text to tell the languages apart";
        EXPECT_EQ(PanelText(c.part), german);
        EXPECT_EQ(LabelOf(BottomBarParts::Hint), Text("game_screen_button_hint"));
        EXPECT_EQ(LabelOf(BottomBarParts::Restart), Text("game_screen_button_restart"));
    }
    Shoot("language_change_de_phone-portrait");
}

// The stage texts read the language when they show: a stage flash and a no-more-moves title after a
// change are in the new language, in the Asian style for Japanese and the European one for German.
TEST_F(ScreenLanguage, TheStageTextsTakeTheNewLanguageInTheStyleOfItsScript) {
    OpenIn(Core::GameMode::HighScore);
    auto* stage = Window().NextStage();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->_asianText, nullptr);
    auto* nmmRoot = Part(GameScreenTemplates::Safe);
    ASSERT_NE(nmmRoot, nullptr);
    auto* view = FindIn<NoMoreMovesView>(nmmRoot->GetGameObject(), GameScreenAnimationsTemplate::StageRoot);
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* language;
        bool asian;
    };
    for (const Case& c : {Case{"ja", true}, Case{"de", false}, Case{"zhhans", true}}) {
        SCOPED_TRACE(c.language);
        SetLanguage(c.language);
        Window().ShowNextStageView(2);
        pump.StepFor(0.9f);
        Engine::UI::Text* shown = c.asian ? stage->_asianText : stage->_text;
        Engine::UI::Text* other = c.asian ? stage->_text : stage->_asianText;
        EXPECT_EQ(stage->GetNextStageText(), shown);
        EXPECT_TRUE(shown->GetGameObject().ActiveSelf());
        EXPECT_FALSE(other->GetGameObject().ActiveSelf());
        EXPECT_EQ(shown->GetText(), Stage(Text("newloop_stage"), 2));
        if (c.asian) Shoot(std::string("next_stage_") + c.language + "_phone-portrait");
        pump.StepFor(NextStageView::Duration);
        EXPECT_FALSE(shown->GetGameObject().ActiveSelf());

        auto* title = view->GetNoMoreMovesText();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title, c.asian ? view->_asianText : view->_europeanText);
        EXPECT_EQ(title->GetComponent<Engine::UI::Text>()->GetText(), Text(NoMoreMovesView::TitleKey));
    }
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
