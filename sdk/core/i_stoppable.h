#pragma once
// IStoppable: the handle of a long-running step or wait; Stop cancels it.

#include "sdk/core/type_key.h"

namespace Quillfern::Core {

class IStoppable {
    QF_TYPE(IStoppable);
    virtual ~IStoppable() = default;
    // Cancels the step. Stopping a finished or stopped step does nothing.
    virtual void Stop() = 0;
};

}  // namespace Quillfern::Core
