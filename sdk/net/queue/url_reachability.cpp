/*
 * Decides whether a URL's host can be reached by cutting the host out of the text and testing it
 * as a name, then as an IPv4 and an IPv6 address, without a name lookup. The platform is asked
 * about its interfaces only for other hosts with no forced answer.
 */
#include "sdk/net/queue/url_reachability.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>

#include <string>

namespace Quillfern::Network {

namespace {

// The host of "scheme://[user@]host[:port][/...]", brackets of an IPv6
// literal removed; empty when there is none.
std::string HostOf(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) {
        return {};
    }
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) {
        rest = rest.substr(at + 1);
    }
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        return close == std::string_view::npos ? std::string{} : std::string(rest.substr(1, close - 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

}  // namespace

bool IsLoopbackUrl(std::string_view url) {
    std::string host = HostOf(url);
    if (!host.empty() && host.back() == '.') {
        host.pop_back();
    }
    if (host.empty()) {
        return false;
    }
    if (strcasecmp(host.c_str(), "localhost") == 0) {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        return IN6_IS_ADDR_LOOPBACK(&v6) != 0;
    }
    return false;
}

bool CanReach(std::string_view url, std::optional<::Engine::Reachability> forced, bool interfacesUp) {
    if (forced.has_value()) {
        return *forced != ::Engine::Reachability::NotReachable;
    }
    return interfacesUp || IsLoopbackUrl(url);
}

bool CanReach(std::string_view url) {
    const auto forced = ::Engine::NetworkReachability::Forced();
    // The interface scan runs only when its answer matters.
    if (forced.has_value() || IsLoopbackUrl(url)) {
        // The false can't change the result: either the forced answer decides or the loopback host
        // does.
        return CanReach(url, forced, false);
    }
    return ::Engine::NetworkReachability::HasInternet();
}

}  // namespace Quillfern::Network
