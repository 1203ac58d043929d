/*
 * Ties a toggle and a text field to one shared level record, in both directions. Binding a record
 * copies its values to the controls; the callbacks attached at wake-up then write each edit back
 * into it. While no record is bound, edits are dropped.
 */
#include "game/tools/debug_panels/debug_level_panel.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"

namespace Harrowdeck::Tools {

void DebugLevelPanel::Awake() {
    if (toggle) _toggleToken = toggle->onValueChanged.Add([this](bool on) { OnToggleChanged(on); });
    if (input) _inputToken = input->onEndEdit.Add([this](const std::string& text) { OnEndEdit(text); });
}

void DebugLevelPanel::OnDestroy() {
    if (toggle && _toggleToken) toggle->onValueChanged.Remove(_toggleToken);
    if (input && _inputToken) input->onEndEdit.Remove(_inputToken);
}

void DebugLevelPanel::SetDebugLevelData(std::shared_ptr<Core::GameDataProvider::DebugLevelData> data) {
    _data = std::move(data);
    if (!_data) return;
    // Set without notification, so showing the record does not come back through OnToggleChanged
    // as an edit.
    if (toggle) toggle->SetIsOnWithoutNotify(_data->Enabled);
    if (input) input->SetText(std::to_string(_data->SelectedLevel));
}

void DebugLevelPanel::OnToggleChanged(bool on) {
    if (_data) _data->Enabled = on;
}

void DebugLevelPanel::OnEndEdit(const std::string& text) {
    if (!_data) return;
    // A whole number (optionally signed, nothing else around it); a value past
    // the int range is clamped like any other.
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars accepts a leading minus but no plus, so the plus is stepped over first.
    if (begin != end && *begin == '+') ++begin;
    long long value = 0;
    const auto [next, error] = std::from_chars(begin, end, value);
    // from_chars moves past all the digits even on overflow, so 99999999999999999999 passes this
    // check and ends as 10000, while "12ab" stops at the a and leaves the level unchanged.
    if (next != end || begin == end) return;
    if (error == std::errc::result_out_of_range) {
        value = text.find('-') == std::string::npos ? MaxLevel : MinLevel;
    } else if (error != std::errc()) {
        return;
    }
    _data->SelectedLevel = static_cast<int>(std::clamp<long long>(value, MinLevel, MaxLevel));
}

}  // namespace Harrowdeck::Tools
