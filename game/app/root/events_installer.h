#pragma once
// The live-event framework's installer: the game's events wrapper over the
// session's win counter and games manager and the app's scenes, with its two
// event types from their installers (event_types_installer.h), the main
// menu's start-screen popups, the win screens' view of the events and the
// framework's windows; started over the packaged settings (data/events) and
// templates (templates/events) against the services' event service once the
// remote config can be read. The game's starts and wins reach its levels
// adapter through the game-end pipeline. Nothing is bound here.
//
// The framework's windows (its loading screen, the common popups, the
// quest's popups and event screen, the preparation event's screen made from
// its Resources package) sit in a windows manager of their own on a canvas
// above the menu's and the live-ops module's, kept across scenes with the
// root; the framework's banner host, which fills the main menu's carousel,
// lives on the same object.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/app/root/event_types_installer.h"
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
namespace Quillfern::Localization {
class LocalizationListener;
}
namespace Quillfern::Native {
class QuillAbController;
class QuillAppController;
class QuillConfig;
class QuillZendesk;
}  // namespace Quillfern::Native

namespace Harrowdeck::App {

class GameEndPipeline;
class HarrowdeckQuillUtilsAndroid;
class RootNetwork;
struct RootEventsCore;
struct RootSessionServices;

struct EventsInput {
    std::string AppVersion;
    // The packaged templates (the framework's are in its events folder).
    std::filesystem::path TemplatesDir;
    std::shared_ptr<RootSessionServices> Session;
    // The app's own pieces, whose way back to the menu is made after the framework: read when used,
    // alive as long as the framework.
    const AppUiOutputs* Ui = nullptr;
    std::shared_ptr<Core::Data::DataProviderWrapper> Data;
    std::shared_ptr<Events::EventManagerHarrowdeck> Hub;
    // Whether rewarded adverts may be offered (hint rewards are kept in the quest's rewards only then).
    std::function<bool()> RewardedAdsEnabled;
    // What the two event types decide on as they start.
    EventTypeInput Types;
    // The root's object: the framework's windows hang under it, kept across scenes.
    Engine::Transform* Root = nullptr;
    // Takes the events' steps of each game's start and end.
    std::shared_ptr<GameEndPipeline> GameEnd;
    // Sets the analytics placement screens report as where the player came from.
    std::function<void(const std::string&)> SetPlacement;
};

struct EventsInstalled {
    std::shared_ptr<RootEventsCore> Root;
    EventsOutputs Outputs;
    std::shared_ptr<Adapters::Events::HarrowdeckEventPreparationWrapper> Preparation;
    std::shared_ptr<Adapters::Events::HarrowdeckBramblerunWrapper> Quest;
};

// What the framework is started over.
struct EventsStartInput {
    // The packaged templates and sounds (the events' packages name the app's own clips).
    std::filesystem::path TemplatesDir;
    std::filesystem::path SoundsDir;
    std::shared_ptr<Quillfern::Localization::LocalizationListener> Localization;
    // The remote config the start waits for.
    std::shared_ptr<Quillfern::Native::QuillConfig> RemoteConfig;
    std::shared_ptr<RootNetwork> Network;
    // The awards manager event rewards are granted through; none without it.
    std::shared_ptr<Adapters::Awards::HarrowdeckAwardsManager> Awards;
    std::shared_ptr<Quillfern::Native::QuillAppController> App;
    std::shared_ptr<Quillfern::Native::QuillAbController> Ab;
    std::shared_ptr<HarrowdeckQuillUtilsAndroid> Utils;
    std::shared_ptr<Quillfern::Native::QuillZendesk> Zendesk;
    // The session services, whose tutorial the framework waits for.
    std::shared_ptr<RootSessionServices> Session;
};

enum class EventsStart {
    // The packaged settings are missing or bad: the event types start, the framework stays off.
    NoSettings,
    Now,
    // Waits for the remote config's first update.
    OnceConfigCame,
};

[[nodiscard]] EventsInstalled InstallEvents(const EventsInput& input);
EventsStart StartEvents(RootEventsCore& events, const EventsStartInput& input);
// The event level the events' levels adapter holds; none before the first request.
[[nodiscard]] std::optional<Session::EventPlayRequest> HeldEventRequest(
    const Adapters::Events::HarrowdeckEventsCoreWrapper* wrapper);

}  // namespace Harrowdeck::App
