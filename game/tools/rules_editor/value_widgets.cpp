/*
 * Keeps a two-bit rule answer in step with a pair of toggles, and a transform's x and y in step
 * with a pair of text fields. Start hooks the controls and OnDestroy unhooks them. In between,
 * edits and calls from code meet in the same setter, which ignores a value already held, updates
 * the controls and then raises the change event.
 */
#include "game/tools/rules_editor/value_widgets.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "game/tools/rules_editor/field_values.h"

namespace Harrowdeck::Tools {

using Core::RuleValue;

namespace {
// Touches only the given bit: No (2) switched on in Yes (1) gives 3, and Yes switched off in 3
// leaves 2.
RuleValue With(RuleValue value, RuleValue bit, bool on) {
    const auto bits = static_cast<std::int32_t>(value);
    const auto b = static_cast<std::int32_t>(bit);
    return static_cast<RuleValue>(on ? (bits | b) : (bits & ~b));
}
bool Has(RuleValue value, RuleValue bit) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(bit)) != 0;
}
}  // namespace

void GuiRuleValue::Start() {
    if (_yesToggle) _yesToken = _yesToggle->onValueChanged.Add([this](bool on) { OnToggle(RuleValue::Yes, on); });
    if (_noToggle) _noToken = _noToggle->onValueChanged.Add([this](bool on) { OnToggle(RuleValue::No, on); });
    Show();
}

// The callbacks capture this, so they must go before the widget does; a token still at zero means
// nothing was hooked.
void GuiRuleValue::OnDestroy() {
    if (_yesToggle && _yesToken) _yesToggle->onValueChanged.Remove(_yesToken);
    if (_noToggle && _noToken) _noToggle->onValueChanged.Remove(_noToken);
}

void GuiRuleValue::SetValue(RuleValue value) {
    if (value == _value) return;
    _value = value;
    Show();
}

void GuiRuleValue::OnToggle(RuleValue bit, bool on) {
    SetValue(With(_value, bit, on));
}

void GuiRuleValue::Show() {
    // Each toggle's echo finds the value already held and stops.
    if (_yesToggle) _yesToggle->SetIsOn(Has(_value, RuleValue::Yes));
    if (_noToggle) _noToggle->SetIsOn(Has(_value, RuleValue::No));
    // Raised after both toggles match the value, so listeners see them in agreement. Start also
    // comes through here and announces the initial value.
    ValueChanged.Raise(this, _value);
}

void GuiPosition2DField::Start() {
    if (_xField) _xToken = _xField->onEndEdit.Add([this](const std::string& text) { OnXEdited(text); });
    if (_yField) _yToken = _yField->onEndEdit.Add([this](const std::string& text) { OnYEdited(text); });
}

void GuiPosition2DField::OnDestroy() {
    if (_xField && _xToken) _xField->onEndEdit.Remove(_xToken);
    if (_yField && _yToken) _yField->onEndEdit.Remove(_yToken);
}

void GuiPosition2DField::SetTransform(Engine::Transform* transform) {
    _transform = transform;
    Refresh();
}

Engine::Vector3 GuiPosition2DField::Position() const {
    return _transform ? _transform->LocalPosition() : Engine::Vector3{};
}

void GuiPosition2DField::SetPosition(Engine::Vector3 position) {
    if (!_transform) return;
    const auto local = _transform->LocalPosition();
    constexpr float Tolerance = 0.00001f;
    if (std::fabs(local.x - position.x) <= Tolerance && std::fabs(local.y - position.y) <= Tolerance) return;
    // Writes z as well, although only x and y decide whether there is a move: from {1, 2, 3}, {1,
    // 2, 9} does nothing but {4, 2, 9} also sets z to 9.
    _transform->SetLocalPosition(position);
    Refresh();
    PositionChanged.Raise(position);
}

void GuiPosition2DField::OnXEdited(const std::string& text) {
    if (!_transform) return;
    const auto local = _transform->LocalPosition();
    float x = local.x;
    // Unreadable text or too small a change fails the check and leaves the transform alone;
    // otherwise the current y and z are passed back unchanged.
    if (GameEditorExtenstion::CheckFloatValue(_xField, text, local.x, x)) SetPosition({x, local.y, local.z});
}

void GuiPosition2DField::OnYEdited(const std::string& text) {
    if (!_transform) return;
    const auto local = _transform->LocalPosition();
    float y = local.y;
    if (GameEditorExtenstion::CheckFloatValue(_yField, text, local.y, y)) SetPosition({local.x, y, local.z});
}

void GuiPosition2DField::Refresh() {
    const auto world = _transform ? _transform->Position() : Engine::Vector3{};
    if (_xField) _xField->SetText(GameEditorExtenstion::FormatFloat(world.x));
    if (_yField) _yField->SetText(GameEditorExtenstion::FormatFloat(world.y));
}

}  // namespace Harrowdeck::Tools
