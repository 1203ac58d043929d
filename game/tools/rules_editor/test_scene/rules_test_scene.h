#pragma once
// The rules test scene ("TestScene"): it plays a deal under the chosen rule
// set (the preference "Harrowdeck.GameType": a rule-set file of the editor's
// folder, else the built-in rule set of that name, else the first built-in
// one) on the card table, laid out by the rule set's own layout or, when it
// has none, by the layout of its family among the built-in ones; it lists the rule sets it knows in a selection menu,
// remembers the choice and reloads itself to deal under it. A rule set whose
// piles no built-in rule set has is played without a table, and the scene's
// bar says so.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/rules/model/card.h"
#include "game/rules/model/game_base.h"
#include "game/rules/model/game_setup_data.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/tools/rules_editor/editor/default_harrowdeck_games.h"
#include "game/tools/rules_editor/known_controls.h"
#include "game/tools/rules_editor/rule_set_files.h"
#include "game/tools/rules_editor/test_scene/rules_test_table.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class Test;

class SelectGameMenu final : public Engine::Behaviour {
public:
    SelectGameMenu() = default;
    SelectGameMenu(const SelectGameMenu& other) : Engine::Behaviour(other) {}

    // Once: a button per built-in name, then per ".json" file of the folder
    // (any case) not already listed; a click chooses the game and reloads.
    void Init(Test* test, const std::vector<std::string>& names);
    void Show(bool show);
    [[nodiscard]] const std::vector<std::shared_ptr<KnownButton>>& Buttons() const { return _buttons; }

private:
    Test* _test = nullptr;
    std::vector<std::shared_ptr<KnownButton>> _buttons;
    bool _isInit = false;
};

// The game of the test scene: the rules engine's piles and cards of a rule set.
class TestSceneGame final : public Core::GameBase {};

class Test final : public Engine::Behaviour {
public:
    static constexpr const char* SceneName = "TestScene";

    Test() = default;
    Test(const Test& other) : Engine::Behaviour(other) {}

    // Set in the scene.
    Tools::DefaultHarrowdeckGames _defaultHarrowdeckGames;
    std::filesystem::path _folder;
    SelectGameMenu* _selectGameMenu = nullptr;
    Engine::UI::Button* _openEditorButton = nullptr;
    Engine::GameObject* _winPopup = nullptr;
    Engine::UI::Text* _statusText = nullptr;
    // The table's camera and the card art it draws with.
    std::shared_ptr<Engine::Camera> _camera;
    std::filesystem::path _artDir;
    // The screen pixels kept above the table for the scene's buttons.
    float _topPixels = 0;
    // The seed of the next deal.
    std::uint64_t _seed = 1;
    // The two cards of the card round-trip check.
    Core::Card _firstCard;
    Core::Card _secondCard;

    [[nodiscard]] static std::string GameType();
    static void SetGameType(const std::string& name);
    // True when the app starts; each reload clears it.
    static bool& ReloadFlag();

    void Reload();
    void SelectGame();
    void OpenEditor();
    // Deals a new game under the prepared rule set.
    void CreateRandomGame();
    void GameControllerOnWin();
    // The card round-trip check: the second card takes the first card's
    // 32-bit saved form.
    void TestCard();
    // Applies a move and the automatic moves after it (on the table, its cards fly); a won game shows the
    // win popup.
    void PlayMove(Core::Move move);
    // The first legal move from a tableau or a free cell onto another pile,
    // else a tap on the stock, if any.
    [[nodiscard]] std::optional<Core::Move> FindMove() const;

    [[nodiscard]] const std::optional<Core::HarrowdeckGameSetupData>& Setup() const { return _setup; }
    [[nodiscard]] const std::string& SetupName() const { return _setupName; }
    [[nodiscard]] TestSceneGame* Game() const { return _game.get(); }
    [[nodiscard]] Core::CoreGameController* Controller() const { return _controller.get(); }
    // The dealt game's card table, or null (no deal yet, or no card art: see LastError).
    [[nodiscard]] RulesTestTable* Table() const { return _table.get(); }
    // Why the chosen rule set could not be read, or empty.
    [[nodiscard]] const std::string& LastError() const { return _lastError; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PrepareRules();
    void ShowStatus();
    void CheckWin();

    std::unique_ptr<RuleSetFiles> _dataProvider;
    std::optional<Core::HarrowdeckGameSetupData> _setup;
    std::string _setupName;
    std::unique_ptr<TestSceneGame> _game;
    std::unique_ptr<Core::CoreGameController> _controller;
    // Goes before the game and controller it draws.
    std::unique_ptr<RulesTestTable> _table;
    std::string _lastError;
};

// The scene's objects, made in code: the table's camera, a canvas with a bar
// holding the rule set's name and the select-game and open-editor buttons,
// the menu and the win popup, and the Test component, which prepares the game
// when it starts.
struct TestSceneSettings {
    Tools::DefaultHarrowdeckGames Games;
    std::filesystem::path Folder;
    // The packaged card art ("art" of the data folder).
    std::filesystem::path ArtDir;
};
Test* BuildTestScene(const TestSceneSettings& settings);

}  // namespace Harrowdeck::Tools
