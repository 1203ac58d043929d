/*
 * Answers from a forced value if one is set, otherwise from the system's interface list, read
 * afresh on each call. The override is a single atomic integer, so setting and reading it needs no
 * lock.
 */
#include "engine/net/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <atomic>

namespace Engine {

namespace {
// -1 none, otherwise the forced enumerator.
std::atomic<int> g_override{-1};
}  // namespace

Reachability NetworkReachability::Current() {
    const int forced = g_override.load();
    if (forced >= 0) {
        return static_cast<Reachability>(forced);
    }
    ifaddrs* list = nullptr;
    // A failed query counts as having no network.
    if (getifaddrs(&list) != 0) {
        return Reachability::NotReachable;
    }
    bool found = false;
    for (ifaddrs* it = list; it != nullptr && !found; it = it->ifa_next) {
        // getifaddrs may list an interface without an address, so the pointer is checked before
        // the family is read.
        if (it->ifa_addr == nullptr) {
            continue;
        }
        const int family = it->ifa_addr->sa_family;
        const bool up = (it->ifa_flags & IFF_UP) != 0 && (it->ifa_flags & IFF_RUNNING) != 0;
        const bool loopback = (it->ifa_flags & IFF_LOOPBACK) != 0;
        // Entries of other families, such as link-layer ones, do not count: an interface needs an
        // IPv4 or IPv6 address.
        found = up && !loopback && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return found ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

void NetworkReachability::SetOverride(std::optional<Reachability> forced) {
    g_override.store(forced.has_value() ? static_cast<int>(*forced) : -1);
}

std::optional<Reachability> NetworkReachability::Forced() {
    const int forced = g_override.load();
    if (forced < 0) {
        return std::nullopt;
    }
    return static_cast<Reachability>(forced);
}

}  // namespace Engine
