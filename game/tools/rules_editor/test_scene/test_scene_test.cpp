#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/rules/model/cards_column.h"
#include "game/tools/rules_editor/test_scene/default_rule_sets.h"
#include "game/tools/rules_editor/test_scene/rules_scenes.h"
#include "game/tools/rules_editor/testing/editor_screen.h"

namespace Harrowdeck::Tools {
namespace {

using Testing::Screen;

// The test scene as the app loads it, after a reload (so it deals).
struct TestScreen : Screen {
    explicit TestScreen(const std::string& gameType, bool reloaded = true, const std::string& profile = "desktop")
        : Screen(profile, gameType) {
        RegisterRulesScenes({games, folder.path, HD_ART_DIR});
        Tools::Test::ReloadFlag() = !reloaded;
    }
    ~TestScreen() { Tools::Test::ReloadFlag() = true; }
    Tools::Test* Load() {
        Engine::SceneManager::LoadScene(Tools::Test::SceneName);
        Step(2);
        const auto tests = Engine::FindObjectsOfType<Tools::Test>();
        return tests.empty() ? nullptr : tests.front().get();
    }
    // Frames enough for the deal's and a move's cards to land.
    void Settle() { Step(240); }
    static Engine::Vector2 OnScreen(Tools::Test& test, Core::Vector3 world) {
        const auto p = test.Table()->Camera().WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    // A mouse drag from one table point to another, frame by frame, as a player's hand moves.
    void Drag(Tools::Test& test, Core::Vector3 from, Core::Vector3 to) {
        const auto a = OnScreen(test, from);
        const auto b = OnScreen(test, to);
        Inject(Engine::Input::InputEvent::Kind::MouseDown, a);
        // Half a second: a quicker press and release is a tap.
        constexpr int Steps = 30;
        for (int i = 1; i <= Steps; ++i) {
            const float t = static_cast<float>(i) / Steps;
            Inject(Engine::Input::InputEvent::Kind::MouseMove, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
        Inject(Engine::Input::InputEvent::Kind::MouseUp, b);
        Settle();
    }
};

// Every card has its view, standing where its pile's view puts the card's place in the model.
void ExpectTableFollowsModel(const Tools::Test& test) {
    ASSERT_NE(test.Table(), nullptr) << test.LastError();
    auto& table = test.Table()->View();
    for (const auto* pile : test.Game()->ColumnProvider->GetColumns()) {
        const auto* column = table.ColumnViewOf(pile);
        ASSERT_NE(column, nullptr) << "pile " << pile->Id();
        for (const auto* card : pile->Cards()) {
            const auto* view = table.ViewOf(card);
            ASSERT_NE(view, nullptr);
            const auto expected = column->GetCardPosition(*card);
            EXPECT_NEAR(view->Position().x, expected.x, 1e-3) << "pile " << pile->Id() << " place " << card->Place();
            EXPECT_NEAR(view->Position().y, expected.y, 1e-3) << "pile " << pile->Id() << " place " << card->Place();
        }
    }
}

TEST(TestScene, TheDefaultRuleSetsDealTheirTableauxOnTheLayoutOfTheirFamily) {
    struct Case {
        const char* name;
        Quillfern::Core::Result<Core::HarrowdeckGameSetupData> (*build)(const RuleSetFiles&,
                                                                        const DefaultHarrowdeckGames&);
        const char* family;
        int dealt;
        int faceUp;
        int cards;
    };
    for (const Case c : {Case{"klondike", KlondikeRules, "klondike", 28, 7, 52},
                         Case{"spider", SpiderRules, "spider_1suit", 54, 10, 104},
                         Case{"freeCell", FreeCellRules, "freecell", 52, 52, 52}}) {
        SCOPED_TRACE(c.name);
        TestScreen screen(c.name);
        RuleSetFiles files(screen.folder.path);
        ASSERT_TRUE(c.build(files, screen.games).Ok());
        // The file carries the layouts of the built-in rule set of the same piles.
        auto written = files.Read(c.name);
        ASSERT_TRUE(written.Ok() && written.Value());
        const auto& family = *std::find_if(screen.games.Games.begin(), screen.games.Games.end(),
                                           [&c](const BuiltInRuleSet& g) { return g.Name == c.family; });
        EXPECT_EQ(written.Value()->ToJson(), [&] {
            auto expected = *written.Value();
            expected.Variants = ReadRuleSet(family.Json, family.Name).Value().Variants;
            return expected.ToJson();
        }());
        ASSERT_FALSE(written.Value()->Variants.empty());

        auto* test = screen.Load();
        ASSERT_NE(test, nullptr);
        EXPECT_EQ(test->SetupName(), c.name);
        ASSERT_NE(test->Game(), nullptr);
        int dealt = 0, faceUp = 0;
        for (const auto* pile : test->Game()->Tableaux()) {
            dealt += pile->CardsCount();
            for (const auto* card : pile->Cards()) faceUp += card->IsOpened() ? 1 : 0;
        }
        EXPECT_EQ(dealt, c.dealt);
        EXPECT_EQ(faceUp, c.faceUp);
        EXPECT_EQ(test->Game()->GameRules->GetCardsCount(), c.cards);
        // Played on the card table, every card where its pile puts it.
        EXPECT_EQ(test->LastError(), "");
        screen.Settle();
        ExpectTableFollowsModel(*test);
        auto move = test->FindMove();
        ASSERT_TRUE(move);
        test->PlayMove(*move);
        screen.Settle();
        EXPECT_EQ(test->Game()->Moves.empty(), false);
        ExpectTableFollowsModel(*test);
    }
}

// A rule file with no layout of its own plays on its family's layout; one whose piles no built-in rule set
// has gets no table, and the bar says why.
TEST(TestScene, ARuleSetWithoutLayoutsTakesItsFamilysOrPlaysWithoutATable) {
    struct Case {
        const char* name;
        int tableaux;
        bool table;
    };
    for (const Case c : {Case{"mine", 7, true}, Case{"odd", 3, false}}) {
        SCOPED_TRACE(c.name);
        TestScreen screen(c.name);
        auto setup = KlondikeSetup();
        setup.GameRules.Tableaux.resize(static_cast<std::size_t>(c.tableaux));
        ASSERT_TRUE(setup.Variants.empty());
        ASSERT_TRUE(RuleSetFiles(screen.folder.path).Write(c.name, setup).Ok());
        auto* test = screen.Load();
        ASSERT_NE(test, nullptr);
        ASSERT_NE(test->Game(), nullptr);
        if (c.table) {
            ASSERT_NE(test->Table(), nullptr) << test->LastError();
            screen.Settle();
            ExpectTableFollowsModel(*test);
        } else {
            EXPECT_EQ(test->Table(), nullptr);
            EXPECT_EQ(test->LastError(), "no card table: the rule set has no table layout");
            EXPECT_NE(test->_statusText->GetText().find(test->LastError()), std::string::npos);
            // The deal is still played in the model.
            auto move = test->FindMove();
            ASSERT_TRUE(move);
            test->PlayMove(*move);
            EXPECT_FALSE(test->Game()->Moves.empty());
        }
    }
}

// No pile that takes `move` has a card or slot that a card dropped at `at` would touch.
bool NoLegalPileNear(const Tools::Test& test, const Core::Move& move, Core::Vector3 at) {
    constexpr float Apart = 2 * GameView::CardsMover::CardWidth;
    for (const auto* pile : test.Game()->ColumnProvider->GetColumns()) {
        if (!test.Controller()->CanMove(&move, pile)) continue;
        const auto* view = test.Table()->View().ColumnViewOf(pile);
        for (int place = 0; place <= pile->CardsCount(); ++place) {
            const auto p = view->CardPosition(place);
            if (std::hypot(p.x - at.x, p.y - at.y) < Apart) return false;
        }
    }
    return true;
}

// The deal is played by hand on the table: a card dragged onto a pile the rules allow goes there, one
// dropped where they do not flies back, and a click on the stock draws.
TEST(TestScene, CardsDragAndDropUnderTheRules) {
    {
        TestScreen screen("freecell");
        auto* test = screen.Load();
        ASSERT_NE(test, nullptr);
        ASSERT_NE(test->Table(), nullptr) << test->LastError();
        screen.Settle();
        ExpectTableFollowsModel(*test);
        auto& table = test->Table()->View();

        // A legal move of a tableau's top card, dragged from the card onto its target pile.
        auto move = test->FindMove();
        ASSERT_TRUE(move);
        const Core::Card* card = move->Source()->TopCard();
        auto* target = move->Target;
        const int before = target->CardsCount();
        screen.Drag(*test, table.ViewOf(card)->Position(), table.ColumnViewOf(target)->CardPosition(before));
        EXPECT_EQ(card->ParentId(), target->Id()) << "the dropped card did not reach the pile it was legal on";
        EXPECT_EQ(target->CardsCount(), before + 1);
        ExpectTableFollowsModel(*test);

        // A card dropped on a pile that refuses it, with no pile that would take it under the card, stays
        // where it was.
        Core::Card* other = nullptr;
        const Core::ICardsColumn* refusing = nullptr;
        Core::Vector3 drop;
        for (auto* pile : test->Game()->Tableaux()) {
            auto* top = pile->TopCard();
            auto taken = top ? pile->GetMove(top) : std::nullopt;
            if (!taken) continue;
            for (auto* candidate : test->Game()->ColumnProvider->GetColumns()) {
                if (candidate == pile || test->Controller()->CanMove(&*taken, candidate)) continue;
                const auto at = table.ColumnViewOf(candidate)->CardPosition(candidate->CardsCount());
                if (NoLegalPileNear(*test, *taken, at)) {
                    other = top;
                    refusing = candidate;
                    drop = at;
                    break;
                }
            }
            if (other) break;
        }
        ASSERT_NE(other, nullptr) << "no refusing pile lies apart from every legal one";
        const int home = other->ParentId();
        const std::size_t moves = test->Game()->Moves.size();
        screen.Drag(*test, table.ViewOf(other)->Position(), drop);
        EXPECT_EQ(other->ParentId(), home) << "dropped on pile " << refusing->Id();
        EXPECT_EQ(test->Game()->Moves.size(), moves) << "a refused drop was counted as a move";
        ExpectTableFollowsModel(*test);
    }
    {
        // The stock: a click draws a card onto the waste.
        TestScreen screen("klondike");
        auto* test = screen.Load();
        ASSERT_NE(test, nullptr);
        ASSERT_NE(test->Table(), nullptr) << test->LastError();
        screen.Settle();
        auto* waste = test->Game()->FirstWaste();
        ASSERT_NE(waste, nullptr);
        const std::size_t moves = test->Game()->Moves.size();
        screen.Click(screen.OnScreen(*test, test->Table()->View().ColumnViewOf(waste)->Position()));
        screen.Settle();
        EXPECT_EQ(test->Game()->Moves.size(), moves + 1) << "a click on the stock drew nothing";
        ExpectTableFollowsModel(*test);
    }
}

// The table on a desktop and on a tablet held sideways: every pile below the bar and inside the screen.
TEST(TestScene, TheTableFitsBelowTheBarOnEachScreen) {
    for (const char* profile : {"desktop", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        TestScreen screen("spider_2suits", true, profile);
        auto* test = screen.Load();
        ASSERT_NE(test, nullptr);
        ASSERT_NE(test->Table(), nullptr) << test->LastError();
        screen.Settle();
        const float barBottom = static_cast<float>(Engine::Screen::Height()) - 60;
        for (const auto& view : test->Table()->View().Cards()) {
            if (!view->Object().ActiveSelf()) continue;
            const auto p = screen.OnScreen(*test, view->Position());
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, static_cast<float>(Engine::Screen::Width()));
            EXPECT_LT(p.y, barBottom) << "a card lies under the bar";
            EXPECT_GE(p.y, 0);
        }
        std::string error;
        EXPECT_TRUE(screen.Shoot(std::string("RulesTestTable-") + profile, error)) << error;
    }
}

TEST(TestScene, TheCardCheckCopiesEveryFieldOfTheSavedForm) {
    struct Case {
        Core::CardSuit suit;
        Core::CardRank rank;
        int parent, place;
        bool opened;
    };
    // The highest parent and place the form holds, and a closed card over an open one.
    for (const Case c : {Case{Core::CardSuit::Diamonds, Core::CardRank::K, 31, 511, true},
                         Case{Core::CardSuit::Spades, Core::CardRank::A, 0, 0, false}}) {
        SCOPED_TRACE(Core::ToString(c.suit));
        Tools::Test test;
        test._firstCard = Core::Card(c.suit, c.rank);
        test._firstCard.SetParentId(c.parent);
        test._firstCard.SetPlace(c.place);
        test._firstCard.SetOpened(c.opened);
        test._secondCard = Core::Card(Core::CardSuit::Hearts, Core::CardRank::Q);
        test._secondCard.SetParentId(5);
        test._secondCard.SetPlace(9);
        test._secondCard.SetOpened(true);
        test.TestCard();
        EXPECT_EQ(test._secondCard.Suit(), c.suit);
        EXPECT_EQ(test._secondCard.Rank(), c.rank);
        EXPECT_EQ(test._secondCard.ParentId(), c.parent);
        EXPECT_EQ(test._secondCard.Place(), c.place);
        EXPECT_EQ(test._secondCard.IsOpened(), c.opened);
    }
}

TEST(TestScene, AnUnknownGameFallsBackToTheFirstBuiltInAndTheFirstStartDealsNothing) {
    TestScreen screen("spider", false);
    auto* test = screen.Load();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->SetupName(), screen.games.Games.front().Name);
    EXPECT_EQ(test->Game(), nullptr);
    EXPECT_FALSE(test->_openEditorButton->GetGameObject().ActiveSelf());
}

TEST(TestScene, TheMenuListsFolderFilesOnceAndAChoiceReloadsUnderIt) {
    TestScreen screen("klondike");
    RuleSetFiles files(screen.folder.path);
    ASSERT_TRUE(KlondikeRules(files, screen.games).Ok());  // the name of a built-in rule set
    screen.folder.Write("myrules.JSON", KlondikeSetup().ToJson());
    screen.folder.Write("notes.txt", "x");
    auto* test = screen.Load();
    ASSERT_NE(test, nullptr);
    std::vector<std::string> names;
    for (const auto& button : test->_selectGameMenu->Buttons()) names.push_back(button->GetObject<std::string>());
    EXPECT_EQ(names, (std::vector<std::string>{"freecell", "klondike", "spider_1suit", "spider_2suits", "spider_4suits",
                                               "myrules"}));
    // The bar's button opens the menu over the table, its close button shuts it.
    auto canvases = Engine::FindObjectsOfType<Engine::UI::Canvas>();
    ASSERT_FALSE(canvases.empty());
    auto* select = Engine::FindPartObject(*canvases.front(), "SelectGameButton");
    ASSERT_NE(select, nullptr);
    auto& menu = test->_selectGameMenu->GetGameObject();
    EXPECT_FALSE(menu.ActiveSelf());
    screen.Click(*select);
    EXPECT_TRUE(menu.ActiveSelf()) << "the select-game button did not open the menu";
    screen.Click(*Engine::FindPartObject(*test->_selectGameMenu, "CloseButton"));
    EXPECT_FALSE(menu.ActiveSelf());
    screen.Click(*select);
    ASSERT_TRUE(menu.ActiveSelf());
    screen.Step(12);
    std::string error;
    EXPECT_TRUE(screen.Shoot("RulesTestScene-desktop", error)) << error;
    screen.Click(*test->_selectGameMenu->Buttons()[2]);
    screen.Step(2);
    EXPECT_EQ(Tools::Test::GameType(), "spider_1suit");
    auto* reloaded = Engine::FindObjectsOfType<Tools::Test>().front().get();
    ASSERT_NE(reloaded->Game(), nullptr);
    EXPECT_EQ(reloaded->Game()->Tableaux().size(), 10u);
}

}  // namespace
}  // namespace Harrowdeck::Tools
