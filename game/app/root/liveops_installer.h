#pragma once
// The live-ops module's installer: the module's controller, the game's
// app-state sender and UI adapter and the module's own windows manager, on a
// canvas of their own above the menu's; once started, the adapters run and
// the module is initialised against the services' live-ops service
// ("<services>/liveops"), with the deep link that waits at start. The
// module's windows are its popups (from the packaged templates/liveops) and
// the event screens, chosen by the event's kind (LiveOpsEventScreens); an
// event's medals are claimed with the awards manager; the banner's components
// are named for the event's banner templates before any loads. The current
// game's starts and wins reach the sender through the game-end pipeline, its
// saves through the save provider; each menu scene lends the UI adapter its
// windows manager. Nothing is bound here.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/app/root/installer_outputs.h"
#include "game/session/core/session_services.h"

namespace Engine {
class Transform;
}
namespace Harrowdeck::Core::Data {
class DataProviderWrapper;
}
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Session {
class ConfigWrapper;
}
namespace Quillfern::Core {
class IDeviceTypeProvider;
}
namespace Quillfern::Localization {
class LocalizationListener;
}
namespace Quillfern::Native {
class QuillAbController;
class QuillAppController;
class QuillZendesk;
}  // namespace Quillfern::Native

namespace Harrowdeck::App {

class GameEndPipeline;
class HarrowdeckQuillUtilsAndroid;
class RootNetwork;
struct RootAudio;
struct RootLiveOps;
struct RootSessionServices;

struct LiveOpsInput {
    // The back end's base address (the module's service sits under it) and the running version.
    std::string BaseUrl;
    std::string AppVersion;
    // The root's object: the module's windows and their templates hang under it, kept across scenes.
    Engine::Transform* Root = nullptr;
};

struct LiveOpsInstalled {
    std::shared_ptr<RootLiveOps> Root;
    LiveOpsOutputs Outputs;
};

// What the module is started over.
struct LiveOpsStartInput {
    std::shared_ptr<Events::EventManagerHarrowdeck> Hub;
    std::shared_ptr<RootSessionServices> Session;
    std::shared_ptr<Core::Data::DataProviderWrapper> Data;
    std::shared_ptr<Session::ConfigWrapper> Config;
    std::shared_ptr<Quillfern::Core::IDeviceTypeProvider> DeviceType;
    std::shared_ptr<Quillfern::Native::QuillAppController> App;
    std::shared_ptr<Quillfern::Native::QuillAbController> Ab;
    std::shared_ptr<Quillfern::Native::QuillZendesk> Zendesk;
    std::shared_ptr<HarrowdeckQuillUtilsAndroid> Utils;
    // The network's clients (the module downloads through its HTTP provider).
    std::shared_ptr<RootNetwork> Network;
    std::shared_ptr<Quillfern::Localization::LocalizationListener> Localization;
    // The status bar the module's screens colour; none: left as it is.
    std::shared_ptr<Utils::UI::IUiUtilsAdapter> StatusBar;
    // None in an app without sound settings: the buttons click silently.
    std::shared_ptr<RootAudio> Audio;
    // The link the app was started with, handed to the module as it starts.
    std::shared_ptr<Adapters::Deeplinks::DeeplinkReceiver> Deeplinks;
    // Whether rewarded adverts may be offered (hint rewards are shown only then).
    std::function<bool()> RewardedAdsEnabled;
    // The packaged templates (the module's are in its liveops folder).
    std::filesystem::path TemplatesDir;
    // Takes the live-ops steps of each game's start and end.
    std::shared_ptr<GameEndPipeline> GameEnd;
    // The live-ops level the menu or the games manager starts, kept by the root.
    std::function<void(const Session::PlayRequestData&)> SetLevel;
    std::function<std::optional<Session::PlayRequestData>()> Level;
    // Sets the analytics placement screens report as where the player came from.
    std::function<void(const std::string&)> SetPlacement;
};

[[nodiscard]] LiveOpsInstalled InstallLiveOps(const LiveOpsInput& input);
// Once per process: a later call changes nothing.
void StartLiveOps(const std::shared_ptr<RootLiveOps>& liveOps, const LiveOpsStartInput& input);

}  // namespace Harrowdeck::App
