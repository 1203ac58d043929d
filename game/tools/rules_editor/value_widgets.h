#pragma once
// Two of the editor's input widgets: GuiRuleValue, a Yes and a No toggle over
// a RuleValue mask (0 any, 1 yes, 2 no, 3 both), and GuiPosition2DField, an X
// and a Y field that move a transform.

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/vector.h"
#include "game/rules/model/card_enums.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class InputField;
class Toggle;
}  // namespace Engine::UI

namespace Harrowdeck::Tools {

class GuiRuleValue final : public Engine::Behaviour {
public:
    GuiRuleValue() = default;
    GuiRuleValue(const GuiRuleValue& other)
        : Engine::Behaviour(other), _yesToggle(other._yesToggle), _noToggle(other._noToggle), _value(other._value) {}

    // Template fields.
    Engine::UI::Toggle* _yesToggle = nullptr;
    Engine::UI::Toggle* _noToggle = nullptr;

    Engine::CallbackList<GuiRuleValue*, Core::RuleValue> ValueChanged;

    [[nodiscard]] Core::RuleValue Value() const { return _value; }
    // A different value is stored and shown, which raises ValueChanged.
    void SetValue(Core::RuleValue value);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnToggle(Core::RuleValue bit, bool on);
    void Show();

    Core::RuleValue _value = Core::RuleValue::None;
    Engine::CallbackList<>::Token _yesToken = 0, _noToken = 0;
};

class GuiPosition2DField final : public Engine::Behaviour {
public:
    GuiPosition2DField() = default;
    GuiPosition2DField(const GuiPosition2DField& other)
        : Engine::Behaviour(other), _xField(other._xField), _yField(other._yField), _transform(other._transform) {}

    // Template fields.
    Engine::UI::InputField* _xField = nullptr;
    Engine::UI::InputField* _yField = nullptr;

    Engine::CallbackList<Engine::Vector3> PositionChanged;

    [[nodiscard]] Engine::Transform* Transform() const { return _transform; }
    // Stores the transform and shows its world x and y (zeros for none).
    void SetTransform(Engine::Transform* transform);
    // The local position; zero without a transform.
    [[nodiscard]] Engine::Vector3 Position() const;
    // Nothing without a transform or when x and y agree within 0.00001.
    void SetPosition(Engine::Vector3 position);
    void OnXEdited(const std::string& text);
    void OnYEdited(const std::string& text);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    Engine::Transform* _transform = nullptr;
    Engine::CallbackList<>::Token _xToken = 0, _yToken = 0;
};

}  // namespace Harrowdeck::Tools
