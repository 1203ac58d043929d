#pragma once
// Whether the device has a network: any interface other than loopback that is
// up and has an address. It never contacts a remote host. Tests force the
// answer with SetOverride.

#include <optional>

namespace Engine {

enum class Reachability { NotReachable, ReachableViaLocalAreaNetwork };

class NetworkReachability {
public:
    [[nodiscard]] static Reachability Current();
    [[nodiscard]] static bool HasInternet() { return Current() != Reachability::NotReachable; }
    // Forces Current(); std::nullopt returns to the interface check.
    static void SetOverride(std::optional<Reachability> forced);
    // The forced answer, or std::nullopt while the interfaces decide.
    [[nodiscard]] static std::optional<Reachability> Forced();
};

}  // namespace Engine
