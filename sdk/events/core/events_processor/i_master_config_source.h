#pragma once
// JOIN: what the events processor needs of the master configuration
// sub-controller: its received notice and the configuration it holds.

#include <optional>

#include "sdk/core/event.h"
#include "sdk/events/core/master_config/master_config.h"

namespace Quillfern::Events::Core {

// (configuration, isFromCache, isChanged).
using MaterConfigReceived = Quillfern::Core::Event<const MasterConfig&, bool, bool>;

class IMasterConfigSource {
public:
    virtual ~IMasterConfigSource() = default;
    // Raised for the cached configuration at start-up and for every fresh
    // one, changed or not.
    virtual MaterConfigReceived& MasterConfigReceived() = 0;
    // Absent until a cached or fresh configuration has been accepted.
    [[nodiscard]] virtual const std::optional<MasterConfig>& CurrentMasterConfig() const = 0;
};

}  // namespace Quillfern::Events::Core
