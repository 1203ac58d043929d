#pragma once
// Remote config as the session reads it, over the native config module:
// texts as given, numbers and booleans as their JSON text. Before the
// config is usable, and for other value kinds, the default is returned.

#include "game/session/ports/remote_config.h"
#include "sdk/native/config/i_config_controller.h"

namespace Harrowdeck::Session {

class NativeRemoteConfig final : public IRemoteConfig {
public:
    explicit NativeRemoteConfig(const Quillfern::Native::IConfigController& controller) : _controller(controller) {}
    [[nodiscard]] std::string GetConfigValue(const std::string& key, const std::string& def) override;

private:
    const Quillfern::Native::IConfigController& _controller;
};

}  // namespace Harrowdeck::Session
