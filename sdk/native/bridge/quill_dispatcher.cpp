/*
 * Carries messages from the Java proxy to the registered C++ listeners. The first registration,
 * unregistration or version query starts the pump, which stores a callback to Dispatch and then
 * hands the proxy to the wrapper; from then on a message runs from onMessage through OnMessage to
 * Dispatch. The state sits in two function-local statics. Start-up, the listener list and the
 * stored callback each have a lock of their own.
 */
#include "sdk/native/bridge/quill_dispatcher.h"

#include <mutex>
#include <vector>

#include "engine/android/java_object.h"
#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/native/bridge/android_invoker.h"

namespace Quillfern::Native {

namespace {

struct PumpState {
    // Re-entrant: a listener may register or remove listeners on the same
    // thread while a dispatch holds the lock.
    std::recursive_mutex lock;
    std::vector<std::weak_ptr<QuillMessageListener>> listeners;
    std::mutex startLock;
    // Set last in EnsureStarted, so non-null means that registration with the wrapper went
    // through.
    IDispatcher* implementation = nullptr;
    std::string moduleVersion;
};

PumpState& Pump() {
    static PumpState state;
    return state;
}

struct AndroidCallback {
    std::mutex mutex;
    QuillNativeMessageDelegate callback;
};

AndroidCallback& Stored() {
    static AndroidCallback stored;
    return stored;
}

// The proxy of "com.quillfern.engine.JavaMessageHandler".
class JavaMessageHandler final : public Engine::Android::AndroidJavaProxy {
public:
    JavaMessageHandler() : AndroidJavaProxy("com.quillfern.engine.JavaMessageHandler") {}
    JavaValue Invoke(std::string_view method, const JavaArgs& args) override {
        if (method != "onMessage") return AndroidJavaProxy::Invoke(method, args);
        DispatcherAndroid::OnMessage(Engine::Android::ArgAt<std::string>(args, 0),
                                     Engine::Android::ArgAt<std::string>(args, 1));
        return JavaValue{};
    }
};

}  // namespace

// A throw from the version query or from Initialize leaves the implementation null, so the next
// use tries again. Messages that arrive before the first listener is added find an empty list and
// are dropped.
void QuillDispatcher::EnsureStarted() {
    auto& pump = Pump();
    // Start-up is guarded so that a first use from two threads starts once.
    std::lock_guard lock(pump.startLock);
    if (pump.implementation) return;
    auto& implementation = DispatcherAndroid::Create();
    pump.moduleVersion = implementation.GetModuleVersion();
    implementation.Initialize([](const std::string& message, const std::string& data) { Dispatch(message, data); });
    pump.implementation = &implementation;
}

bool QuillDispatcher::IsStarted() {
    auto& pump = Pump();
    std::lock_guard lock(pump.startLock);
    return pump.implementation != nullptr;
}

std::string QuillDispatcher::ModuleVersion() {
    // Must return before the lock below is taken: EnsureStarted locks the same startLock, which is
    // not recursive.
    EnsureStarted();
    auto& pump = Pump();
    std::lock_guard lock(pump.startLock);
    return pump.moduleVersion;
}

void QuillDispatcher::RegisterListener(const QuillMessageListenerPtr& listener) {
    EnsureStarted();
    if (!listener) return;
    auto& pump = Pump();
    std::lock_guard lock(pump.lock);
    for (const auto& entry : pump.listeners) {
        // An expired entry locks to null, which cannot equal the listener because null was turned
        // away above.
        if (entry.lock() == listener) return;
    }
    pump.listeners.push_back(listener);
}

void QuillDispatcher::UnregisterListener(const QuillMessageListenerPtr& listener) {
    EnsureStarted();
    auto& pump = Pump();
    std::lock_guard lock(pump.lock);
    // Clears out expired entries as well, so a null argument only prunes the list.
    std::erase_if(pump.listeners, [&](const std::weak_ptr<QuillMessageListener>& entry) {
        auto live = entry.lock();
        return !live || live == listener;
    });
}

void QuillDispatcher::Dispatch(const std::string& message, const std::string& data) {
    auto& pump = Pump();
    std::lock_guard lock(pump.lock);
    // The length is read afresh each step: a listener added during the
    // dispatch (on this thread) also hears the current message.
    for (std::size_t i = 0; i < pump.listeners.size(); ++i) {
        // The strong pointer keeps the listener alive through its call, and indexing stays valid
        // when a registration inside the call makes the vector reallocate.
        auto listener = pump.listeners[i].lock();
        if (!listener) continue;
        try {
            (*listener)(message, data);
        } catch (const std::exception& e) {
            QuillFernAnalytics::WrappersException("QuillDispatcher", HandledExceptionReason::logic_error, message,
                                                  e.what());
        } catch (...) {
            QuillFernAnalytics::WrappersException("QuillDispatcher", HandledExceptionReason::logic_error, message,
                                                  "unknown exception");
        }
    }
}

DispatcherAndroid& DispatcherAndroid::Create() {
    static DispatcherAndroid instance;
    return instance;
}

std::string DispatcherAndroid::GetModuleVersion() {
    return AndroidInvoker::GetModuleVersion(AndroidModule::EnginePlugin);
}

void DispatcherAndroid::Initialize(QuillNativeMessageDelegate callback) {
    {
        auto& stored = Stored();
        std::lock_guard lock(stored.mutex);
        if (stored.callback) return;
        // Stored before the wrapper call below, so a message arriving right after registration
        // already finds its target. The lock is released before that call because OnMessage takes
        // it too.
        stored.callback = std::move(callback);
    }
    // Capitalised True/False, as the wrapper expects: the text is not strict JSON.
    const std::string settings = std::string("{\"logs\":") + (IsLog("[qapp]") ? "True" : "False") + "}";
    try {
        AndroidInvoker::CallStatic(AndroidModule::WrapperAndroid, "SetEngineMessageHandler", "[qapp]", settings,
                                   std::make_shared<JavaMessageHandler>());
    } catch (...) {
        // Not registered: the next start attempt registers again.
        auto& stored = Stored();
        std::lock_guard lock(stored.mutex);
        stored.callback = nullptr;
        throw;
    }
}

void DispatcherAndroid::OnMessage(const std::string& message, const std::string& data) {
    QuillNativeMessageDelegate callback;
    {
        auto& stored = Stored();
        std::lock_guard lock(stored.mutex);
        // Listeners run from the copy, without this mutex held; while no callback is stored, the
        // message is dropped.
        callback = stored.callback;
    }
    if (callback) callback(message, data);
}

}  // namespace Quillfern::Native
