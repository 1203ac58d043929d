#pragma once
// The native-bridge facades' own service locator. Each facade binds itself
// here when it is created, under its interface and its own class, so that
// the facades can find and wait for each other without the application's
// container. The context is never initialised as a container and bindings
// are never removed (Reset exists for tests only).

#include <functional>
#include <memory>

#include "sdk/core/context_base.h"
#include "sdk/core/context_callback.h"
#include "sdk/core/global_context.h"

namespace Quillfern::Native {

class WrapperContext {
public:
    static constexpr const char* Tag = "[wrapper]";

    // Binds `obj` under T and, when its class differs, under that class.
    // A second binding of a type throws QMultipleInstanceException; a null
    // object ArgumentNullException("obj").
    template <typename T, typename U>
    static void Bind(std::shared_ptr<U> obj) {
        Context().BindWithImplementation<T>(std::move(obj));
    }
    static void Bind(Core::TypeKey type, const Core::ObjectRef& obj) { Context().Bind(type, obj); }

    // The object bound under T, or null.
    template <typename T>
    static std::shared_ptr<T> GetInstance() {
        return Context().GetInstance<T>();
    }
    template <typename T>
    static bool TryGetInstance(std::shared_ptr<T>& instance) {
        instance = GetInstance<T>();
        return instance != nullptr;
    }

    // Calls `callback` once an object is bound under T and, when it has the
    // initialization protocol, once it is initialised; at once when both
    // already hold. The returned handle cancels the wait.
    template <typename T>
    static std::shared_ptr<Core::IContextCallback> AddCallback(std::function<void(std::shared_ptr<T>)> callback) {
        auto wait = std::make_shared<Core::ContextCallbackOf<T>>(Context(), false, std::move(callback));
        Keep(wait);
        wait->Start();
        return wait;
    }

    static Core::ContextBase& Context();
    // Forgets every binding and wait: for tests, which create the facades
    // again in one process.
    static void Reset();

private:
    static void Keep(std::shared_ptr<Core::IContextCallback> wait);
};

}  // namespace Quillfern::Native
