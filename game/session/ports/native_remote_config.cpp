/*
 * Looks a key up in the native config and returns text, or the caller's default wherever no usable
 * value is found.
 */
#include "game/session/ports/native_remote_config.h"

namespace Harrowdeck::Session {

std::string NativeRemoteConfig::GetConfigValue(const std::string& key, const std::string& def) {
    if (!_controller.IsInitialized()) return def;
    std::optional<nlohmann::json> member;
    try {
        member = _controller.FindMember(key);
    } catch (const std::exception&) {
        return def;
    }
    if (!member) return def;
    if (member->is_string()) return member->get<std::string>();
    // dump() would put quotes around a string, hence the separate branch above.
    if (member->is_number() || member->is_boolean()) return member->dump();
    return def;
}

}  // namespace Harrowdeck::Session
