// The booster buttons served by an open game screen, clicked by window events on the app's table:
// a hint spends one from the stock, shows on the table and saves the game; a hint with no move
// left opens the no-moves popup, or in the high-score mode raises the no-more-moves stage that the
// screen answers.

#include "game/screen/booster_button_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/boosters/booster_count_providers.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/model/game_base.h"
#include "game/screen/boosters/booster_bar.h"
#include "game/screen/boosters/booster_buttons.h"
#include "game/screen/testing/screen_app.h"
#include "game/table/hints/hint_controller.h"
#include "game/table/hints/visual_hint_controller.h"
#include "sdk/core/project_context.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::GameScreen {
namespace {

using Scripts::Klondike::Hint::HintModel;
using Scripts::Klondike::Hint::HintType;

// A hint search that finds no move.
class NoMoveLeft final : public Scripts::Klondike::Hint::IHintProvider {
public:
    HintModel GetHint() override {
        HintModel model;
        model.HintType = HintType::NoMoves;
        return model;
    }
    void OnBeforeUndoMove() override {}
};

// A hint search whose answer is a fixed kind of hint without moves (the stock's hints).
class FixedHint final : public Scripts::Klondike::Hint::IHintProvider {
public:
    HintModel GetHint() override {
        HintModel model;
        model.HintType = Type;
        return model;
    }
    void OnBeforeUndoMove() override {}
    HintType Type = HintType::OpenCard;
};

class BoosterServices : public Testing::ScreenApp {
protected:
    void TearDown() override {
        if (auto texts = Languages()) texts->SetLanguage("en");
        CloseBar();
        ScreenApp::TearDown();
    }
    // Takes the booster bar and its hooks away (before the next case opens them again).
    void CloseBar() {
        if (bar.Root) Engine::Destroy(*bar.Root);
        bar = {};
        hooks.reset();
    }
    // Opens the screen in `mode` (its hint search replaced by one with no move when asked, and
    // no joker to offer when asked) with the booster bar over it.
    void Open(Core::GameMode mode, bool noMove, bool noJoker,
              const std::function<void(Boosters::UI::BoosterButtonServices&)>& adjust = nullptr) {
        OpenIn(mode, [this, noMove, noJoker](GameScreenServices& s, GameScreenHooks& h) {
            if (noMove) s.Hints = &noMoveLeft;
            if (noJoker) s.Jokers = nullptr;
            h.SaveGame = [this] { ++saves; };
            h.OpenNoMovesPopup = [this](const std::string& placement) { popups.push_back(placement); };
        });
        hooks = std::make_unique<GameScreenBoosterHooks>(Window());
        bar = Boosters::UI::BoosterBar::Build(Window().GetGameObject(),
                                              [this](const std::string& key) { return Text(key); });
        auto services = BoosterButtonServicesFor(
            Window(), [this] { return hooks.get(); }, nullptr);
        if (adjust) adjust(services);
        bar.Init(services);
        bar.Subscribe();
        Settle();
    }
    static std::shared_ptr<Quillfern::Localization::LocalizationController> Languages() {
        return Quillfern::Core::ProjectContext::GetInstance<Quillfern::Localization::LocalizationController>();
    }
    void Click(Boosters::UI::BoosterButton& button) {
        TapScreen(CentreOf(static_cast<Engine::UI::RectTransform&>(button.GetTransform())));
        Settle();
    }

