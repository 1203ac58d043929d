#pragma once
// The live-ops module's exception: a message.

#include <stdexcept>
#include <string>

namespace LiveOps {

class LiveOpsException : public std::runtime_error {
public:
    // Thrown when finished events or the start event's state are asked for
    // before the module finished initialising.
    static constexpr const char* NotInitialized = "Module is not initialized completely";

    explicit LiveOpsException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace LiveOps
