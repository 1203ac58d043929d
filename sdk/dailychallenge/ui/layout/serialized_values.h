#pragma once
// The daily screens' layout values per device situation (phone, tablet
// upright, tablet sideways) are the UI layer's device-specific values; the
// components here apply them as those do, but follow the orientation changes
// of the windows manager the module's host gives (IDailyChallengeAdapterUi).

#include <memory>

#include "sdk/ui/device/device_specific_value.h"

namespace Engine {
class Component;
}

namespace Quillfern::DailyChallenge {

template <typename T>
using SerializedValue = UI::DeviceSpecificValue<T>;
using SerializedFloat = UI::DeviceSpecificFloat;
using SerializedInt = UI::DeviceSpecificInt;
using SerializedVector2 = UI::DeviceSpecificVector2;
using SerializedGridLayoutSettings = UI::DeviceSpecificGridLayoutSettings;
using SerializedLayoutElementSettings = UI::DeviceSpecificLayoutElementSettings;
using SerializedLayoutGroupSettings = UI::DeviceSpecificLayoutGroupSettings;
using SerializedRectTransform = UI::DeviceSpecificRectTransform;

// The windows manager of the module's host, through the services the
// module's root handed to the template `part` is in: null when there are
// none, the module is not initialised or its host gives none.
[[nodiscard]] std::shared_ptr<UI::IWindowsManager> DailyChallengeWindowsManager(const Engine::Component& part);

// Takes the host's windows manager (keeping it alive) unless one was set.
template <typename Base>
class DailyChallengeLayoutComponent : public Base {
protected:
    void SetupWindowManager() override {
        if (this->_manager) return;
        _hostManager = DailyChallengeWindowsManager(*this);
        this->_manager = _hostManager.get();
    }

private:
    std::shared_ptr<UI::IWindowsManager> _hostManager;
};

// With ManualApply its owner calls Initialize and Apply; otherwise it does
// both when created. Every orientation change applies again; a missing
// target or settings asset skips applying.
template <typename Base>
class ManualLayoutComponent : public DailyChallengeLayoutComponent<Base> {
public:
    bool ManualApply = false;

    void Initialize() {
        if (!this->_target) this->_target = this->FindTarget();
    }
    void Apply() {
        if (this->_target && this->Value) this->Value->Apply(*this->_target);
    }

protected:
    void OnAwake() override {
        if (ManualApply) return;
        Initialize();
        Apply();
    }
    void OnOrientationChanged(UI::QuillScreenOrientation /*orientation*/) override { Apply(); }
};

class SerializedLayoutElementComponent : public ManualLayoutComponent<UI::DeviceSpecificLayoutElementComponent> {};
class SerializedLayoutGroupComponent : public DailyChallengeLayoutComponent<UI::DeviceSpecificLayoutGroupComponent> {};
class SerializedRectTransformComponent : public ManualLayoutComponent<UI::DeviceSpecificRectTransformComponent> {};

}  // namespace Quillfern::DailyChallenge