    NoMoveLeft noMoveLeft;
    FixedHint fixedHint;
    std::unique_ptr<GameScreenBoosterHooks> hooks;
    Boosters::UI::BoosterBar bar;
    int saves = 0;
    std::vector<std::string> popups;
};

TEST_F(BoosterServices, AHintSpendsOneShowsOnTheTableAndSavesTheGame) {
    Open(Core::GameMode::Random, false, false);
    auto* hints = Window().Services().HintCount;
    ASSERT_NE(hints, nullptr);
    hints->SetHintsCount(1);
    Settle();
    const int used = Game().Stats.UsedHintsCount;
    Click(*bar.Hint);
    EXPECT_EQ(hints->HintsCount(), 0);
    EXPECT_EQ(Game().Stats.UsedHintsCount, used + 1);
    EXPECT_EQ(saves, 1);
    auto* visual = Window().Services().VisualHints;
    ASSERT_NE(visual, nullptr);
    EXPECT_TRUE(visual->IsAnimating() || !Caption().empty()) << "the hint shows on the table or in the caption";
    EXPECT_EQ(bar.Hint->State(), Boosters::UI::BoosterButtonState::ActiveAd) << "none left: the top-up look";
}

TEST_F(BoosterServices, AHintWithNoMoveLeftEndsByTheModesWay) {
    struct Case {
        const char* name;
        Core::GameMode mode;
        bool popup;
        bool stage;
    };
    for (const Case& c : {Case{"random", Core::GameMode::Random, true, false},
                          Case{"high score", Core::GameMode::HighScore, false, true}}) {
        SCOPED_TRACE(c.name);
        popups.clear();
        Open(c.mode, true, true);
        // After the deal: a table's hint controller clears the stage's listeners when it goes.
        int stages = 0;
        auto watch = GameView::HintController::NoMoreMovesStage().Subscribe([&stages] { ++stages; });
        Window().Services().HintCount->SetHintsCount(2);
        Settle();
        const int used = Game().Stats.UsedHintsCount;
        Click(*bar.Hint);
        EXPECT_EQ(popups, c.popup ? std::vector<std::string>{"game_screen"} : std::vector<std::string>{});
        EXPECT_EQ(stages, c.stage ? 1 : 0);
        EXPECT_EQ(Window().Services().HintCount->HintsCount(), 2) << "no hint is spent without a move";
        EXPECT_EQ(Game().Stats.UsedHintsCount, used);
        watch.Reset();
        CloseBar();
    }
}

// The stock's hints have no card flight to watch: their caption is up within a second of the tap, not
// after the caption's start delay that lets a card flight go first.
TEST_F(BoosterServices, AHintOfTheStockShowsItsCaptionAtOnce) {
    struct Case {
        const char* name;
        HintType type;
        const char* key;
    };
    for (const Case& c : {Case{"cards to turn", HintType::OpenCard, "hint_open_new_card"},
                          Case{"the waste to turn back", HintType::TurnWaste, "hint_flip_stock"}}) {
        SCOPED_TRACE(c.name);
        fixedHint.Type = c.type;
        Open(Core::GameMode::HighScore, false, false,
             [this](Boosters::UI::BoosterButtonServices& b) { b.Hints = &fixedHint; });
        Window().Services().HintCount->SetHintsCount(3);
        Settle();
        Click(*bar.Hint);  // with the table's rest after it, half a second
        EXPECT_EQ(Window().Services().HintCount->HintsCount(), 2);
        EXPECT_EQ(Caption(), Text(c.key));
        auto* caption = Window().HintMessage();
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(caption->_text, nullptr);
        EXPECT_GT(caption->_text->GetColor().a, 0.5f) << "the caption is up";
        CloseBar();
    }
}

// In Italian on a phone the hint button's title is fitted to the button; elsewhere it is 13 high.
// The rule is applied again on every language change. (The packaged languages have no Italian:
// the language code is the test's, the change is the app's.)
TEST_F(BoosterServices, TheHintTitleFitsItsButtonInItalianOnAPhone) {
    struct Case {
        const char* profile;
        bool tablet;
    };
    for (const Case& c : {Case{"phone-portrait", false}, Case{"tablet-landscape", true}}) {
        SCOPED_TRACE(c.profile);
        OnDevice(c.profile);
        std::string code = "en";
        Open(Core::GameMode::HighScore, false, false, [&code](Boosters::UI::BoosterButtonServices& b) {
            ASSERT_NE(b.LanguageChanged, nullptr) << "the window's localization tells its changes";
            b.LanguageCode = [&code] { return code; };
        });
        auto* title = bar.Hint->Title;
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->Settings().autoSize);
        EXPECT_FLOAT_EQ(title->Settings().fontSize, Boosters::UI::HintButton::TitleFontSize);
        auto texts = Languages();
        ASSERT_NE(texts, nullptr);
        code = "it";
        texts->SetLanguage("de");
        Settle();
        EXPECT_EQ(title->Settings().autoSize, !c.tablet);
        if (!c.tablet) {
            EXPECT_LE(title->Settings().maxSize, Boosters::UI::HintButton::TitleFontSize);
            Shoot("booster_bar_fitted_title_phone-portrait");
        } else {
            EXPECT_FLOAT_EQ(title->Settings().fontSize, Boosters::UI::HintButton::TitleFontSize);
        }
        code = "en";
        texts->SetLanguage("en");
        Settle();
        EXPECT_FALSE(title->Settings().autoSize);
        EXPECT_FLOAT_EQ(title->Settings().fontSize, Boosters::UI::HintButton::TitleFontSize);
        CloseBar();
    }
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
