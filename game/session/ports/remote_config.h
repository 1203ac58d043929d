#pragma once
// Remote configuration as the session services read it: text by key with a
// default for absent keys.

#include <string>

namespace Harrowdeck::Session {

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    // The remote text of `key`, or `def` when the config has no such value.
    [[nodiscard]] virtual std::string GetConfigValue(const std::string& key, const std::string& def) = 0;
};

}  // namespace Harrowdeck::Session
