/*
 * Each hook is judged once, as it is noted, so the errors cover just the calls made so far.
 */
#include "game/app/root/wiring_check.h"

#include <utility>

namespace Harrowdeck::App {

void WiringCheck::Require(std::string name, bool joined) {
    // Copied here because the name is moved away on the next line; swapping the two would record a
    // moved-from string.
    if (!joined) _missing.push_back(name);
    _required.push_back(std::move(name));
}

std::vector<std::string> WiringCheck::Errors() const {
    std::vector<std::string> errors;
    errors.reserve(_missing.size());
    for (const auto& name : _missing) errors.push_back("required hook " + name + " is not joined");
    return errors;
}

const std::vector<OptionalHook>& WiringCheck::OptionalHooks() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<OptionalHook> hooks = {
        {"RootSettings::ResourcesDir", "empty reads the packaged assets from the app's data folder"},
        {"RootSettings::Audio", "empty plays through a silent system of the root's own that keeps time"},
        {"GameSceneServices (a table alone)",
         "the development scenes and tables opened without a root are silent and play in the Random mode"},
    };
    return hooks;
}

}  // namespace Harrowdeck::App
