#pragma once
// Scene components that adapt live-ops views to the device: layout values
// by orientation and tablet flag (re-applied at each orientation change of
// the windows manager), rectangle sizes by device type and orientation
// (checked every frame), and a spacer as tall as the top unsafe band.

#include <vector>

#include "engine/core/behaviour.h"
#include "sdk/liveops/ui/themes/live_ops_device_layout.h"
#include "sdk/ui/windows/find_windows_manager.h"

namespace Engine::UI {
class LayoutElement;
class RectTransform;
}  // namespace Engine::UI

namespace LiveOps {

// Applies itself when it becomes active and at every orientation change of
// its windows manager (its own, else the one bound in LiveOpsContext; with
// neither it does nothing).
class LiveOpsDeviceSettingDependedBase : public Engine::Behaviour {
public:
    Quillfern::UI::IWindowsManager* _manager = nullptr;

    LiveOpsDeviceSettingDependedBase() = default;
    LiveOpsDeviceSettingDependedBase(const LiveOpsDeviceSettingDependedBase& other)
        : Engine::Behaviour(other), _manager(other._manager) {}

    [[nodiscard]] bool IsSubscribed() const { return _isSubscribed; }

protected:
    virtual void Apply(QuillScreenOrientation orientation, bool isTablet) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOrientationChanged(QuillScreenOrientation orientation);

    bool _isSubscribed = false;
    Quillfern::UI::OrientationSubscription _orientation;
};

class LiveOpsDeviceDependedLayoutElement : public LiveOpsDeviceSettingDependedBase {
public:
    // The element to drive; the component's own when unset.
    Engine::UI::LayoutElement* _layoutElement = nullptr;
    std::vector<DeviceSetting> _settings;

    LiveOpsDeviceDependedLayoutElement() = default;
    LiveOpsDeviceDependedLayoutElement(const LiveOpsDeviceDependedLayoutElement& other)
        : LiveOpsDeviceSettingDependedBase(other), _layoutElement(other._layoutElement), _settings(other._settings) {}

    using LiveOpsDeviceSettingDependedBase::Apply;
    void Apply(QuillScreenOrientation orientation, bool isTablet) override;

protected:
    void Awake() override;
};

class LiveOpsDeviceDependedRectTransform : public Engine::Behaviour {
public:
    std::vector<RectTransformSettings> _settings;

    LiveOpsDeviceDependedRectTransform() = default;
    LiveOpsDeviceDependedRectTransform(const LiveOpsDeviceDependedRectTransform& other)
        : Engine::Behaviour(other), _settings(other._settings) {}

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Check(bool force);
    void ApplySettings();

    QuillScreenOrientation _orientation = QuillScreenOrientation::Nothing;
};

}  // namespace LiveOps

namespace FernGame::Scripts::UI::Helpers {

// At start, gives the layout element on its object the height of the
// unsafe band at the top of the screen, in `_fullScreen`'s units, as its
// preferred and minimum height.
class LayoutElementTopSafeArea : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* _fullScreen = nullptr;

    LayoutElementTopSafeArea() = default;
    LayoutElementTopSafeArea(const LayoutElementTopSafeArea& other)
        : Engine::Behaviour(other), _fullScreen(other._fullScreen) {}

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace FernGame::Scripts::UI::Helpers
