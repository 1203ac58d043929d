#pragma once
// The standard controls: Button, Toggle with ToggleGroup, Slider.

#include <memory>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    // Raised on a left click while interactable.
    CallbackList<> onClick;
    void OnPointerClick(PointerEventData& eventData) override;
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // The graphic shown while on (faded in and out).
    std::shared_ptr<Graphic> graphic;
    CallbackList<bool> onValueChanged;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    // Raises onValueChanged when the value changes; inside a group turning
    // on switches the others off, and turning the last one off is refused
    // unless the group allows it.
    void SetIsOn(bool on);
    // The same without raising onValueChanged.
    void SetIsOnWithoutNotify(bool on);
    [[nodiscard]] std::shared_ptr<ToggleGroup> Group() const;
    void SetGroup(const std::shared_ptr<ToggleGroup>& group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Apply(bool on, bool notify);
    void ShowGraphic(bool instant);
    bool _isOn = false;
    std::weak_ptr<ToggleGroup> _group;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;
    [[nodiscard]] bool AnyTogglesOn() const;
    [[nodiscard]] std::vector<std::shared_ptr<Toggle>> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify);
    std::vector<Handle<Toggle>> _toggles;
};

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Direction direction = Direction::LeftToRight;
    // The fill is stretched from the start to the value; the handle's
    // anchors sit at the value.
    std::shared_ptr<RectTransform> fillRect;
    std::shared_ptr<RectTransform> handleRect;
    CallbackList<float> onValueChanged;

    [[nodiscard]] float MinValue() const { return _min; }
    [[nodiscard]] float MaxValue() const { return _max; }
    [[nodiscard]] bool WholeNumbers() const { return _whole; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    [[nodiscard]] float Value() const { return _value; }
    // Clamped to the range (and rounded for whole numbers).
    void SetValue(float value);
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void OnDrag(PointerEventData& eventData) override;

private:
    void UpdateFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();
    float _min = 0, _max = 1, _value = 0;
    bool _whole = false;
};

}  // namespace Engine::UI
