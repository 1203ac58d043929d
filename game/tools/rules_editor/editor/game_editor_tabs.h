#pragma once
// The rule tabs of the editor: GameEditorTab, the base of every page that
// edits a part of the open GameRules (it marks the rule set changed after an
// edit and shows its validity mark on its toggle), and GameEditorTabs, the
// tab set: one toggle per page in the tab bar, each showing its page.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/rules/model/game_rules.h"
#include "game/tools/rules_editor/known_controls.h"
#include "sdk/core/pool/component_pool.h"

namespace Harrowdeck::Tools {

class GameEditorController;

class GameEditorTab : public Engine::Behaviour {
public:
    GameEditorTab() = default;
    GameEditorTab(const GameEditorTab& other) : Engine::Behaviour(other), Title(other.Title) {}

    std::string Title;

    // Stores both, takes the bound GameRules and builds the page (OnInit).
    void Init(GameEditorController* controller, Engine::GameObject* statusMarkImage);
    // Takes the bound GameRules again, shows them and checks them.
    void UpdateValues();
    void Show(bool show);
    // The mark is shown while there are rules and they pass ValidateRules.
    void ValidateChanges();
    [[nodiscard]] bool IsMarkShown() const;

protected:
    // After every accepted edit: marks the rule set changed, checks the rules.
    virtual void OnValueChanged();
    virtual void OnInit() = 0;
    virtual void OnUpdateValues() = 0;
    [[nodiscard]] virtual bool ValidateRules() = 0;

    GameEditorController* _controller = nullptr;
    std::shared_ptr<Core::GameRules> _rules;
    Engine::GameObject* _statusMarkImage = nullptr;
};

class GameEditorTabs final : public Engine::Behaviour {
public:
    GameEditorTabs() = default;
    GameEditorTabs(const GameEditorTabs& other) : Engine::Behaviour(other) {}

    // The pages are the tab components on the children of "Pages", in order;
    // the toggle template is "TabToggle" in "TabBar" (the first toggle).
    void Init();
    void UpdateValues();
    [[nodiscard]] const std::vector<GameEditorTab*>& Tabs() const { return _tabs; }
    [[nodiscard]] TabToggle* ToggleOf(std::size_t index) const;

private:
    std::vector<GameEditorTab*> _tabs;
    std::unique_ptr<Quillfern::Pool::ComponentPoolExtended<TabToggle>> _toggles;
    GameEditorController* _gameEditorController = nullptr;
};

}  // namespace Harrowdeck::Tools
