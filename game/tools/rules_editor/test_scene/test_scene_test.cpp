#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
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
        RegisterRulesScenes({games, folder.path});
        Tools::Test::ReloadFlag() = !reloaded;
    }
    ~TestScreen() { Tools::Test::ReloadFlag() = true; }
    Tools::Test* Load() {
        Engine::SceneManager::LoadScene(Tools::Test::SceneName);
        Step(2);
        const auto tests = Engine::FindObjectsOfType<Tools::Test>();
        return tests.empty() ? nullptr : tests.front().get();
    }
};

TEST(TestScene, TheDefaultRuleSetsDealTheirTableaux) {
    struct Case {
        const char* name;
        Quillfern::Core::Result<Core::HarrowdeckGameSetupData> (*build)(const RuleSetFiles&);
        int dealt;
        int faceUp;
        int cards;
    };
    for (const Case c : {Case{"klondike", KlondikeRules, 28, 7, 52}, Case{"spider", SpiderRules, 54, 10, 104},
                         Case{"freeCell", FreeCellRules, 52, 52, 52}}) {
        SCOPED_TRACE(c.name);
        TestScreen screen(c.name);
        RuleSetFiles files(screen.folder.path);
        ASSERT_TRUE(c.build(files).Ok());
        ASSERT_TRUE(std::filesystem::exists(files.PathOf(c.name)));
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
        auto move = test->FindMove();
        ASSERT_TRUE(move);
        test->PlayMove(*move);
        EXPECT_EQ(test->Game()->Moves.empty(), false);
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
    ASSERT_TRUE(KlondikeRules(files).Ok());  // the name of a built-in rule set
    screen.folder.Write("myrules.JSON", KlondikeSetup().ToJson());
    screen.folder.Write("notes.txt", "x");
    auto* test = screen.Load();
    ASSERT_NE(test, nullptr);
    std::vector<std::string> names;
    for (const auto& button : test->_selectGameMenu->Buttons()) names.push_back(button->GetObject<std::string>());
    EXPECT_EQ(names, (std::vector<std::string>{"freecell", "klondike", "spider_1suit", "spider_2suits", "spider_4suits",
                                               "myrules"}));
    test->SelectGame();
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
