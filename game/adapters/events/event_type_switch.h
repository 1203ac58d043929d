#pragma once
// The two gates of a game-side event type: the player's new-loop group must
// be 1, and the remote switch `key` (0 or 1, default 1, read through the
// validating config wrapper) must be 1.

#include <string>

#include "game/session/ports/app_services.h"
#include "game/session/stages/config_wrapper.h"

namespace Harrowdeck::Adapters::Events {

inline bool IsEventTypeSwitchedOn(Session::NewLoopGroup group, Session::ConfigWrapper& config, const std::string& key) {
    if (group != Session::NewLoopGroup::ab_newloop_on) return false;
    const auto value = config.GetValue(
        key, 1, [](std::int32_t v) { return v == 0 || v == 1; }, "value should be 0 or 1");
    return value == 1;
}

}  // namespace Harrowdeck::Adapters::Events
