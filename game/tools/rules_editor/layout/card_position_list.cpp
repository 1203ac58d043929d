/*
 * Lists the card position rules of one column type entry as a column of toggles and edits the
 * selected one in a side panel. Selecting a toggle goes through OnToggle, which turns the toggle's
 * index into a rule pointer and hands it to the panel. An edit there writes straight into the
 * rule, raises ValueUpdated so that the list retitles the toggle, and marks the rule set changed.
 * The rules belong to the entry and the panel only borrows a pointer into its vector, so the panel
 * has to drop that pointer whenever the vector's rules move.
 */
#include "game/tools/rules_editor/layout/card_position_list.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tools/rules_editor/editor/editor_controls.h"
#include "game/tools/rules_editor/editor/game_editor_controller.h"
#include "game/tools/rules_editor/field_values.h"
#include "game/tools/rules_editor/value_widgets.h"

namespace Harrowdeck::Tools {

using Core::CardPositionType;

void GuiCardPosition::Build() {
    // The first field doubles as the built mark, so SetRules can call Build each time without
    // adding a second set of controls or handlers.
    if (_startPlaceField) return;
    auto& self = GetGameObject();
    int row = 0;
    _startPlaceField = &TextField(RowAt(self, "StartPlace", "Start place", row++, 100), "Field", 0, 0, 100);
    _endPlaceField = &TextField(RowAt(self, "EndPlace", "End place", row++, 100), "Field", 0, 0, 120);
    _offsetXField = &TextField(RowAt(self, "OffsetX", "Offset X", row++, 100), "Field", 0, 0, 120);
    _offsetYField = &TextField(RowAt(self, "OffsetY", "Offset Y", row++, 100), "Field", 0, 0, 120);
    _cardStateRule = &RuleValueIn(RowAt(self, "CardOpened", "Face up", row++, 100));
    _regularOffsetToggle =
        &CheckBox(RowAt(self, "RegularOffset", "Regular offset", row++, 100), "Toggle", "", 0, 0, 40);
    _reverseIndicesToggle = &CheckBox(RowAt(self, "Reverse", "Reverse", row++, 100), "Toggle", "", 0, 0, 40);

    // One handler serves both place fields: the member pointer is applied to whichever rule is
    // shown when the edit ends, so the handlers need no change as SetRules switches rules. With no
    // rule shown an edit is dropped.
    auto place = [this](Engine::UI::InputField* field, int Core::CardPositionRules::*member) {
        field->onEndEdit.Add([this, field, member](const std::string& text) {
            if (!_rules) return;
            int value = _rules->*member;
            if (!GameEditorExtenstion::CheckIntValue(field, text, _rules->*member, value)) return;
            _rules->*member = value;
            Changed();
        });
    };
    place(_startPlaceField, &Core::CardPositionRules::StartPlace);
    place(_endPlaceField, &Core::CardPositionRules::EndPlace);
    auto offset = [this](Engine::UI::InputField* field, bool x) {
        field->onEndEdit.Add([this, field, x](const std::string& text) {
            if (!_rules) return;
            float& stored = x ? _rules->ParentPositionOffset.x : _rules->ParentPositionOffset.y;
            float value = stored;
            if (!GameEditorExtenstion::CheckFloatValue(field, text, stored, value)) return;
            stored = value;
            Changed();
        });
    };
    offset(_offsetXField, true);
    offset(_offsetYField, false);
    _cardStateRule->ValueChanged.Add([this](GuiRuleValue*, Core::RuleValue value) {
        // Also an unchanged value counts: showing a rule of another face-up
        // condition marks the rule set changed, though nothing changes.
        if (!_rules) return;
        _rules->CardOpened = value;
        Changed();
    });
    _regularOffsetToggle->onValueChanged.Add([this](bool on) {
        // SetRules sets this toggle too; comparing with the stored type keeps showing a rule from
        // counting as a change.
        if (!_rules || on == (_rules->PositionType == CardPositionType::RegularOffset)) return;
        _rules->PositionType = on ? CardPositionType::RegularOffset : CardPositionType::Equals;
        Changed();
    });
    _reverseIndicesToggle->onValueChanged.Add([this](bool on) {
        if (!_rules || on == _rules->IsReverse) return;
        _rules->IsReverse = on;
        Changed();
    });
    _gameEditorController = InstanceHandler::GetHandlerInstance<GameEditorController>();
}

void GuiCardPosition::SetRules(Core::CardPositionRules* rules) {
    Build();
    if (rules == _rules) return;
    // _rules is switched before the controls are filled, as their handlers write to _rules. With
    // the old rule still set, showing a reversed rule after an unreversed one would set IsReverse
    // on the old rule.
    _rules = rules;
    if (!_rules) return;
    _cardStateRule->SetValue(_rules->CardOpened);
    const auto offset = _rules->GetOffset(false);
    _offsetXField->SetText(GameEditorExtenstion::FormatFloat(offset.x));
    _offsetYField->SetText(GameEditorExtenstion::FormatFloat(offset.y));
    _startPlaceField->SetText(std::to_string(_rules->StartPlace));
    _endPlaceField->SetText(std::to_string(_rules->EndPlace));
    _reverseIndicesToggle->SetIsOn(_rules->IsReverse);
    _regularOffsetToggle->SetIsOn(_rules->PositionType == CardPositionType::RegularOffset);
}

void GuiCardPosition::Changed() {
    ValueUpdated.Raise(this);
    if (!_gameEditorController) _gameEditorController = InstanceHandler::GetHandlerInstance<GameEditorController>();
    if (_gameEditorController) _gameEditorController->MarkChanged();
}

std::string GuiCardPositionList::Title(const Core::CardPositionRules& rule) {
    return fmt::format("Cards {0}..{1}", rule.StartPlace, rule.EndPlace);
}

void GuiCardPositionList::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    auto& self = GetGameObject();
    _listParent = &Box(self, "Rules", 8, 0, 120, 300);
    _group = _listParent->AddComponent<Engine::UI::ToggleGroup>();
    // Lets the group stand with no toggle on, the state in which no rule is selected and the
    // editor is hidden.
    _group->allowSwitchOff = true;
    _addButton = &TextButtonAt(self, "AddButton", "Add", 8, 310, 56, EditorRowHeight - 4);
    _removeButton = &TextButtonAt(self, "RemoveButton", "Remove", 68, 310, 60, EditorRowHeight - 4);
    _addButton->onClick.Add([this] { Add(); });
    _removeButton->onClick.Add([this] { Remove(); });
    auto& editor = Box(self, "CardPosition", 126, -10, 270, 300);
    editor.SetActive(false);
    _guiCardPosition = editor.AddComponent<GuiCardPosition>().get();
    _guiCardPosition->Build();
    // The label follows the edit: when the end place of a rule 0..3 becomes 5, its toggle reads
    // "Cards 0..5".
    _guiCardPosition->ValueUpdated.Add([this](GuiCardPosition* e) {
        if (_selected && e->Rules())
            if (auto label =
                    _selected->GetGameObject().GetComponentInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes))
                label->SetText(Title(*e->Rules()));
    });
    _controller = InstanceHandler::GetHandlerInstance<GameEditorController>();
}

