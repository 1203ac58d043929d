/*
 * Writes the values chosen for the current device and orientation onto layout components, and
 * keeps them current as the screen turns. Each Apply copies one bundle, field by field, to its
 * target. The component base finds a windows manager when it wakes, subscribes to its orientation
 * changes and passes them to a virtual hook, from which the applier template in the header calls
 * Apply again.
 */
#include "sdk/ui/device/device_specific_value.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ui/windows/find_windows_manager.h"

namespace Quillfern::UI {

// Each property reads Value afresh, so a rotation between two writes is seen.
void DeviceSpecificLayoutElementSettings::Apply(Engine::UI::LayoutElement& element) const {
    element.SetMinWidth(Value().minWidth);
    element.SetPreferredWidth(Value().preferredWidth);
    element.SetFlexibleWidth(Value().flexibleWidth);
    element.SetMinHeight(Value().minHeight);
    element.SetPreferredHeight(Value().preferredHeight);
    element.SetFlexibleHeight(Value().flexibleHeight);
    element.SetLayoutPriority(Value().layoutPriority);
}

void DeviceSpecificLayoutGroupSettings::Apply(Engine::UI::HorizontalOrVerticalLayoutGroup& group) const {
    group.spacing = Value().spacing;
    group.padding = Value().padding;
    group.childControlWidth = Value().childControlWidth;
    group.childControlHeight = Value().childControlHeight;
    group.childForceExpandWidth = Value().childForceExpandWidth;
    group.childForceExpandHeight = Value().childForceExpandHeight;
    // The fields above are assigned directly, not through setters, so the group has to be told
    // that its layout is out of date.
    group.SetDirty();
}

void DeviceSpecificGridLayoutSettings::Apply(Engine::UI::GridLayoutGroup& group) const {
    group.padding = Value().padding;
    group.spacing = Value().spacing;
    group.cellSize = Value().cellSize;
    group.startCorner = Value().startCorner;
    group.childAlignment = Value().childAlignment;
    group.startAxis = Value().startAxis;
    group.constraint = Value().constraint;
    group.constraintCount = Value().constraintCount;
    group.SetDirty();
}

void DeviceSpecificRectTransform::Apply(Engine::UI::RectTransform& rect) const {
    rect.SetAnchorMin(Value().anchorMin);
    rect.SetAnchorMax(Value().anchorMax);
    rect.SetPivot(Value().pivot);
    rect.SetSizeDelta(Value().sizeDelta);
    rect.SetAnchoredPosition(Value().anchoredPosition);
}

void DeviceSpecificComponent::SetupWindowManager() {
    // A manager set beforehand is kept; the search runs only when there is none.
    if (!_manager) _manager = FindWindowsManager(GetGameObject());
}

void DeviceSpecificComponent::Awake() {
    SetupWindowManager();
    if (_manager) {
        // The callback holds a handle rather than a bare this, and does nothing once the component
        // is gone.
        Engine::Handle<DeviceSpecificComponent> self(*this);
        _orientation.Subscribe(*_manager, [self](QuillScreenOrientation orientation) {
            if (auto c = self.Get()) c->OnOrientationChanged(orientation);
        });
    }
    // Runs with or without a manager, so the values are applied at least once.
    OnAwake();
}

void DeviceSpecificComponent::OnDestroy() {
    _orientation.Unsubscribe();
}

// Takes the object's own transform instead of looking up a component. The cast gives null for a
// transform of another kind, and the applier dereferences the result, so the object must have a
// RectTransform.
Engine::UI::RectTransform* DeviceSpecificRectTransformComponent::FindTarget() {
    return dynamic_cast<Engine::UI::RectTransform*>(&GetGameObject().GetTransform());
}

}  // namespace Quillfern::UI
