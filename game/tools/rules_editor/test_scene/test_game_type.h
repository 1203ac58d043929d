#pragma once
// The rule set the rules test scene plays: the preference
// "Harrowdeck.GameType" (default "spider"), kept in the preference store.

#include <string>

namespace Harrowdeck::Tools {

struct TestGameType {
    static constexpr const char* Key = "Harrowdeck.GameType";
    static constexpr const char* Default = "spider";

    [[nodiscard]] static std::string Get();
    static void Set(const std::string& name);
};

}  // namespace Harrowdeck::Tools
