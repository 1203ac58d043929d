#pragma once
// The bundle every event type receives in Initialize: the sub-controllers
// of the framework it may use. The pointers are borrowed from the events
// controller, which lives until the process ends.

#include "sdk/events/core/event/i_event_sub_controllers.h"

namespace Quillfern::Events::Core {

struct EventInitializationData {
    ISubControllerPackages* Packages = nullptr;
    ISubControllerUi* Ui = nullptr;
    ISubControllerLocalization* Localization = nullptr;
    ISubControllerThemes* Themes = nullptr;
    ISubControllerStartConditions* StartConditions = nullptr;
    ISubControllerAwards* Awards = nullptr;
    ISubControllerRewards* Rewards = nullptr;
    ISubControllerClient* Client = nullptr;
    bool IsSupportAvatars = false;  // always false in this game
};

}  // namespace Quillfern::Events::Core
