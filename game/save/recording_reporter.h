#pragma once
// A handled-exception reporter that keeps every report, for tests and for
// tools that want to show what storage reported.

#include <string>
#include <vector>

#include "game/save/handled_exception_reporter.h"
#include "game/save/lazy_reporter.h"

namespace Harrowdeck::Core::Data {

struct HandledReport {
    std::string Source;
    ExceptionReason Reason;
    std::string Object;
    std::string Message;
};

class RecordingReporter : public IGameHandledExceptionReporter {
public:
    void SendGameHandledException(const std::string& source, ExceptionReason reason, const std::string& paramName,
                                  const std::string& errorMessage) override {
        Reports.push_back({source, reason, paramName, errorMessage});
    }

    [[nodiscard]] LazyReporter Lazy() {
        return LazyReporter([this]() -> IGameHandledExceptionReporter* { return this; });
    }

    std::vector<HandledReport> Reports;
};

}  // namespace Harrowdeck::Core::Data
