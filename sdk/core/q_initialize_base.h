#pragma once
// QInitializeBase: base of services that finish starting later. Initialize
// runs OnInitialize once; the subclass calls SetInitialized when ready.

#include <cstdint>

#include "sdk/core/i_q_initialize.h"

namespace Quillfern::Core {

enum class InitState : std::int32_t { None = 0, Started = 1, Initialized = 2 };

class QInitializeBase : public IQInitialize {
    QF_TYPE(QInitializeBase, IQInitialize);
    [[nodiscard]] bool IsInitialized() const override { return _state == InitState::Initialized; }
    InitializedEvent& Initialized() override { return _initialized; }

    // State None -> Started, then OnInitialize. Throws
    // QMultipleInitializationException (the class's full name) in any other
    // state.
    void Initialize() override;

    [[nodiscard]] InitState State() const { return _state; }

protected:
    // The subclass's start work.
    virtual void OnInitialize() = 0;

    // Marks the service ready and raises Initialized once. A second call
    // throws QMultipleInitializationException ("<full name> SetInitialized
    // called multiple times"). Allowed from state None too.
    void SetInitialized();

private:
    InitState _state = InitState::None;
    InitializedEvent _initialized;
};

}  // namespace Quillfern::Core
