#pragma once
// Integer values of remote config with a default and an optional validity
// check; a value that fails the check (or is not a number) is reported as a
// handled config error and replaced by the default.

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

    // The remote int of `key`, or `def` when absent or not a number.
    [[nodiscard]] std::int32_t GetValue(const std::string& key, std::int32_t def);
    // As above; a value failing `isValid` is reported ("config",
    // invalid_value, key, errorText + " value = " + value) and gives `def`.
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
