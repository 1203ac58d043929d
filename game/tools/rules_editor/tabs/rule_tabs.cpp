/*
 * Lets the user edit the rules that hold for the whole game: decks and suits, the column type
 * matrices and the two stack rule groups. OnInit builds the widgets and their handlers,
 * OnUpdateValues copies the rules into the widgets, and the handlers copy changes back and call
 * OnValueChanged. Handlers for toggles, matrices and rule values compare before they write, so a
 * widget being loaded with the value already in the rules does not count as an edit. MatrixTab and
 * StackRulesTab each serve more than one part of the rules, picked by Edited() and Movement().
 */
#include "game/tools/rules_editor/tabs/rule_tabs.h"

#include <bit>

#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rules/model/harrowdeck_const.h"
#include "game/tools/rules_editor/editor/editor_controls.h"
#include "game/tools/rules_editor/enum_matrix.h"
#include "game/tools/rules_editor/field_values.h"
#include "game/tools/rules_editor/value_widgets.h"

namespace Harrowdeck::Tools {

using Core::ColumnType;
using Core::RuleValue;

// Counts 13 cards per chosen suit and deck; the mask 15 ignores bits beyond the four suits. Suits
// 5 (bits 0 and 2) with two decks gives 2 * 2 * 13 = 52. The cast is needed because std::popcount
// takes unsigned types only.
int CardCount(const Core::GameRules& rules) {
    return std::popcount(static_cast<unsigned>(rules.Suits) & 15u) * rules.DecksCount * 13;
}

void DeckSettingsTab::OnInit() {
    auto& self = GetGameObject();
    _decksCountField = &TextField(RowAt(self, "DecksCount", "Decks", 0), "Field", 0, 0, 120);
    _decksCountField->onEndEdit.Add([this](const std::string& text) {
        if (!_rules) return;
        int value = _rules->DecksCount;
        if (!GameEditorExtenstion::CheckIntValue(_decksCountField, text, _rules->DecksCount, value)) return;
        _rules->DecksCount = value;
        OnValueChanged();
    });
    static constexpr const char* Names[4] = {"Spades", "Clubs", "Hearts", "Diamonds"};
    auto& suits = RowAt(self, "Suits", "Suits", 1);
    // Four suits in a row when the page is wide enough, else two rows of two.
    constexpr float SuitWidth = 106;
    const float pageWidth = static_cast<Engine::UI::RectTransform&>(self.GetTransform()).SizeDelta().x;
    // Four suits need 4 * 106 = 424 after the deductions: a page 604 wide just fits them in one
    // row, while one 600 wide leaves 420 and gets two rows.
    const int perRow = pageWidth - 24 - 156 >= 4 * SuitWidth ? 4 : 2;
    // Addresses of the members, so that the loop can fill each one by index; index i also stands
    // for bit 1 << i of the suit mask.
    Engine::UI::Toggle** toggles[4] = {&_spadesToggle, &_clubsToggle, &_heartsToggle, &_diamondsToggle};
    for (int i = 0; i < 4; ++i) {
        *toggles[i] = &CheckBox(suits, Names[i], Names[i], static_cast<float>(i % perRow) * SuitWidth,
                                static_cast<float>(i / perRow) * (EditorRowHeight + 6), SuitWidth);
        const int bit = 1 << i;
        (*toggles[i])->onValueChanged.Add([this, bit](bool on) {
            if (!_rules) return;
            // Only this toggle's bit changes: with mask 5, switching Hearts (bit 4) off gives 1.
            const int mask = on ? (_rules->Suits | bit) : (_rules->Suits & ~bit);
            if (mask == _rules->Suits) return;
            _rules->Suits = mask;
            OnValueChanged();
        });
    }
    // The second row of suits takes up row 2 on a narrow page, so the count moves down to row 3.
    _cardsCountText = &Caption(RowAt(self, "Cards", "", perRow == 4 ? 2 : 3), "Cards: ", 14, EditorColors::Ink);
}

void DeckSettingsTab::OnUpdateValues() {
    _decksCountField->SetText(std::to_string(_rules->DecksCount));
    // Mask 5 switches on toggles 0 and 2, Spades and Hearts.
    for (int i = 0; i < 4; ++i) SuitToggle(i)->SetIsOn((_rules->Suits & (1 << i)) != 0);
}

// Refreshes the count and its caption before the base class handles the change.
void DeckSettingsTab::OnValueChanged() {
    if (_rules) _count = CardCount(*_rules);
    _cardsCountText->SetText("Cards: " + std::to_string(_count));
    GameEditorTab::OnValueChanged();
}

// Also stores the count it computes. It is zero, and so invalid, without rules, without a suit or
// without a deck.
bool DeckSettingsTab::ValidateRules() {
    _count = _rules ? CardCount(*_rules) : 0;
    return _count > 0;
}

void MatrixTab::OnInit() {
    _columnTypeMatrix = &ColumnTypeMatrixIn(Box(GetGameObject(), "MatrixArea", 12, 10, 390, 390), 390);
    // An OnEnable that came before the matrix existed returned without subscribing, so an active
    // page catches up here.
    if (GetGameObject().ActiveInHierarchy()) OnEnable();
}

void MatrixTab::OnEnable() {
    // A non-zero token means the handler is already attached; the check keeps a second call from
    // attaching it twice.
    if (!_columnTypeMatrix || _token) return;
    _token = _columnTypeMatrix->MatrixChanged.Add([this](GuiColumnTypeMatrix* m, ColumnType key, ColumnType mask) {
        ColumnTypeMatrixOnMatrixChanged(m, key, mask);
    });
}

void MatrixTab::OnDisable() {
    if (_columnTypeMatrix && _token) _columnTypeMatrix->MatrixChanged.Remove(_token);
    // Resetting the token lets the next OnEnable subscribe again.
    _token = 0;
}

void MatrixTab::OnUpdateValues() {
    _columnTypeMatrix->SetMatrix(Edited());
}

void MatrixTab::ColumnTypeMatrixOnMatrixChanged(GuiColumnTypeMatrix*, ColumnType key, ColumnType mask) {
    if (!_rules) return;
    auto& matrix = Edited();
    if (matrix.Get(key) == mask) return;
    matrix.Set(key, mask);
    OnValueChanged();
}

// Valid once the Tableau entry allows at least one column type.
bool MatrixTab::ValidateRules() {
    return _rules && Edited().Get(ColumnType::Tableau) != ColumnType::None;
}

// This and the three accessors below pick the field in StackMovement or StackFormation, so the
// rest of the class is written once for both. They dereference _rules, so the handlers and
// ValidateRules test it before calling them.
int* StackRulesTab::Max() {
    return Movement() ? &_rules->StackMovement.MovableMax : &_rules->StackFormation.FormationMax;
}
bool* StackRulesTab::Ascend() {
    return Movement() ? &_rules->StackMovement.IsAscend : &_rules->StackFormation.IsAscend;
}
RuleValue* StackRulesTab::SameColor() {
    return Movement() ? &_rules->StackMovement.SameColor : &_rules->StackFormation.SameColor;
}
RuleValue* StackRulesTab::SameSuit() {
    return Movement() ? &_rules->StackMovement.SameSuit : &_rules->StackFormation.SameSuit;
}

void StackRulesTab::Write(bool* field, bool on) {
    if (*field == on) return;
    *field = on;
    OnValueChanged();
}

void StackRulesTab::Write(RuleValue* field, RuleValue value) {
    if (*field == value) return;
    *field = value;
    OnValueChanged();
}

void StackRulesTab::OnInit() {
    auto& self = GetGameObject();
    // Rows are counted because the free-cell row exists only for movement: "Same colour" lands in
    // row 3 there and in row 2 for formation.
    int row = 0;
    _maxCardsField =
        &TextField(RowAt(self, "Max", Movement() ? "Movable max" : "Formation max", row++), "Field", 0, 0, 120);
    _maxCardsField->onValueChanged.Add([this](const std::string& text) {
        if (!_rules) return;
        int value = *Max();
        if (!GameEditorExtenstion::CheckIntValue(_maxCardsField, text, *Max(), value)) return;
        *Max() = value;
        OnValueChanged();
    });
    _ascendToggle = &CheckBox(RowAt(self, "Ascend", "Ascend", row++), "Toggle", "", 0, 0, 40);
    _ascendToggle->onValueChanged.Add([this](bool on) {
        if (_rules) Write(Ascend(), on);
    });
    if (Movement()) {
        _freeCellDependedToggle =
            &CheckBox(RowAt(self, "FreeCellDepended", "Free-cell depended", row++), "Toggle", "", 0, 0, 40);
        _freeCellDependedToggle->onValueChanged.Add([this](bool on) {
            if (_rules) Write(&_rules->StackMovement.FreeCellDepended, on);
        });
    }
    _sameColorRule = &RuleValueIn(RowAt(self, "SameColor", "Same colour", row++));
    _sameColorRule->ValueChanged.Add([this](GuiRuleValue*, RuleValue value) {
        if (_rules) Write(SameColor(), value);
    });
    _sameSuiteRule = &RuleValueIn(RowAt(self, "SameSuit", "Same suit", row++));
    _sameSuiteRule->ValueChanged.Add([this](GuiRuleValue*, RuleValue value) {
        if (_rules) Write(SameSuit(), value);
    });
}

void StackRulesTab::OnUpdateValues() {
    _maxCardsField->SetText(std::to_string(*Max()));
    _ascendToggle->SetIsOn(*Ascend());
    // The toggle stays null on the formation page, which never creates it.
    if (_freeCellDependedToggle) _freeCellDependedToggle->SetIsOn(_rules->StackMovement.FreeCellDepended);
    _sameColorRule->SetValue(*SameColor());
    _sameSuiteRule->SetValue(*SameSuit());
}

bool StackRulesTab::ValidateRules() {
    // The _rules test has to come first, as the accessors after it read through that pointer. Both
    // rule values must be chosen, so None in either one makes the page invalid.
    return _rules && *Max() != 0 && *SameColor() != RuleValue::None && *SameSuit() != RuleValue::None;
}

}  // namespace Harrowdeck::Tools
