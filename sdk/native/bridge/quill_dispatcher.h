#pragma once
// The one pump for the native SDK's callback messages. On first use it
// registers a callback proxy with the native wrapper; every message of every
// module then arrives as (message name, data) on the native side's thread and
// is handed, under the pump's lock, to every registered listener in order.
//
// Listeners are held weakly: a listener whose owner released it is skipped.
// A listener that throws is reported (analytics "game_handled_exception",
// source "QuillDispatcher") and the message still reaches the listeners
// after it.
//
// Listeners that touch game or UI state hand their work to the main thread
// themselves.

#include <functional>
#include <memory>
#include <string>

namespace Quillfern::Native {

using QuillNativeMessageDelegate = std::function<void(const std::string& message, const std::string& data)>;

// A registered callback; equal listeners are the same object.
class QuillMessageListener {
public:
    explicit QuillMessageListener(QuillNativeMessageDelegate callback) : _callback(std::move(callback)) {}
    void operator()(const std::string& message, const std::string& data) const { _callback(message, data); }

private:
    QuillNativeMessageDelegate _callback;
};

using QuillMessageListenerPtr = std::shared_ptr<QuillMessageListener>;

class IDispatcher {
public:
    virtual ~IDispatcher() = default;
    virtual std::string GetModuleVersion() = 0;
    virtual void Initialize(QuillNativeMessageDelegate callback) = 0;
};

class QuillDispatcher {
public:
    static constexpr const char* WrapperVersion = "2.15.5";

    static QuillMessageListenerPtr MakeListener(QuillNativeMessageDelegate callback) {
        return std::make_shared<QuillMessageListener>(std::move(callback));
    }

    // The native module version; starts the pump when it has not started.
    static std::string ModuleVersion();
    // Starts the pump when needed, then adds the listener unless it is
    // already in the list.
    static void RegisterListener(const QuillMessageListenerPtr& listener);
    // Starts the pump when needed, then removes the listener if present.
    static void UnregisterListener(const QuillMessageListenerPtr& listener);

    // Whether the pump has started (it never stops).
    [[nodiscard]] static bool IsStarted();
    // Hands one message to every listener; this is where the native side's
    // messages arrive.
    static void Dispatch(const std::string& message, const std::string& data);

private:
    static void EnsureStarted();
};

// The Android implementation: registers the JavaMessageHandler proxy with
// "SetEngineMessageHandler" of the wrapper class, once.
class DispatcherAndroid final : public IDispatcher {
public:
    static DispatcherAndroid& Create();
    std::string GetModuleVersion() override;
    void Initialize(QuillNativeMessageDelegate callback) override;
    // Where the proxy's onMessage lands.
    static void OnMessage(const std::string& message, const std::string& data);
};

}  // namespace Quillfern::Native
