#pragma once
// JOIN: the validity check and the copy of one configured event, as far as
// the events processor uses them.

#include <string>

#include "sdk/events/core/master_config/master_config.h"

namespace Quillfern::Events::Core {

struct MasterConfigEventExt {
    // An event is valid when it has a meta; `error` names what is missing.
    [[nodiscard]] static bool IsValid(const MasterConfigEvent& event, std::string& error) {
        if (!event.Meta.has_value()) {
            error = "event's meta is null";
            return false;
        }
        error.clear();
        return true;
    }
    // A copy whose records can be changed without touching the source.
    [[nodiscard]] static MasterConfigEvent CreateCopy(const MasterConfigEvent& event) { return event; }
};

}  // namespace Quillfern::Events::Core
