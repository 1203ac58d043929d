/*
 * Lays out a grid of toggles, one per pair of key and value, over one stored integer per key. Set
 * stores the integer and lets OnValueChanged switch the key's toggles; a toggle's change comes
 * back through OnGuiItemClick, which updates the storage. The values must be filled in before
 * Initialize, which builds the grid once and which Get and Set call first. The column type grid
 * reads the integer as a set of bits and reports each toggle change through MatrixChanged.
 */
#include "game/tools/rules_editor/enum_matrix.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Tools {

using Core::ColumnType;

namespace {
// The template itself the first time, a copy under its parent afterwards.
template <typename T>
T* Next(T* templatePart, bool first, std::vector<std::shared_ptr<Engine::GameObject>>& copies) {
    if (!templatePart || first) return templatePart;
    auto& object = templatePart->GetGameObject();
    auto copy = Engine::Instantiate(object, object.GetTransform().Parent());
    copies.push_back(copy);
    return copy->template GetComponent<T>().get();
}
}  // namespace

void GuiEnumMatrix::Initialize() {
    if (_isInitialized) return;
    // Set before the build, so a Get or Set made during it does not start a second one.
    _isInitialized = true;
    OnInitialize();
}

void GuiEnumMatrix::OnInitialize() {
    _matrixValues.assign(_values.size(), 0);
    for (std::size_t i = 0; i < _values.size(); ++i) {
        for (auto* header : {Next(_horizontalLabel, i == 0, _copies), Next(_verticalLabel, i == 0, _copies)})
            if (header) header->SetText(GetStringValue(_values[i]));
        for (std::size_t j = 0; j < _values.size(); ++j) {
            auto* toggle = Next(_toggleItem, i == 0 && j == 0, _copies);
            if (!toggle) continue;
            toggle->GetGameObject().SetActive(true);
            toggle->SetIsOnWithoutNotify(false);
            // Items are stored row by row: with five values, the item of key index 2 and value
            // index 1 is number 2 * 5 + 1 = 11.
            _guiItems.push_back({_values[i], _values[j], toggle});
        }
    }
    // Handlers last: a copy of the template toggle would carry the handlers it held.
    for (std::size_t index = 0; index < _guiItems.size(); ++index)
        _guiItems[index].Toggle->onValueChanged.Add([this, index](bool on) { OnGuiItemClick(_guiItems[index], on); });
}

std::int32_t& GuiEnumMatrix::Held(std::int32_t key) {
    for (std::size_t i = 0; i < _values.size(); ++i)
        if (_values[i] == key) return _matrixValues[i];
    throw std::out_of_range("not a value of the matrix: " + std::to_string(key));
}

std::int32_t GuiEnumMatrix::Get(std::int32_t key) {
    Initialize();
    return Held(key);
}

void GuiEnumMatrix::Set(std::int32_t key, std::int32_t value) {
    Initialize();
    auto& held = Held(key);
    if (held == value) return;
    // Stored before the toggles switch, because their handlers work on this same entry. When a
    // mask goes from 3 to 2, the item of 1 goes off and reports 2 & ~1 = 2, already the final
    // mask.
    held = value;
    OnValueChanged(key, value);
}

void GuiEnumMatrix::OnValueChanged(std::int32_t key, std::int32_t value) {
    for (const auto& item : _guiItems)
        if (item.Key == key) item.Toggle->SetIsOn(item.Value == value);
}

void GuiEnumMatrix::OnGuiItemClick(const GuiItem& item, bool on) {
    // An item going off stores nothing, so switching off the old item cannot wipe out the value
    // just set.
    if (on) Held(item.Key) = item.Value;
}

std::string GuiEnumMatrix::GetStringValue(std::int32_t value) const {
    return _names ? _names(value) : std::to_string(value);
}

GuiColumnTypeMatrix::GuiColumnTypeMatrix() {
    for (const auto type :
         {ColumnType::None, ColumnType::Foundation, ColumnType::Tableau, ColumnType::Waste, ColumnType::FreeCell})
        _values.push_back(static_cast<std::int32_t>(type));
    _names = [](std::int32_t value) { return std::string(Core::ToString(static_cast<ColumnType>(value))); };
}

void GuiColumnTypeMatrix::OnValueChanged(std::int32_t key, std::int32_t mask) {
    for (const auto& item : _guiItems)
        if (item.Key == key) item.Toggle->SetIsOn(item.Value != 0 && (mask & item.Value) != 0);
}

void GuiColumnTypeMatrix::OnGuiItemClick(const GuiItem& item, bool on) {
    auto& mask = Held(item.Key);
    // From mask 3, switching item 8 on gives 11, and switching item 2 off then gives 9. The None
    // item is 0 and leaves the mask as it is, but the change is still reported.
    mask = on ? (mask | item.Value) : (mask & ~item.Value);
    MatrixChanged.Raise(this, static_cast<ColumnType>(item.Key), static_cast<ColumnType>(mask));
}

void GuiColumnTypeMatrix::SetMatrix(const Core::PlaceRuleMatrix& matrix) {
    for (const auto key : {ColumnType::Foundation, ColumnType::Tableau, ColumnType::Waste, ColumnType::FreeCell})
        Set(key, matrix.Get(key));
}

Core::PlaceRuleMatrix GuiColumnTypeMatrix::GetMatrix() {
    Initialize();
    Core::PlaceRuleMatrix matrix;
    for (const auto value : _values) matrix.Set(static_cast<ColumnType>(value), Get(static_cast<ColumnType>(value)));
    return matrix;
}

}  // namespace Harrowdeck::Tools
