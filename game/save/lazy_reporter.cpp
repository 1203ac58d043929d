#include "game/save/lazy_reporter.h"

#include <memory>

#include "sdk/core/project_context.h"

namespace Harrowdeck::Core::Data {

LazyReporter::LazyReporter()
    : _resolver([]() -> IGameHandledExceptionReporter* {
          std::shared_ptr<IGameHandledExceptionReporter> reporter;
          if (!Quillfern::Core::ProjectContext::TryGetInstance(reporter)) return nullptr;
          // The container keeps the service for the life of the app.
          return reporter.get();
      }) {}

void LazyReporter::Send(const std::string& source, ExceptionReason reason, const std::string& object,
                        const std::string& message) const {
    if (_instance == nullptr && _resolver) _instance = _resolver();
    if (_instance == nullptr) return;
    _instance->SendGameHandledException(source, reason, object, message);
}

}  // namespace Harrowdeck::Core::Data
