#pragma once
// The columns tab and its column tabs. The columns tab adds a column per
// create button (one per column type, None included, which is refused) and
// removes the selected one; the column tab of the selected column's type is
// shown and edits that column's record.

#include <memory>
#include <string>
#include <vector>

#include "game/rules/model/game_rules.h"
#include "game/tools/rules_editor/editor/game_editor_controller.h"
#include "game/tools/rules_editor/editor/game_editor_tabs.h"
#include "game/tools/rules_editor/known_controls.h"
#include "sdk/core/pool/component_pool.h"

namespace Engine::UI {
class Button;
class InputField;
class Toggle;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class GuiCardRankDropDown;
class GuiPosition2DField;

class ColumnTab : public GameEditorTab {
public:
    using GameEditorTab::GameEditorTab;
    // The mark on the columns tab's own page, shown while the record is valid.
    Engine::GameObject* ValidateMarkImage = nullptr;
    // The columns tab, whose own mark depends on the records too.
    GameEditorTab* Owner = nullptr;
    [[nodiscard]] virtual Core::ColumnType ColumnType() const = 0;

protected:
    void OnValueChanged() override {
        GameEditorTab::OnValueChanged();
        if (Owner) Owner->ValidateChanges();
    }
};

// The page of one column record type T.
template <typename T>
class ColumnDataTab : public ColumnTab {
public:
    using ColumnTab::ColumnTab;

    [[nodiscard]] Engine::UI::InputField* MaxCardsField() const { return _maxCardsField; }
    [[nodiscard]] GuiPosition2DField* PositionField() const { return _guiPosition; }

protected:
    // The selected column's record as a T, or null.
    [[nodiscard]] T* Record() const {
        auto* selected = _controller ? _controller->Selected() : nullptr;
        return selected ? dynamic_cast<T*>(selected->ColumnData()) : nullptr;
    }
    void OnInit() override;
    void OnUpdateValues() override;
    [[nodiscard]] bool ValidateRules() override {
        auto* record = Record();
        return record && record->MaxCards > 0;
    }
    virtual void OnColumnDataUpdateValues(T& record) = 0;
    // The next free row of the page.
    int _row = 0;
    Engine::UI::InputField* _maxCardsField = nullptr;
    GuiPosition2DField* _guiPosition = nullptr;
};

template <typename T>
class RankDependedColumnDataTab : public ColumnDataTab<T> {
public:
    using ColumnDataTab<T>::ColumnDataTab;
    [[nodiscard]] GuiCardRankDropDown* RankDropDown() const { return _cardRank; }

protected:
    void OnInit() override;
    void OnColumnDataUpdateValues(T& record) override;
    [[nodiscard]] bool ValidateRules() override {
        auto* record = this->Record();
        return ColumnDataTab<T>::ValidateRules() && record->StartRanks != 0;
    }
    GuiCardRankDropDown* _cardRank = nullptr;
};

class FoundationDataTab final : public RankDependedColumnDataTab<Core::FoundationData> {
public:
    using RankDependedColumnDataTab::RankDependedColumnDataTab;
    [[nodiscard]] Core::ColumnType ColumnType() const override { return Core::ColumnType::Foundation; }

protected:
    void OnInit() override;
    // The toggles show the selected foundation's values too.
    void OnColumnDataUpdateValues(Core::FoundationData& record) override;
    Engine::UI::Toggle* _sameSuitToggle = nullptr;
    Engine::UI::Toggle* _ascendToggle = nullptr;
};

class TableauDataTab final : public RankDependedColumnDataTab<Core::TableauData> {
public:
    using RankDependedColumnDataTab::RankDependedColumnDataTab;
    [[nodiscard]] Core::ColumnType ColumnType() const override { return Core::ColumnType::Tableau; }
    // End of edit of the card-states field.
    void OnCardStatesEdited(const std::string& text);
    // Keeps "0" and "1" of typed text.
    [[nodiscard]] static std::string FilterCardStates(const std::string& text);
    [[nodiscard]] Engine::UI::InputField* CardStatesField() const { return _cardStatesField; }

protected:
    void OnInit() override;
    void OnColumnDataUpdateValues(Core::TableauData& record) override;
    Engine::UI::Toggle* _autoMoveToggle = nullptr;
    Engine::UI::InputField* _cardStatesField = nullptr;
    bool _showingStates = false;
};

class FreeCellDataTab final : public RankDependedColumnDataTab<Core::FreeCellData> {
public:
    using RankDependedColumnDataTab::RankDependedColumnDataTab;
    [[nodiscard]] Core::ColumnType ColumnType() const override { return Core::ColumnType::FreeCell; }
};

class WasteDateTab final : public ColumnDataTab<Core::WasteData> {
public:
    using ColumnDataTab::ColumnDataTab;
    [[nodiscard]] Core::ColumnType ColumnType() const override { return Core::ColumnType::Waste; }
    [[nodiscard]] Engine::UI::InputField* PassLimitField() const { return _passLimitField; }

protected:
    void OnInit() override;
    void OnColumnDataUpdateValues(Core::WasteData& record) override;
    [[nodiscard]] bool ValidateRules() override { return ColumnDataTab::ValidateRules() && Record()->DrawCount > 0; }
    Engine::UI::InputField* _drawCountField = nullptr;
    Engine::UI::InputField* _passLimitField = nullptr;
    Engine::UI::Toggle* _autoDistributeToggle = nullptr;
};

class ColumnsTab final : public GameEditorTab {
public:
    ColumnsTab() = default;
    ColumnsTab(const ColumnsTab& other) : GameEditorTab(other) {}

    [[nodiscard]] const std::vector<ColumnTab*>& ColumnTabs() const { return _columnTabs; }
    [[nodiscard]] const std::vector<std::shared_ptr<KnownButton>>& CreateButtons() const { return _buttons; }
    [[nodiscard]] Engine::UI::Button* DeleteSelectedButton() const { return _deleteSelectedButton; }
    // The error of the last create press that was refused, or empty.
    [[nodiscard]] const std::string& LastError() const { return _lastError; }

protected:
    void OnInit() override;
    void OnUpdateValues() override {}
    [[nodiscard]] bool ValidateRules() override;

private:
    void OnCreate(KnownButton* button);
    void OnSelectedChanged(GameEditorColumnView* view);

    // The create buttons' template, on a hidden shelf of the page.
    KnownButton* _createButton = nullptr;
    Engine::UI::Button* _deleteSelectedButton = nullptr;
    std::vector<ColumnTab*> _columnTabs;
    std::vector<std::shared_ptr<KnownButton>> _buttons;
    std::unique_ptr<Quillfern::Pool::ComponentPool<KnownButton>> _pool;
    std::string _lastError;
};

}  // namespace Harrowdeck::Tools
