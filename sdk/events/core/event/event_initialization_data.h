#pragma once
// The bundle every event type receives in Initialize: the sub-controllers
// of the framework it may use. The pointers are borrowed from the events
// controller, which lives until the process ends.

namespace Quillfern::Events::Core {

class SubControllerPackages;
class SubControllerUi;
class SubControllerLocalization;
class SubControllerThemes;
class SubControllerStartConditions;
class SubControllerAwards;
class SubControllerRewards;
class SubControllerClient;

struct EventInitializationData {
    SubControllerPackages* Packages = nullptr;
    SubControllerUi* Ui = nullptr;
    SubControllerLocalization* Localization = nullptr;
    SubControllerThemes* Themes = nullptr;
    SubControllerStartConditions* StartConditions = nullptr;
    SubControllerAwards* Awards = nullptr;
    SubControllerRewards* Rewards = nullptr;
    SubControllerClient* Client = nullptr;
    bool IsSupportAvatars = false;  // always false in this game
};

}  // namespace Quillfern::Events::Core
