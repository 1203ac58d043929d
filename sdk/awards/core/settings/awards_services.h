#pragma once
// The addresses of the two services the awards module talks to. Only the
// paths are fixed; the hosts are settings. The defaults are the local
// stand-in server's awards and user-profile services.

#include <string>

#include "sdk/awards/core/settings/awards_constants.h"

namespace Quillfern::Awards {

struct AwardsServicesSettings {
    static constexpr const char* DefaultAwardsHost = "http://127.0.0.1:8080/awards";
    static constexpr const char* DefaultUserProfileHost = "http://127.0.0.1:8080/profile";

    // Hosts without a trailing "/".
    std::string AwardsHost = DefaultAwardsHost;
    std::string UserProfileHost = DefaultUserProfileHost;

    // Both services below one base address of the back-end services: its
    // "/awards" and "/profile" folders.
    static AwardsServicesSettings OnBase(const std::string& baseUrl) {
        return {baseUrl + "/awards", baseUrl + "/profile"};
    }

    // The awards service's base URL, ending in "/api/v1/".
    [[nodiscard]] std::string AwardsServerUrl() const { return AwardsHost + Constants::AwardsServerPath; }
    // The user-profile service's awards endpoint, ".../api/v2/awards".
    [[nodiscard]] std::string UpServerUrl() const { return UserProfileHost + Constants::UpServerPath; }
};

}  // namespace Quillfern::Awards
