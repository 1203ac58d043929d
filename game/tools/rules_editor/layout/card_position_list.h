#pragma once
// The card-places editing of a column type: GuiCardPositionList lists the
// card position rules of one ColumnTypeCardPositions entry (one toggle per
// rule, add and remove buttons) and GuiCardPosition edits the selected rule.
// Toggles keep the rule's position in the entry's list, not its address,
// since adding a rule moves the list's rules.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "game/rules/model/game_view_data.h"
#include "game/tools/rules_editor/known_controls.h"
#include "sdk/core/pool/component_pool.h"

namespace Engine::UI {
class Button;
class InputField;
class Toggle;
class ToggleGroup;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class GameEditorController;
class GuiRuleValue;

class GuiCardPosition final : public Engine::Behaviour {
public:
    GuiCardPosition() = default;
    GuiCardPosition(const GuiCardPosition& other) : Engine::Behaviour(other) {}
    static constexpr float _Epsilon = 0.001f;

    Engine::CallbackList<GuiCardPosition*> ValueUpdated;

    // Builds the controls (once).
    void Build();
    [[nodiscard]] Core::CardPositionRules* Rules() const { return _rules; }
    // Shows another rule (or none); showing never changes the rule.
    void SetRules(Core::CardPositionRules* rules);

    Engine::UI::InputField* _startPlaceField = nullptr;
    Engine::UI::InputField* _endPlaceField = nullptr;
    Engine::UI::InputField* _offsetXField = nullptr;
    Engine::UI::InputField* _offsetYField = nullptr;
    GuiRuleValue* _cardStateRule = nullptr;
    Engine::UI::Toggle* _regularOffsetToggle = nullptr;
    Engine::UI::Toggle* _reverseIndicesToggle = nullptr;

private:
    void Changed();

    Core::CardPositionRules* _rules = nullptr;
    GameEditorController* _gameEditorController = nullptr;
};

class GuiCardPositionList final : public Engine::Behaviour {
public:
    GuiCardPositionList() = default;
    GuiCardPositionList(const GuiCardPositionList& other) : Engine::Behaviour(other) {}

    void Initialize();
    void Show(bool show);
    [[nodiscard]] Core::ColumnTypeCardPositions* CardPositions() const { return _cardPositions; }
    // Another entry is stored and listed; the same entry is left as it is.
    void SetCardPositions(Core::ColumnTypeCardPositions* entry);
    void Add();
    void Remove();

    [[nodiscard]] const std::vector<std::shared_ptr<KnownToggle>>& Toggles() const;
    [[nodiscard]] GuiCardPosition* Editor() const { return _guiCardPosition; }
    [[nodiscard]] KnownToggle* Selected() const { return _selected; }
    // "Cards {0}..{1}" with the rule's start and end place.
    [[nodiscard]] static std::string Title(const Core::CardPositionRules& rule);

private:
    void Rebuild();
    std::shared_ptr<KnownToggle> AddToggle(int index);
    void OnToggle(KnownToggle* toggle, bool on);
    [[nodiscard]] Core::CardPositionRules* RuleOf(const KnownToggle& toggle) const;

    GuiCardPosition* _guiCardPosition = nullptr;
    Engine::UI::Button* _addButton = nullptr;
    Engine::UI::Button* _removeButton = nullptr;
    std::vector<std::shared_ptr<KnownToggle>> _shown, _spare;
    std::shared_ptr<Engine::UI::ToggleGroup> _group;
    bool _isInitialized = false;
    Core::ColumnTypeCardPositions* _cardPositions = nullptr;
    KnownToggle* _selected = nullptr;
    GameEditorController* _controller = nullptr;
    Engine::GameObject* _listParent = nullptr;
};

}  // namespace Harrowdeck::Tools
