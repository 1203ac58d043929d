#pragma once
// The awards module's installer: the game's awards manager on an object of
// its own that lives for the whole app, and the daily challenge's calendar a
// tapped monthly cup opens; started over the services the root has by its
// initialisations (before the daily challenge, which takes the module's
// manager from it). The manager follows the windows manager of each menu
// scene while that scene lives. Nothing is bound here.

#include <memory>
#include <string>

#include "game/app/root/installer_outputs.h"

namespace Harrowdeck::Core::Data {
class AudioManager;
class DataProviderWrapper;
}  // namespace Harrowdeck::Core::Data
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Quillfern::Core {
class IDeviceTypeProvider;
}
namespace Quillfern::Localization {
class LocalizationController;
}
namespace Quillfern::Native {
class QuillAbController;
class QuillAppController;
}  // namespace Quillfern::Native
namespace Quillfern::Network {
class QNetwork;
}

namespace Harrowdeck::App {

struct RootAwards;

struct AwardsInput {
    // The back end's base address (the module's services sit under it) and the running version.
    std::string BaseUrl;
    std::string AppVersion;
};

struct AwardsStartInput {
    std::shared_ptr<Core::Data::DataProviderWrapper> Data;
    std::shared_ptr<Quillfern::Native::QuillAppController> App;
    std::shared_ptr<Quillfern::Core::IDeviceTypeProvider> DeviceType;
    std::shared_ptr<Events::EventManagerHarrowdeck> Hub;
    std::shared_ptr<Quillfern::Localization::LocalizationController> Localization;
    // None in an app without sound settings: the trophy room plays no clicks.
    std::shared_ptr<Core::Data::AudioManager> Audio;
    std::shared_ptr<Quillfern::Native::QuillAbController> Ab;
    std::shared_ptr<Quillfern::Network::QNetwork> Queue;
};

struct AwardsInstalled {
    std::shared_ptr<RootAwards> Root;
    // The manager and the calendar; the Me tab's badge comes with the Me hub (MakeMeBadges).
    AwardsOutputs Outputs;
};

[[nodiscard]] AwardsInstalled InstallAwards(const AwardsInput& input);
void StartAwards(RootAwards& awards, const AwardsStartInput& input);
// The Me tab's badge of unwatched awards over the started manager; none before it started.
[[nodiscard]] std::shared_ptr<Menus::MeBadgesController> MakeMeBadges(const RootAwards& awards);

}  // namespace Harrowdeck::App
