#pragma once
// WiringCheck: the hooks the started app must have joined, checked once at the
// end of start-up. A required hook left empty is a feature nobody sees, so
// each missing one is an error naming it. The hooks that may stay empty are
// listed in OptionalHooks() with the reason.

#include <string>
#include <string_view>
#include <vector>

namespace Harrowdeck::App {

struct OptionalHook {
    std::string_view Name;
    std::string_view Reason;
};

class WiringCheck {
public:
    // Notes a required hook and whether it is joined.
    void Require(std::string name, bool joined);
    // The required hooks left empty, in the order noted.
    [[nodiscard]] const std::vector<std::string>& Missing() const { return _missing; }
    // One "required hook <name> is not joined" a missing hook.
    [[nodiscard]] std::vector<std::string> Errors() const;
    // Every required hook noted, joined or not.
    [[nodiscard]] const std::vector<std::string>& Required() const { return _required; }

    // The hooks the app leaves empty on purpose.
    [[nodiscard]] static const std::vector<OptionalHook>& OptionalHooks();

private:
    std::vector<std::string> _required;
    std::vector<std::string> _missing;
};

}  // namespace Harrowdeck::App
