#pragma once
// The start and unload protocols of services that finish starting later.

#include <functional>

#include "sdk/core/event.h"
#include "sdk/core/type_key.h"

namespace Quillfern::Core {

class IQInitialize;

// Handler of `Initialized`: receives the object that finished initialising.
using QInitializedDelegate = std::function<void(IQInitialize&)>;
using InitializedEvent = Event<IQInitialize&>;

class IQInitialize {
    QF_TYPE(IQInitialize);
    virtual ~IQInitialize() = default;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // Raised once with the object when it has finished initialising. Handlers
    // added after that are never called: check IsInitialized first.
    virtual InitializedEvent& Initialized() = 0;
    // Starts the object; called once by the context that holds it.
    virtual void Initialize() = 0;
};

class IQUnload {
    QF_TYPE(IQUnload);
    virtual ~IQUnload() = default;
    [[nodiscard]] virtual bool IsUnloaded() const = 0;
    virtual void Unload() = 0;
};

}  // namespace Quillfern::Core
