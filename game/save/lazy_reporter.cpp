#include "game/save/lazy_reporter.h"

namespace Harrowdeck::Core::Data {

// FIXME: resolve through the application's service container once it is
// available; until then only an explicit resolver reports.
LazyReporter::LazyReporter() : _resolver([] { return nullptr; }) {}

void LazyReporter::Send(const std::string& source, ExceptionReason reason,
                        const std::string& object, const std::string& message) const {
    if (_instance == nullptr && _resolver) _instance = _resolver();
    if (_instance == nullptr) return;
    _instance->SendGameHandledException(source, reason, object, message);
}

}  // namespace Harrowdeck::Core::Data
