/*
 * Drives a service's state forward and throws on a repeated start or completion.
 */
#include "sdk/core/q_initialize_base.h"

#include <typeinfo>

#include "sdk/core/exceptions.h"

namespace Quillfern::Core {

void QInitializeBase::Initialize() {
    if (_state != InitState::None) throw QMultipleInitializationException(DottedTypeName(typeid(*this)));
    // Set before OnInitialize so that a subclass calling SetInitialized from within it ends up
    // Initialized, not Started.
    _state = InitState::Started;
    OnInitialize();
}

void QInitializeBase::SetInitialized() {
    if (_state == InitState::Initialized) {
        throw QMultipleInitializationException(DottedTypeName(typeid(*this)) + " SetInitialized called multiple times");
    }
    _state = InitState::Initialized;
    _initialized.Raise(*this);
}

}  // namespace Quillfern::Core
