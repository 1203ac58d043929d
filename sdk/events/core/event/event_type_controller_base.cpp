/*
 * Runs the start-up of an event type: Initialize keeps the framework's data, asks the type whether
 * it is enabled, and only then binds the files provider and calls the type's own hook, which can
 * therefore already use its files and add features.
 */
#include "sdk/events/core/event/event_type_controller_base.h"

#include <stdexcept>

namespace Quillfern::Events::Core {

EventTypeControllerBase::EventTypeControllerBase(std::unique_ptr<IEventBinaryFilesProvider> binaryFilesProvider)
    : _binaryFilesProvider(std::move(binaryFilesProvider)) {
    if (_binaryFilesProvider == nullptr) {
        throw std::invalid_argument("EventTypeControllerBase needs a files provider");
    }
}

void EventTypeControllerBase::Initialize(const EventInitializationData& initializationData, bool& needClearConfig) {
    // Stored before CheckIsEnabled runs, so an override can already read CoreInitializationData.
    _coreInitializationData = initializationData;
    _isEnabled = CheckIsEnabled();
    needClearConfig = false;
    if (!_isEnabled) {
        return;
    }
    _binaryFilesProvider->Initialize(ModuleDirectory());
    OnInitialize(needClearConfig);
}

std::shared_ptr<IEventTypeFeature> EventTypeControllerBase::FindFeature(std::type_index feature) const {
    const auto found = _features.find(feature);
    return found == _features.end() ? nullptr : found->second;
}

}  // namespace Quillfern::Events::Core
