#pragma once
// What the request queue needs of the app controller, the remote config and
// analytics, as narrow interfaces; the composition root adapts the real
// services to them.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/event.h"

namespace Quillfern::Network {

// The ids and version sent with every request.
class IQNetworkAppController {
public:
    virtual ~IQNetworkAppController() = default;
    // The install id; nullopt while unknown.
    [[nodiscard]] virtual std::optional<std::string> Qaid() const = 0;
    // The user id; nullopt while unknown.
    [[nodiscard]] virtual std::optional<std::string> Quid() const = 0;
    // The application's version string.
    [[nodiscard]] virtual std::string AppVersion() const = 0;
};

// Remote-config lookups of unsigned values, and the change notice.
class IQNetworkConfigController {
public:
    virtual ~IQNetworkConfigController() = default;
    [[nodiscard]] virtual std::uint32_t GetConfigValue(const std::string& key, std::uint32_t defaultValue) const = 0;
    Core::Event<> ConfigUpdated;
};

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

// Sends one analytics event; callerName says which code sent it.
class IQNetworkAnalyticsSender {
public:
    virtual ~IQNetworkAnalyticsSender() = default;
    virtual void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                           const std::string& callerName) = 0;
};

}  // namespace Quillfern::Network
