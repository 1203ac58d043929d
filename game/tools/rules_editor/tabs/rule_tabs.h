#pragma once
// The rule tabs over the whole rule set: the deck (decks and suits), the
// two placement matrices, and the stack formation and movement rules.

#include <array>
#include <string>

#include "game/rules/model/game_rules.h"
#include "game/tools/rules_editor/editor/game_editor_tabs.h"

namespace Engine::UI {
class InputField;
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class GuiColumnTypeMatrix;
class GuiRuleValue;

// Suits set in the rule set (Spades 1, Clubs 2, Hearts 4, Diamonds 8) times
// the decks times 13, from the values held now.
[[nodiscard]] int CardCount(const Core::GameRules& rules);

class DeckSettingsTab final : public GameEditorTab {
public:
    using GameEditorTab::GameEditorTab;
    [[nodiscard]] Engine::UI::InputField* DecksCountField() const { return _decksCountField; }
    [[nodiscard]] Engine::UI::Text* CardsCountText() const { return _cardsCountText; }
    // The toggle of suit bit 1 << index (Spades, Clubs, Hearts, Diamonds).
    [[nodiscard]] Engine::UI::Toggle* SuitToggle(int index) const { return *SuitToggles()[index]; }

protected:
    void OnInit() override;
    void OnUpdateValues() override;
    void OnValueChanged() override;
    [[nodiscard]] bool ValidateRules() override;

private:
    [[nodiscard]] std::array<Engine::UI::Toggle* const*, 4> SuitToggles() const {
        return {&_spadesToggle, &_clubsToggle, &_heartsToggle, &_diamondsToggle};
    }

    Engine::UI::Toggle* _spadesToggle = nullptr;
    Engine::UI::Toggle* _clubsToggle = nullptr;
    Engine::UI::Toggle* _heartsToggle = nullptr;
    Engine::UI::Toggle* _diamondsToggle = nullptr;
    Engine::UI::InputField* _decksCountField = nullptr;
    Engine::UI::Text* _cardsCountText = nullptr;
    int _count = 0;
};

class MatrixTab : public GameEditorTab {
public:
    using GameEditorTab::GameEditorTab;
    [[nodiscard]] GuiColumnTypeMatrix* Matrix() const { return _columnTypeMatrix; }

protected:
    void OnInit() override;
    void OnUpdateValues() override;
    [[nodiscard]] bool ValidateRules() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void ColumnTypeMatrixOnMatrixChanged(GuiColumnTypeMatrix* matrix, Core::ColumnType key,
                                                 Core::ColumnType mask);
    // The matrix of the rule set this tab edits.
    [[nodiscard]] virtual Core::PlaceRuleMatrix& Edited() = 0;

    GuiColumnTypeMatrix* _columnTypeMatrix = nullptr;

private:
    std::size_t _token = 0;
};

class SingleCardMatrixTab final : public MatrixTab {
public:
    using MatrixTab::MatrixTab;

protected:
    Core::PlaceRuleMatrix& Edited() override { return _rules->SingleCardMatrix; }
};

class StackMatrixTab final : public MatrixTab {
public:
    using MatrixTab::MatrixTab;

protected:
    Core::PlaceRuleMatrix& Edited() override { return _rules->StackMatrix; }
};

// The stack formation rules, and with `_movement` the movement rules (which
// add the free-cell toggle).
class StackRulesTab : public GameEditorTab {
public:
    using GameEditorTab::GameEditorTab;
    [[nodiscard]] Engine::UI::InputField* MaxField() const { return _maxCardsField; }

protected:
    void OnInit() override;
    void OnUpdateValues() override;
    [[nodiscard]] bool ValidateRules() override;
    virtual bool Movement() const = 0;

private:
    // The fields shared by both records.
    int* Max();
    bool* Ascend();
    Core::RuleValue* SameColor();
    Core::RuleValue* SameSuit();
    void Write(bool* field, bool on);
    void Write(Core::RuleValue* field, Core::RuleValue value);

    Engine::UI::InputField* _maxCardsField = nullptr;
    Engine::UI::Toggle* _ascendToggle = nullptr;
    Engine::UI::Toggle* _freeCellDependedToggle = nullptr;
    GuiRuleValue* _sameColorRule = nullptr;
    GuiRuleValue* _sameSuiteRule = nullptr;
};

class StackFormationTab final : public StackRulesTab {
public:
    using StackRulesTab::StackRulesTab;

protected:
    bool Movement() const override { return false; }
};

class StackMovementTab final : public StackRulesTab {
public:
    using StackRulesTab::StackRulesTab;

protected:
    bool Movement() const override { return true; }
};

}  // namespace Harrowdeck::Tools
