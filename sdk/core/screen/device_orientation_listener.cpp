/*
 * Carries orientation changes from the Java listener's thread to a callback on the main thread.
 * Subscribe stores the callback in a shared slot and registers a proxy; the proxy turns each
 * notice into a screen orientation and queues a task, which looks up the callback when it runs.
 * The facade puts its own callback behind that slot.
 */
#include "sdk/core/screen/device_orientation_listener.h"

#include <mutex>
#include <string>

#include "engine/android/android_java_class.h"
#include "engine/android/java_object.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/q_debug.h"

namespace Quillfern::Core {
namespace {

// The one registered callback (a static slot, as the native side keeps one
// handler); read from the native thread.
struct Slot {
    // Guards Callback, which is replaced by subscribers and copied by the queued tasks.
    std::mutex Mutex;
    OrientationCallback Callback;
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

const char* DeviceOrientationName(int orientation) {
    switch (orientation) {
        case 1:
            return "Portrait";
        case 2:
            return "PortraitUpsideDown";
        case 3:
            return "LandscapeLeft";
        case 4:
            return "LandscapeRight";
        case 5:
            return "FaceUp";
        case 6:
            return "FaceDown";
        default:
            return "Unknown";
    }
}

class OrientationHandler final : public Engine::Android::AndroidJavaProxy {
public:
    OrientationHandler() : AndroidJavaProxy(DeviceOrientationListenerAndroid::HandlerInterface) {}

    Engine::Android::JavaValue Invoke(std::string_view method, const Engine::Android::JavaArgs& args) override {
        // Other methods, and a call without arguments, are left to the base class.
        if (method != "OnOrientationChanged" || args.empty()) return AndroidJavaProxy::Invoke(method, args);
        const int device = Engine::Android::FromJava<std::int32_t>(args[0]);
        QDebug::Log(std::string("Orientation changed to: ") + DeviceOrientationName(device));
        // The seven names above are for the log only. Here 1 gives Portrait and everything else
        // LandscapeLeft, so 2 (upside down) and 5 (face up) also count as landscape.
        const auto screen =
            device == 1 ? Engine::ScreenOrientation::Portrait : Engine::ScreenOrientation::LandscapeLeft;
        MainThreadDispatcher::EnqueueStatic([screen] {
            // Reading the slot now, not when the notice came, means a change still queued at
            // Unsubscribe finds no callback and is dropped. The copy is called after the lock is
            // released, because a callback that subscribes or unsubscribes would otherwise lock
            // the same non-recursive mutex twice.
            OrientationCallback callback;
            {
                Slot& slot = TheSlot();
                std::lock_guard lock(slot.Mutex);
                callback = slot.Callback;
            }
            if (callback) callback(screen);
        });
        return Engine::Android::JavaValue{};
    }
};

}  // namespace

void DeviceOrientationListenerAndroid::Subscribe(OrientationCallback callback) {
    {
        Slot& slot = TheSlot();
        std::lock_guard lock(slot.Mutex);
        slot.Callback = std::move(callback);
    }
    // The slot is filled before the handler is registered, so even the first notice finds the new
    // callback.
    Engine::Android::AndroidJavaClass(ListenerClass).CallStatic("SetHandler", std::make_shared<OrientationHandler>());
}

void DeviceOrientationListenerAndroid::Unsubscribe() {
    {
        Slot& slot = TheSlot();
        std::lock_guard lock(slot.Mutex);
        slot.Callback = nullptr;
    }
    Engine::Android::AndroidJavaClass(ListenerClass).CallStatic("RemoveHandler");
}

void DeviceOrientationListener::Subscribe(OrientationCallback callback) {
    _callback = std::move(callback);
    // The lambda holds a bare this, so the facade must stay alive and in place until Unsubscribe
    // has emptied the slot.
    _android.Subscribe([this](Engine::ScreenOrientation orientation) {
        if (_callback) _callback(orientation);
    });
}

void DeviceOrientationListener::Unsubscribe() {
    _android.Unsubscribe();
    _callback = nullptr;
}

}  // namespace Quillfern::Core
