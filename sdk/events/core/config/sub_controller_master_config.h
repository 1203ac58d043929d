#pragma once
// SubControllerMasterConfig: the current master configuration of events.
// Restores the last accepted configuration from the cache file
// "master_config" of the framework's downloadable root, fetches a fresh one
// through the network sub-controller at start-up and at every play-session
// start, keeps a fresh one only when it differs from the current one (then
// its raw answer becomes the cache file), and raises MasterConfigReceived
// for the events processor.
//
//   SubControllerMasterConfig config(network);
//   config.Initialize(appController);       // session starts fetch again
//   auto sub = config.MasterConfigReceived().Subscribe(...);
//   config.ReadCachedMasterConfig();
//   config.RequestCachedMasterConfig();     // the cached events at once
//   config.RequestMasterConfig();           // the fresh ones when they come
//
// Every failure (damaged cache, network, undecodable or failed answer, cache
// write) is reported and swallowed: the current configuration stays. Main
// thread only; the answer comes from the request queue's frame host.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"
#include "sdk/events/core/controller/i_controller_sub_controllers.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/core/network/sub_controller_network.h"

namespace Quillfern::Events::Core {

// (config, isFromCache, isChanged).
using MaterConfigReceived = Quillfern::Core::Event<const MasterConfig&, bool, bool>;

class SubControllerMasterConfig final : public ISubControllerMasterConfig {
public:
    static constexpr const char* CacheFile = "master_config";

    // The network sub-controller must outlive this object.
    explicit SubControllerMasterConfig(SubControllerNetwork& network);
    SubControllerMasterConfig(const SubControllerMasterConfig&) = delete;
    SubControllerMasterConfig& operator=(const SubControllerMasterConfig&) = delete;

    // Each play session that starts asks for a fresh configuration; the
    // other session states are ignored.
    void Initialize(Native::IQuillAppController& appController) override;
    // Deletes the cache file; errors are ignored.
    void RemoveCachedMasterConfig() override;
    // Loads the cache file as the current configuration without raising
    // anything; a missing file is not an error.
    void ReadCachedMasterConfig() override;
    // Raises MasterConfigReceived(current, true, false) when there is a
    // current configuration and someone listens.
    void RequestCachedMasterConfig() override;
    void RequestMasterConfig() override;

    // The network's answer: (success, body, failure reason, error text or
    // the response code, URL).
    void OnMasterConfigReceived(bool success, const std::vector<std::uint8_t>& bytes, const OptionalText& reason,
                                const OptionalText& message, const std::string& url);

    // Absent until a cached or fresh configuration was accepted.
    [[nodiscard]] const std::optional<MasterConfig>& CurrentMasterConfig() const { return _masterConfig; }
    [[nodiscard]] MaterConfigReceived& MasterConfigReceived() { return _masterConfigReceived; }

    // Decodes a configuration container; false with the decoder's message.
    static bool TryDecode(const std::vector<std::uint8_t>& bytes, std::optional<MasterConfig>& config,
                          std::string& error);

private:
    SubControllerNetwork& _network;
    std::optional<MasterConfig> _masterConfig;
    MaterConfigReceived _masterConfigReceived;
    Quillfern::Core::Subscription _onSessionStateChanged;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Quillfern::Events::Core
