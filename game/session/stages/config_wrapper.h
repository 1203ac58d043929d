#pragma once
// Integer values of remote config with a default and an optional validity
// check. A missing key gives the default; a value that is not an int gives
// the default and is reported once as a failed conversion. The check runs on
// what that read gave (so a default that breaks its caller's rule is
// reported too); a value that fails it is reported as a handled config error
// and replaced by the default. Every call reads the config again.

#include <cstdint>
#include <functional>
#include <string>

#include "game/session/ports/remote_config.h"

namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}

namespace Harrowdeck::Session {

class ConfigWrapper {
public:
    ConfigWrapper(IRemoteConfig& config, Events::EventManagerHarrowdeck* eventManager)
        : _config(config), _eventManager(eventManager) {}

    // The remote int of `key`, or `def` when absent or not a number (then
    // reported: "config", converting_exception, key, "not an int value = " + text).
    [[nodiscard]] std::int32_t GetValue(const std::string& key, std::int32_t def);
    // As above; a value failing `isValid` (also `def` itself, when the key is
    // missing) is reported ("config", invalid_value, key, errorText +
    // " value = " + the value in decimal) and gives `def`.
    [[nodiscard]] std::int32_t GetValue(const std::string& key, std::int32_t def,
                                        const std::function<bool(std::int32_t)>& isValid, const std::string& errorText);
    [[nodiscard]] std::string GetText(const std::string& key, const std::string& def) {
        return _config.GetConfigValue(key, def);
    }
    [[nodiscard]] Events::EventManagerHarrowdeck* EventManager() const { return _eventManager; }

    // A decimal integer with optional surrounding spaces and sign.
    [[nodiscard]] static bool TryParseInt(const std::string& text, std::int32_t& value);

private:
    IRemoteConfig& _config;
    Events::EventManagerHarrowdeck* _eventManager;
};

}  // namespace Harrowdeck::Session
