/*
 * Passes storage reports on to a reporter that is looked up on first need.
 */
#include "game/save/lazy_reporter.h"

namespace Harrowdeck::Core::Data {

void LazyReporter::Send(const std::string& source, ExceptionReason reason, const std::string& object,
                        const std::string& message) const {
    // Calling an empty std::function throws, so the resolver is tested before it is asked.
    if (_instance == nullptr && _resolver) _instance = _resolver();
    if (_instance == nullptr) return;
    _instance->SendGameHandledException(source, reason, object, message);
}

}  // namespace Harrowdeck::Core::Data
