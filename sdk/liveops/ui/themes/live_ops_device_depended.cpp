/*
 * Fits scene objects to the device by two routes. In the first, a component subscribes to its
 * windows manager when enabled, and each orientation callback ends in the virtual `Apply`, which
 * copies the chosen entry into a layout element. In the second, a component compares the screen's
 * orientation with its stored one every frame and rewrites its rectangle only after a change. A
 * spacer is also sized, once, at start. The choice of entry and the arithmetic are left to the
 * functions of live_ops_device_layout.
 */
#include "sdk/liveops/ui/themes/live_ops_device_depended.h"

#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/liveops/resources/context/live_ops_context.h"

namespace LiveOps {

using Engine::UI::Axis;
using Quillfern::Core::ScreenUtils;
using Quillfern::UI::IWindowsManager;

void LiveOpsDeviceSettingDependedBase::OnEnable() {
    if (!_manager) _manager = Quillfern::UI::FindWindowsManager(GetGameObject());
    if (!_manager) _manager = LiveOpsContext::GetInstance<IWindowsManager>().get();
    if (!_manager) return;
    // The callback captures a handle instead of `this`, so a call that comes after the component
    // is gone finds null and does nothing.
    Engine::Handle<LiveOpsDeviceSettingDependedBase> self(*this);
    _orientation.Subscribe(*_manager, [self](QuillScreenOrientation orientation) {
        if (auto component = self.Get()) component->OnOrientationChanged(orientation);
    });
    _isSubscribed = true;
    // Applies the present orientation at once, so the view is right before the first rotation.
    Apply(_manager->Orientation(), _manager->IsTablet());
}

void LiveOpsDeviceSettingDependedBase::OnDisable() {
    // `OnEnable` may have returned without a manager, in which case there is no subscription to
    // end.
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _orientation.Unsubscribe();
}

void LiveOpsDeviceSettingDependedBase::OnOrientationChanged(QuillScreenOrientation orientation) {
    if (_manager) Apply(orientation, _manager->IsTablet());
}

void LiveOpsDeviceDependedLayoutElement::Awake() {
    Engine::RebindPart(*this, _layoutElement);
    // Comes after the rebind, so an assigned element wins over the object's own.
    if (!_layoutElement) _layoutElement = GetComponent<Engine::UI::LayoutElement>().get();
}

void LiveOpsDeviceDependedLayoutElement::Apply(QuillScreenOrientation orientation, bool isTablet) {
    const auto* setting = SelectDeviceSetting(_settings, orientation, isTablet);
    if (!setting || !_layoutElement) return;
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&_layoutElement->GetTransform());
    _layoutElement->SetMinWidth(setting->minWidth);
    _layoutElement->SetMinHeight(setting->minHeight);
    _layoutElement->SetPreferredWidth(setting->preferredWidth);
    // The element takes the value even when it is -1, but the rectangle is resized only for a
    // positive one. After a switch to an entry without a preferred width, the rectangle therefore
    // keeps its last width.
    if (rect && setting->preferredWidth > 0) rect->SetSizeWithCurrentAnchors(Axis::Horizontal, setting->preferredWidth);
    _layoutElement->SetPreferredHeight(setting->preferredHeight);
    if (rect && setting->preferredHeight > 0) rect->SetSizeWithCurrentAnchors(Axis::Vertical, setting->preferredHeight);
    _layoutElement->SetFlexibleWidth(setting->flexibleWidth);
    _layoutElement->SetFlexibleHeight(setting->flexibleHeight);
    _layoutElement->SetLayoutPriority(setting->layoutPriority);
}

void LiveOpsDeviceDependedRectTransform::OnEnable() {
    Check(true);
}

void LiveOpsDeviceDependedRectTransform::Update() {
    Check(false);
}

void LiveOpsDeviceDependedRectTransform::Check(bool force) {
    const auto orientation =
        OrientationOf(static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
    // `OnEnable` forces the pass because the stored orientation may still match from an earlier
    // activation while the settings or the rectangle have changed.
    if (!force && orientation == _orientation) return;
    _orientation = orientation;
    ApplySettings();
}

void LiveOpsDeviceDependedRectTransform::ApplySettings() {
    const auto* settings = SelectRectSettings(_settings, ScreenUtils::DeviceType(), _orientation);
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    if (!settings || !rect) return;
    const auto size = rect->GetRect();
    const auto position = rect->AnchoredPosition();
    // The present size and position go in as defaults, so values without control come back
    // unchanged and the position can be written without a test.
    const auto layout = ApplyRectSettings(*settings, {size.width, size.height, position.x, position.y});
    if (settings->Width.Control) rect->SetSizeWithCurrentAnchors(Axis::Horizontal, layout.Width);
    if (settings->Height.Control) rect->SetSizeWithCurrentAnchors(Axis::Vertical, layout.Height);
    rect->SetAnchoredPosition({layout.AnchoredX, layout.AnchoredY});
}

}  // namespace LiveOps

namespace FernGame::Scripts::UI::Helpers {

void LayoutElementTopSafeArea::Awake() {
    Engine::RebindPart(*this, _fullScreen);
}

void LayoutElementTopSafeArea::Start() {
    auto element = GetComponent<Engine::UI::LayoutElement>();
    if (!element || !_fullScreen) return;
    const auto full = _fullScreen->GetRect();
    const auto height = LiveOps::TopUnsafeHeight(full, Quillfern::Core::ScreenUtils::ScaledSafeArea(full));
    // With the minimum equal to the preferred height, a layout short of space cannot squeeze the
    // spacer below the band.
    element->SetPreferredHeight(height);
    element->SetMinHeight(height);
}

}  // namespace FernGame::Scripts::UI::Helpers
