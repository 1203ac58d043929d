#pragma once
// Orientation listeners: relay the native side's device-orientation changes.
// The native side calls back on its own thread; the Android listener hands
// each change to the main thread through the main-thread dispatcher.

#include <functional>
#include <memory>

#include "engine/platform/device_profile.h"

namespace Quillfern::Core {

using OrientationCallback = std::function<void(Engine::ScreenOrientation)>;

class IDeviceOrientationListener {
public:
    virtual ~IDeviceOrientationListener() = default;
    virtual void Subscribe(OrientationCallback callback) = 0;
    virtual void Unsubscribe() = 0;
};

// Registers a handler with com.quillfern.core.OrientationListener; a
// device orientation of portrait (1) is reported as Portrait, any other as
// LandscapeLeft, on the main thread.
class DeviceOrientationListenerAndroid final : public IDeviceOrientationListener {
public:
    static constexpr const char* ListenerClass = "com.quillfern.core.OrientationListener";
    static constexpr const char* HandlerInterface = "com.quillfern.core.IOrientationChangedHandler";

    void Subscribe(OrientationCallback callback) override;
    void Unsubscribe() override;
};

// The facade: always the Android listener.
class DeviceOrientationListener final : public IDeviceOrientationListener {
public:
    void Subscribe(OrientationCallback callback) override;
    void Unsubscribe() override;

private:
    DeviceOrientationListenerAndroid _android;
    OrientationCallback _callback;
};

}  // namespace Quillfern::Core
