#pragma once
// A lazily resolved reference to the game's handled-exception reporter, given
// by the storage's maker. The resolver is asked on each report until it
// answers; the answer is then kept. While nothing answers (and without a
// resolver), reports are dropped.

#include <functional>
#include <string>

#include "game/save/handled_exception_reporter.h"

namespace Harrowdeck::Core::Data {

class LazyReporter {
public:
    using Resolver = std::function<IGameHandledExceptionReporter*()>;

    // Drops every report.
    LazyReporter() = default;
    explicit LazyReporter(Resolver resolver) : _resolver(std::move(resolver)) {}

    void Send(const std::string& source, ExceptionReason reason, const std::string& object,
              const std::string& message) const;

private:
    Resolver _resolver;
    mutable IGameHandledExceptionReporter* _instance = nullptr;
};

}  // namespace Harrowdeck::Core::Data
