#pragma once
// A configuration source for tests that drive the events processor without
// the network: it takes configurations as the service sends them (container
// bytes) or as records, keeps the last one as current and announces it as
// the master configuration sub-controller does.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "sdk/events/core/controller/i_controller_sub_controllers.h"

namespace Quillfern::Events::Core::Testing {

class MasterConfigFeed final : public IMasterConfigSource {
public:
    MaterConfigReceived& MasterConfigReceived() override { return _received; }
    const std::optional<MasterConfig>& CurrentMasterConfig() const override { return _current; }

    // Makes `config` current and raises the notice.
    void Receive(MasterConfig config, bool isFromCache = false, bool isChanged = true) {
        _current = std::move(config);
        _received.Raise(*_current, isFromCache, isChanged);
    }
    // Decodes a configuration container (throws on damaged bytes), then as
    // Receive.
    void ReceiveBytes(const std::vector<std::uint8_t>& bytes) {
        auto config = MasterConfigGeneratedContainer::DeserializeContainer(bytes);
        if (!config) throw std::runtime_error("MasterConfigFeed: no configuration in the bytes");
        Receive(std::move(*config));
    }

private:
    MaterConfigReceived _received;
    std::optional<MasterConfig> _current;
};

}  // namespace Quillfern::Events::Core::Testing
