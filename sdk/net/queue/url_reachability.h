#pragma once
// Whether a request to a URL can reach its host. A host on loopback
// ("localhost", 127.0.0.0/8, ::1) is reachable whatever network interfaces the
// machine has, so a machine without any other interface still reaches a local
// server; every other host needs the platform's network. An answer forced on
// the platform's reachability (tests) holds for every host.

#include <optional>
#include <string_view>

#include "engine/net/network_reachability.h"

namespace Quillfern::Network {

// True when the URL's host is a loopback name or address. A URL without
// "scheme://" or without a host is not.
[[nodiscard]] bool IsLoopbackUrl(std::string_view url);

// The forced platform answer when one is set; otherwise true for a loopback
// URL, else the platform's interface check.
[[nodiscard]] bool CanReach(std::string_view url);

// CanReach's rule over given platform answers: `forced` as set on the
// platform, `interfacesUp` what its interface check says.
[[nodiscard]] bool CanReach(std::string_view url, std::optional<::Engine::Reachability> forced, bool interfacesUp);

}  // namespace Quillfern::Network
