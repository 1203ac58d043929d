#pragma once
// MasterConfigEventExt: whether a configured preparation event is usable:
// specific config data, packages and awards present and not empty, and a
// banner, a resources and a levels package. Every failure is reported as a
// "game_handled_exception".

#include "sdk/events/core/master_config/master_config.h"

namespace Quillfern::Event::Preparation {

struct MasterConfigEventExt {
    static bool IsValid(const Events::Core::MasterConfigEvent* config);
    static bool IsPackageValid(const Events::Core::MasterConfigEvent& config, Events::Core::EventPackageType type);
};

}  // namespace Quillfern::Event::Preparation
