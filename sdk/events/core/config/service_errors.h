#pragma once
// The message of an event-service answer that reports failure: its error
// texts joined with ", ", or "unknown server errors (empty)" without any.

#include <optional>
#include <string>

#include "sdk/persistence/serializer/quill_serializer.h"

namespace Quillfern::Events::Core {

inline std::string ServiceErrorsMessage(const std::optional<Serializer::Array<std::string>>& errors) {
    if (!errors || errors->empty()) return "unknown server errors (empty)";
    std::string out;
    for (const auto& e : *errors) {
        if (!out.empty()) out += ", ";
        out += e;
    }
    return out;
}

}  // namespace Quillfern::Events::Core