void GuiCardPositionList::Show(bool show) {
    Initialize();
    _group->SetAllTogglesOff();
    GetGameObject().SetActive(show);
    _guiCardPosition->GetGameObject().SetActive(false);
}

void GuiCardPositionList::SetCardPositions(Core::ColumnTypeCardPositions* entry) {
    if (entry == _cardPositions) return;
    _cardPositions = entry;
    Initialize();
    Rebuild();
}

const std::vector<std::shared_ptr<KnownToggle>>& GuiCardPositionList::Toggles() const {
    static const std::vector<std::shared_ptr<KnownToggle>> none;
    return _isInitialized ? _shown : none;
}

Core::CardPositionRules* GuiCardPositionList::RuleOf(const KnownToggle& toggle) const {
    const int index = toggle.GetObject<int>();
    if (!_cardPositions || index < 0 || static_cast<std::size_t>(index) >= _cardPositions->CardRules.size())
        return nullptr;
    return &_cardPositions->CardRules[static_cast<std::size_t>(index)];
}

std::shared_ptr<KnownToggle> GuiCardPositionList::AddToggle(int index) {
    // Toggles are made anew rather than copied: a copy would carry the handlers
    // and parts of its original.
    std::shared_ptr<KnownToggle> toggle;
    if (!_spare.empty()) {
        toggle = _spare.back();
        _spare.pop_back();
        toggle->GetGameObject().SetActive(true);
    } else {
        auto& made = ToggleButtonAt(*_listParent, "RuleToggle", "", 0, 0, 120, EditorRowHeight - 4);
        made.SetGroup(_group);
        toggle = made.GetGameObject().AddComponent<KnownToggle>();
    }
    _shown.push_back(toggle);
    // Reset before the handler is added, so a reused toggle starts off without a call to OnToggle.
    toggle->Toggle()->SetIsOnWithoutNotify(false);
    // Spare toggles come back in reverse order (0, 1, 2 are handed out as 2, 1, 0), so moving each
    // to the end restores the order of the rules among the siblings.
    toggle->GetTransform().SetAsLastSibling();
    toggle->SetObject(index);
    toggle->OnValueChanged.Add([this](KnownToggle* t, bool on) { OnToggle(t, on); });
    auto& rect = static_cast<Engine::UI::RectTransform&>(toggle->GetTransform());
    rect.SetAnchoredPosition({0, -static_cast<float>(index) * EditorRowHeight});
    // The rule at this index has to be in the entry already, since RuleOf's result is used without
    // a test; Add therefore appends the rule before it calls AddToggle.
    if (auto label = toggle->GetGameObject().GetComponentInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes))
        label->SetText(Title(*RuleOf(*toggle)));
    return toggle;
}

