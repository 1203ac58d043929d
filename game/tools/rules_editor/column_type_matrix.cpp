/*
 * Builds the toggle grid from templates and keeps it in step with one mask per row. Masks travel
 * two ways: Set stores a mask and then switches the row's toggles to match, while a toggle change
 * passes through OnGuiItemClick, which edits the mask and raises MatrixChanged. Both ways meet in
 * _matrixValues, indexed by position in Types, and the public accessors initialize on first use,
 * so they also work before Awake.
 */
#include "game/tools/rules_editor/column_type_matrix.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Tools {

using Core::ColumnType;

namespace {
std::uint8_t Bits(ColumnType type) {
    return static_cast<std::uint8_t>(type);
}

// The template itself the first time, a copy under its parent afterwards.
template <typename T>
T* Next(T* templatePart, bool first, std::vector<std::shared_ptr<Engine::GameObject>>& copies) {
    // Without a template there is nothing to copy; the callers skip the null, and the masks work
    // without a grid.
    if (!templatePart || first) return templatePart;
    auto& object = templatePart->GetGameObject();
    auto copy = Engine::Instantiate(object, object.GetTransform().Parent());
    // Callers get a raw pointer, so the copy is kept here for as long as the widget lives.
    copies.push_back(copy);
    return copy->template GetComponent<T>().get();
}
}  // namespace

std::size_t GuiColumnTypeMatrix::IndexOf(ColumnType key) {
    for (std::size_t i = 0; i < Types.size(); ++i)
        if (Types[i] == key) return i;
    throw std::out_of_range("not a column type: " + std::to_string(Bits(key)));
}

void GuiColumnTypeMatrix::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    for (std::size_t i = 0; i < Types.size(); ++i) {
        _matrixValues[i] = ColumnType::None;
        for (auto* header : {Next(_horizontalLabel, i == 0, _copies), Next(_verticalLabel, i == 0, _copies)})
            if (header) header->SetText(Core::ToString(Types[i]));
        for (std::size_t j = 0; j < Types.size(); ++j) {
            auto* toggle = Next(_toggleItem, i == 0 && j == 0, _copies);
            if (!toggle) continue;
            toggle->GetGameObject().SetActive(true);
            // The template may have been saved switched on, and a copy takes over its state.
            toggle->SetIsOnWithoutNotify(false);
            _guiItems.push_back({Types[i], Types[j], toggle});
        }
    }
    // Handlers last: a copy of the template toggle would carry the handlers it held.
    for (std::size_t index = 0; index < _guiItems.size(); ++index)
        _guiItems[index].Toggle->onValueChanged.Add([this, index](bool on) { OnGuiItemClick(index, on); });
}

ColumnType GuiColumnTypeMatrix::Get(ColumnType key) {
    Initialize();
    return _matrixValues[IndexOf(key)];
}

void GuiColumnTypeMatrix::Set(ColumnType key, ColumnType mask) {
    // Initialize resets every row to None, so it must run before the store; a later Awake would
    // otherwise wipe the mask.
    Initialize();
    auto& held = _matrixValues[IndexOf(key)];
    if (held == mask) return;
    // Stored before the toggles move: each echo then adds a bit already set or clears one already
    // clear, and the mask stays as given.
    held = mask;
    Show(key, mask);
}

void GuiColumnTypeMatrix::Show(ColumnType key, ColumnType mask) {
    for (const auto& item : _guiItems) {
        if (item.Key != key) continue;
        item.Toggle->SetIsOn(item.Value != ColumnType::None && (Bits(mask) & Bits(item.Value)) != 0);
    }
}

void GuiColumnTypeMatrix::OnGuiItemClick(std::size_t index, bool on) {
    const auto& item = _guiItems[index];
    auto& mask = _matrixValues[IndexOf(item.Key)];
    mask = static_cast<ColumnType>(on ? (Bits(mask) | Bits(item.Value)) : (Bits(mask) & ~Bits(item.Value)));
    MatrixChanged.Raise(this, item.Key, mask);
}

void GuiColumnTypeMatrix::SetMatrix(const Core::PlaceRuleMatrix& matrix) {
    for (const auto key : {ColumnType::Foundation, ColumnType::Tableau, ColumnType::Waste, ColumnType::FreeCell})
        Set(key, matrix.Get(key));
}

Core::PlaceRuleMatrix GuiColumnTypeMatrix::GetMatrix() {
    Initialize();
    Core::PlaceRuleMatrix matrix;
    // Covers all five rows, including None, which SetMatrix leaves alone.
    for (std::size_t i = 0; i < Types.size(); ++i) matrix.Set(Types[i], _matrixValues[i]);
    return matrix;
}

}  // namespace Harrowdeck::Tools
