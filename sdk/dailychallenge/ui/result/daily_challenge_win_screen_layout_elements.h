#pragma once
// Two components of the result screens' template that change the layout
// when the screen has widgets: a layout element that takes one of two
// device-specific settings, and a spacer whose height follows the safe
// area on tablets.

#include "engine/core/behaviour.h"
#include "sdk/ui/device/device_specific_value.h"

namespace Engine::UI {
class LayoutElement;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::DailyChallenge {

// Applies `_hasWidgetsLayout` or `_noWidgetsLayout` (the values for the
// current device and orientation) to `_layoutElement` when it wakes, at
// every orientation change and from SetHasWidgets. Without a layout element
// it takes the one of its own object.
class DailyChallengeWinScreenWidgetsDependentLayoutElement : public UI::DeviceSpecificComponent {
public:
    UI::DeviceSpecificLayoutElementSettings _hasWidgetsLayout, _noWidgetsLayout;
    Engine::UI::LayoutElement* _layoutElement = nullptr;
    bool _hasWidgets = false;

    void SetHasWidgets(bool hasWidgets);
    void UpdateLayout();

protected:
    void OnAwake() override;
    void OnOrientationChanged(UI::QuillScreenOrientation orientation) override;
};

// On tablets, with widgets or `_useDynamicForNoWidgetsLayout`, UpdateHeight
// makes the spacer `_safeAreaRectTransform`'s height times the device value
// of `_dynamicEmptySpaceFloat`; otherwise it leaves the height as it is.
class DailyChallengeWinScreenDynamicEmptySpace : public Engine::Behaviour {
public:
    Engine::UI::LayoutElement* _dynamicEmptySpace = nullptr;
    UI::DeviceSpecificFloat _dynamicEmptySpaceFloat;
    Engine::UI::RectTransform* _safeAreaRectTransform = nullptr;
    bool _useDynamicForNoWidgetsLayout = false;
    bool _hasWidgets = false;

    void Init(bool hasWidgets) { _hasWidgets = hasWidgets; }
    void UpdateHeight();

protected:
    void Awake() override;
};

}  // namespace Quillfern::DailyChallenge
