#pragma once
// TournamentsServerLink: where the tournament service is. Only the release
// link is used, whatever the target says.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/net/http/server_settings.h"
#include "sdk/tournaments/integration/tournaments_constants.h"

namespace Quillfern::Tournaments {

enum class TournamentsServerTarget : std::int32_t { Develop = 0, Release = 1, Test = 2 };

class TournamentsServerLink : public Backend::BaseServerLink {
public:
    TournamentsServerLink() = default;
    TournamentsServerLink(std::string releaseUrl, int requestTimeout)
        : _releaseUrl(std::move(releaseUrl)), _requestTimeout(requestTimeout) {}

    [[nodiscard]] std::string ModuleName() const override { return std::string(Constants::ModuleName); }
    [[nodiscard]] std::string GetLink() const override { return _releaseUrl; }
    // Seconds.
    [[nodiscard]] int GetTimeout() const override { return _requestTimeout; }
    // The module has no delay list.
    [[nodiscard]] std::vector<int> GetRequestDelays() const override { return {}; }

    // Read by nothing.
    TournamentsServerTarget _target = TournamentsServerTarget::Develop;
    std::string _developUrl;
    std::string _testUrl;

private:
    std::string _releaseUrl;
    std::int32_t _requestTimeout = 5;
};

}  // namespace Quillfern::Tournaments
