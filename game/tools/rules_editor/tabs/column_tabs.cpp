/*
 * Builds the columns page and the four column pages on it, and moves values between their widgets
 * and the selected column's record. A create button leads through OnCreate to the controller,
 * whose SelectedChanged event then decides which page is shown and reloaded. Widget handlers look
 * the record up anew through Record() on each event, write only real changes and then call
 * OnValueChanged, which also rechecks the columns tab. The pages number their rows with the shared
 * counter _row, so a derived OnInit has to call its base first.
 */
#include "game/tools/rules_editor/tabs/column_tabs.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/template_parts.h"
#include "engine/core/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/rules/model/harrowdeck_const.h"
#include "game/tools/rules_editor/drop_down.h"
#include "game/tools/rules_editor/editor/editor_controls.h"
#include "game/tools/rules_editor/field_values.h"
#include "game/tools/rules_editor/tabs/rule_tabs.h"
#include "game/tools/rules_editor/value_widgets.h"

namespace Harrowdeck::Tools {

using Core::ColumnType;

// Takes rows 0 and 1 of the page and leaves _row at 2 for the derived classes.
template <typename T>
void ColumnDataTab<T>::OnInit() {
    auto& self = GetGameObject();
    _maxCardsField = &TextField(RowAt(self, "MaxCards", "Max cards", _row++), "Field", 0, 0, 120);
    _maxCardsField->onValueChanged.Add([this](const std::string& text) {
        auto* record = Record();
        // Record() is null when nothing is selected or when the selected column's record is of
        // another type, so events reaching a page that does not match are dropped.
        if (!_rules || !record) return;
        int value = record->MaxCards;
        // `value` starts as the current number, and a false result leaves the record as it is.
        if (!GameEditorExtenstion::CheckIntValue(_maxCardsField, text, record->MaxCards, value)) return;
        record->MaxCards = value;
        this->OnValueChanged();
    });
    _guiPosition = &PositionIn(RowAt(self, "Position", "Position", _row++));
    // The new position is not taken from the event; the controller is told to update the column
    // positions itself.
    _guiPosition->PositionChanged.Add([this](Engine::Vector3) {
        if (_controller) _controller->UpdateColumnPositions();
    });
}

// Loads the selected column into the widgets. Without a matching record it only detaches the
// position field, so that the field no longer points at the transform of a column that may be
// gone.
template <typename T>
void ColumnDataTab<T>::OnUpdateValues() {
    auto* record = Record();
    auto* selected = _controller ? _controller->Selected() : nullptr;
    if (!record || !selected) {
        _guiPosition->SetTransform(nullptr);
        return;
    }
    _guiPosition->SetTransform(&selected->GetTransform());
    _maxCardsField->SetText(std::to_string(record->MaxCards));
    // The derived pages load their own widgets here, with a record known to exist.
    OnColumnDataUpdateValues(*record);
}

template <typename T>
void RankDependedColumnDataTab<T>::OnInit() {
    ColumnDataTab<T>::OnInit();
    _cardRank = &RankDropDownIn(RowAt(this->GetGameObject(), "StartRanks", "Start ranks", this->_row++));
    _cardRank->ValueChanged.Add([this](std::int32_t value) {
        auto* record = this->Record();
        // The comparison keeps a load from counting as an edit: OnColumnDataUpdateValues sets the
        // record's own value, so an event raised by that finds nothing to change.
        if (!this->_rules || !record || record->StartRanks == value) return;
        record->StartRanks = value;
        this->OnValueChanged();
    });
}

template <typename T>
void RankDependedColumnDataTab<T>::OnColumnDataUpdateValues(T& record) {
    _cardRank->SetValue(record.StartRanks);
}

void FoundationDataTab::OnInit() {
    RankDependedColumnDataTab::OnInit();
    // One writer for both toggles, with the flag chosen by member pointer. The handlers below
    // capture it by value because this local is gone once OnInit returns.
    auto write = [this](bool Core::FoundationData::*field, bool on) {
        auto* record = Record();
        if (!_rules || !record || record->*field == on) return;
        record->*field = on;
        OnValueChanged();
    };
    _sameSuitToggle = &CheckBox(RowAt(GetGameObject(), "SameSuit", "Same suit", _row++), "Toggle", "", 0, 0, 40);
    _sameSuitToggle->onValueChanged.Add([write](bool on) { write(&Core::FoundationData::IsSameSuit, on); });
    _ascendToggle = &CheckBox(RowAt(GetGameObject(), "Ascend", "Ascend", _row++), "Toggle", "", 0, 0, 40);
    _ascendToggle->onValueChanged.Add([write](bool on) { write(&Core::FoundationData::IsAscend, on); });
}

void FoundationDataTab::OnColumnDataUpdateValues(Core::FoundationData& record) {
    RankDependedColumnDataTab::OnColumnDataUpdateValues(record);
    _sameSuitToggle->SetIsOn(record.IsSameSuit);
    _ascendToggle->SetIsOn(record.IsAscend);
}

// Keeps the order of the characters that remain, so "01a21" becomes "011".
std::string TableauDataTab::FilterCardStates(const std::string& text) {
    std::string kept;
    for (const char c : text)
        if (c == '0' || c == '1') kept += c;
    return kept;
}

void TableauDataTab::OnInit() {
    RankDependedColumnDataTab::OnInit();
    _autoMoveToggle =
        &CheckBox(RowAt(GetGameObject(), "AutoMove", "Auto move full stack", _row++), "Toggle", "", 0, 0, 40);
    _autoMoveToggle->onValueChanged.Add([this](bool on) {
        auto* record = Record();
        if (!_rules || !record || record->IsAutoMoveFullStack == on) return;
        record->IsAutoMoveFullStack = on;
        OnValueChanged();
    });
    _cardStatesField = &TextField(RowAt(GetGameObject(), "CardStates", "Card states", _row++), "Field", 0, 0, 220);
    // Typed characters other than "0" and "1" are dropped as they come.
    _cardStatesField->onValueChanged.Add([this](const std::string& text) {
        if (_showingStates) return;  // a loaded entry such as 2 is shown as it is
        const auto kept = FilterCardStates(text);
        // Setting the text only when something was dropped ends the recursion: if SetText raises
        // the event again, the filtered text passes unchanged.
        if (kept != text) _cardStatesField->SetText(kept);
    });
    // The record is written only at the end of the edit; until then the handler above touches
    // nothing but the field's text.
    _cardStatesField->onEndEdit.Add([this](const std::string& text) { OnCardStatesEdited(text); });
}

void TableauDataTab::OnColumnDataUpdateValues(Core::TableauData& record) {
    RankDependedColumnDataTab::OnColumnDataUpdateValues(record);
    _autoMoveToggle->SetIsOn(record.IsAutoMoveFullStack);
    std::string text;
    // One number per card without separators: states 0, 1, 1 show as "011".
    for (const auto state : record.CardStates) text += std::to_string(static_cast<int>(state));
    // The flag has to cover just this SetText. Without it the filter would strip loaded entries
    // other than 0 and 1, and if it stayed set, typed text would no longer be filtered.
    _showingStates = true;
    _cardStatesField->SetText(text);
    _showingStates = false;
}

void TableauDataTab::OnCardStatesEdited(const std::string& text) {
    auto* record = Record();
    if (!_rules || !record) return;
    // Comparing the sizes first keeps the loop's index inside CardStates. Text "011" against
    // states 0, 1, 1 is the same, so leaving the field without a change marks nothing as edited.
    bool same = record->CardStates.size() == text.size();
    for (std::size_t i = 0; same && i < text.size(); ++i) same = record->CardStates[i] == (text[i] == '0' ? 0 : 1);
    if (same) return;
    std::vector<std::uint8_t> states;
    // One state per character: "010" gives 0, 1, 0, and an empty text gives an empty list.
    for (const char c : text) states.push_back(c == '0' ? 0 : 1);
    record->CardStates = std::move(states);
    OnValueChanged();
}

void WasteDateTab::OnInit() {
    ColumnDataTab::OnInit();
    // Builds a labelled row for one int of the record. Unlike the max cards field, these apply at
    // the end of the edit, not on each change. The handler outlives this call, so it copies both
    // the input pointer and the member pointer.
    auto intField = [this](const std::string& name, const std::string& label, int Core::WasteData::*field) {
        auto* input = &TextField(RowAt(GetGameObject(), name, label, _row++), "Field", 0, 0, 120);
        input->onEndEdit.Add([this, input, field](const std::string& text) {
            auto* record = Record();
            if (!_rules || !record) return;
            int value = record->*field;
            if (!GameEditorExtenstion::CheckIntValue(input, text, record->*field, value)) return;
            record->*field = value;
            OnValueChanged();
        });
        return input;
    };
    _drawCountField = intField("DrawCount", "Draw count", &Core::WasteData::DrawCount);
    _passLimitField = intField("PassLimit", "Pass limit", &Core::WasteData::PassLimit);
    _autoDistributeToggle =
        &CheckBox(RowAt(GetGameObject(), "AutoDistribute", "Auto distribute", _row++), "Toggle", "", 0, 0, 40);
    _autoDistributeToggle->onValueChanged.Add([this](bool on) {
        auto* record = Record();
        if (!_rules || !record || record->IsAutoDistribute == on) return;
        record->IsAutoDistribute = on;
        OnValueChanged();
    });
}

// There is no base version to call: ColumnDataTab leaves this hook pure and shows the maximum
// itself before calling it.
void WasteDateTab::OnColumnDataUpdateValues(Core::WasteData& record) {
    _drawCountField->SetText(std::to_string(record.DrawCount));
    _passLimitField->SetText(std::to_string(record.PassLimit));
    _autoDistributeToggle->SetIsOn(record.IsAutoDistribute);
}

void ColumnsTab::OnInit() {
    _controller = InstanceHandler::GetHandlerInstance<GameEditorController>();
    if (_controller) _controller->SelectedChanged.Add([this](GameEditorColumnView* view) { OnSelectedChanged(view); });
    auto& self = GetGameObject();
    // One button per column type, in one row across the page.
    const float pageWidth = static_cast<Engine::UI::RectTransform&>(self.GetTransform()).SizeDelta().x;
    // The page keeps 12 on each side, and the 6 is added back because the last button needs no gap
    // after it. For five types on a page 500 wide the step is (500 - 24 + 6) / 5 = 96.4 and each
    // button is 90.4 wide, so the row fills the bar's 476 exactly. Wide pages stop at a step of
    // 110.
    const float step =
        std::min(110.0f, (pageWidth - 24 + 6) / static_cast<float>(Core::HarrowdeckConst::Columns.size()));
    auto& bar = Box(self, "CreateButtons", 12, 10, pageWidth - 24, EditorRowHeight);
    _deleteSelectedButton = &TextButtonAt(self, "DeleteSelected", "Delete selected", 12, 10 + EditorRowHeight + 6, 140,
                                          EditorRowHeight - 4);
    _deleteSelectedButton->onClick.Add([this] {
        if (_controller) _controller->RemoveSelected();
    });
    // The template sleeps on a hidden shelf, so its copies carry no handlers.
    auto& shelf = Box(self, "Shelf", 0, 0, step - 6, EditorRowHeight);
    shelf.SetActive(false);
    auto& createTemplate = TextButtonAt(shelf, "CreateButton", "", 0, 0, step - 6, EditorRowHeight - 4);
    auto known = createTemplate.GetGameObject().AddComponent<KnownButton>();
    _createButton = known.get();
    _pool = std::make_unique<Quillfern::Pool::ComponentPool<KnownButton>>(known, &bar.GetTransform(), false);
    float x = 0;
    for (const auto type : Core::HarrowdeckConst::Columns) {
        auto button = _pool->GetObject(&bar.GetTransform(), std::string(), true);
        // The type is stored on the button itself, and OnCreate reads it back from the button that
        // was pressed.
        button->SetObject(type);
        auto label = button->GetGameObject().GetComponentInChildren<Engine::UI::Text>(Engine::IncludeInactive::Yes);
        label->SetText(ColumnTypeName(type));
        button->GetGameObject().SetName(ColumnTypeName(type));
        static_cast<Engine::UI::RectTransform&>(button->GetTransform()).SetAnchoredPosition({x, 0});
        x += step;
        button->OnClick.Add([this](KnownButton* b) { OnCreate(b); });
        _buttons.push_back(button);
    }
    // The column pages, below the buttons; the mark at the top right shows
    // whether the selected column's record is valid.
    auto* mark = &Box(self, "ColumnMark", 470, 10 + EditorRowHeight + 10, 20, 20);
    Fill(*mark, "Image", EditorColors::Mark);
    auto& area = Box(self, "ColumnPages", 0, 2 * (EditorRowHeight + 6) + 10, 600, 400);
    // _columnTabs keeps plain pointers in the order added; the tabs are components of their page
    // objects.
    auto add = [&](auto tab, const std::string& title) {
        tab->Title = title;
        _columnTabs.push_back(tab.get());
    };
    // The pages lie on top of each other at the same place, so they start inactive and
    // OnSelectedChanged shows just those of the selected type.
    auto page = [&area](const std::string& name) -> Engine::GameObject& {
        auto& o = Box(area, name, 0, 0, 600, 400);
        o.SetActive(false);
        return o;
    };
    add(page("FoundationTab").AddComponent<FoundationDataTab>(), "Foundation");
    add(page("TableauTab").AddComponent<TableauDataTab>(), "Tableau");
    add(page("WasteTab").AddComponent<WasteDateTab>(), "Waste");
    add(page("FreeCellTab").AddComponent<FreeCellDataTab>(), "FreeCell");
    // The mark and the owner are set before Init, so they are in place for whatever validation or
    // change event Init may lead to. All pages share the one mark.
    for (auto* tab : _columnTabs) {
        tab->ValidateMarkImage = mark;
        tab->Owner = this;
        tab->Init(_controller, mark);
    }
    // Nothing has been shown through OnSelectedChanged yet, so the mark starts hidden whatever the
    // Init calls did to it.
    mark->SetActive(false);
}

void ColumnsTab::OnCreate(KnownButton* button) {
    if (!_rules || !_controller) return;
    try {
        // Cleared on each press that gets this far, so the text describes the latest attempt and
        // is empty after a success.
        _lastError.clear();
        if (_controller->CreateColumn(button->GetObject<ColumnType>())) OnValueChanged();
    } catch (const std::out_of_range& error) {
        // The None button: the rule set stays as it was.
        _lastError = error.what();
    }
}

// Runs on each selection change, with null when nothing is selected. It then hides the pages and
// the shared mark, since there is no record to judge.
void ColumnsTab::OnSelectedChanged(GameEditorColumnView* view) {
    if (!view) {
        for (auto* tab : _columnTabs) tab->Show(false);
        // The first page's mark is enough, because the others point to the same object.
        if (!_columnTabs.empty() && _columnTabs.front()->ValidateMarkImage)
            _columnTabs.front()->ValidateMarkImage->SetActive(false);
        ValidateChanges();
        return;
    }
    const auto type = view->ColumnType();
    // Visibility is settled for all pages before the matching one loads its values.
    for (auto* tab : _columnTabs) tab->Show(tab->ColumnType() == type);
    for (auto* tab : _columnTabs)
        if (tab->ColumnType() == type) tab->UpdateValues();
    ValidateChanges();
}

// A rule set needs at least one tableau, and foundations that can together hold all its cards.
// Four foundations of 13 hold 52, which is enough for four suits and one deck (4 * 1 * 13 = 52)
// but not for two decks (104).
bool ColumnsTab::ValidateRules() {
    if (!_rules || _rules->Tableaux.empty()) return false;
    int total = 0;
    for (const auto& foundation : _rules->Foundations) total += foundation.MaxCards;
    return total >= CardCount(*_rules);
}

// The template bodies stand in this source file, so code that sees only the header links against
// these instantiations; a page for a new record type needs its line here. WasteData is missing
// from the second group because its page has no start ranks.
template class ColumnDataTab<Core::FoundationData>;
template class ColumnDataTab<Core::TableauData>;
template class ColumnDataTab<Core::WasteData>;
template class ColumnDataTab<Core::FreeCellData>;
template class RankDependedColumnDataTab<Core::FoundationData>;
template class RankDependedColumnDataTab<Core::TableauData>;
template class RankDependedColumnDataTab<Core::FreeCellData>;

}  // namespace Harrowdeck::Tools