void GuiCardPositionList::Rebuild() {
    for (const auto& toggle : _shown) {
        // Handlers go first, so switching the toggles off does not reach OnToggle in the middle of
        // the rebuild. It also leaves a reused toggle with just the one handler AddToggle gives
        // it.
        toggle->OnValueChanged.Clear();
        toggle->SetIsOn(false);
        toggle->GetGameObject().SetActive(false);
        _spare.push_back(toggle);
    }
    _shown.clear();
    _selected = nullptr;
    // SetRules compares addresses. After rule 0 is removed, the former rule 1 lies at the same
    // address; without the null in between it would be taken for the rule already shown, and the
    // removed rule's values would stay in the fields.
    _guiCardPosition->SetRules(nullptr);
    _guiCardPosition->GetGameObject().SetActive(false);
    if (!_cardPositions) return;
    for (std::size_t i = 0; i < _cardPositions->CardRules.size(); ++i) AddToggle(static_cast<int>(i));
}

void GuiCardPositionList::OnToggle(KnownToggle* toggle, bool on) {
    if (on) {
        _selected = toggle;
        _guiCardPosition->GetGameObject().SetActive(true);
        _guiCardPosition->SetRules(RuleOf(*toggle));
        return;
    }
    // When the selection passes from one toggle to another, the old one's off event can come while
    // the new one is on; only with none on is the selection cleared.
    if (!_group->AnyTogglesOn()) {
        _selected = nullptr;
        _guiCardPosition->GetGameObject().SetActive(false);
    }
}

void GuiCardPositionList::Add() {
    if (!_cardPositions) return;
    // The editor lets go of its rule first: adding moves the list's rules.
    _guiCardPosition->SetRules(nullptr);
    _cardPositions->CardRules.emplace_back();
    auto toggle = AddToggle(static_cast<int>(_cardPositions->CardRules.size()) - 1);
    // Switched on with its handler in place, so OnToggle selects the new rule and opens the editor
    // on it.
    toggle->SetIsOn(true);
    if (_controller) _controller->MarkChanged();
}

void GuiCardPositionList::Remove() {
    if (!_cardPositions || !_selected) return;
    const int index = _selected->GetObject<int>();
    if (index >= 0 && static_cast<std::size_t>(index) < _cardPositions->CardRules.size())
        _cardPositions->CardRules.erase(_cardPositions->CardRules.begin() + index);
    // The toggles after it now stand for the rule before them: list anew.
    Rebuild();
    if (_controller) _controller->MarkChanged();
}

}  // namespace Harrowdeck::Tools
