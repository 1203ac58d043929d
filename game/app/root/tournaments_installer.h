#pragma once
// The tournaments module's installer: its wrapper, the main menu's forced
// popups' view of it and the win screens' tournament band; started after the
// daily challenge and only when the remote switch and the new-loop group
// allow. Nothing is bound here.
//
// The module reads its own switch from the remote config as it starts, and
// the config refuses reads until its first update came; until then the start
// waits (it is never attempted inside the second phase, where a throw would
// stop the whole start-up).

#include <functional>
#include <memory>
#include <string>

#include "game/app/root/installer_outputs.h"

namespace Harrowdeck::Core::Data {
class DataProviderWrapper;
}
namespace Harrowdeck::Session {
class ConfigWrapper;
class SessionRoot;
}  // namespace Harrowdeck::Session
namespace Quillfern::LocalData {
class LocalStorage;
}
namespace Quillfern::Native {
class QuillAbController;
class QuillAppController;
class QuillConfig;
class QuillZendesk;
}  // namespace Quillfern::Native

namespace Harrowdeck::App {

class HarrowdeckAbTestsController;
class RootNetwork;
struct RootAudio;
struct RootTournaments;

struct TournamentsInput {
    // The remote config the module's switch is read from (on without it).
    std::shared_ptr<Session::ConfigWrapper> Config;
};

struct TournamentsInstalled {
    std::shared_ptr<RootTournaments> Root;
    TournamentsOutputs Outputs;
};

// What the module is started over; it keeps each of them for the run.
struct TournamentsStartInput {
    // The new-loop group: the module runs only in the new loop.
    std::shared_ptr<HarrowdeckAbTestsController> Ab;
    // The remote config the start waits for.
    std::shared_ptr<Quillfern::Native::QuillConfig> RemoteConfig;
    std::shared_ptr<Core::Data::DataProviderWrapper> Data;
    std::shared_ptr<Quillfern::LocalData::LocalStorage> LocalStorage;
    // The network's clients, shared through the network's owner.
    std::shared_ptr<RootNetwork> Network;
    std::shared_ptr<Quillfern::Native::QuillAbController> SdkAb;
    std::shared_ptr<Quillfern::Native::QuillAppController> App;
    std::shared_ptr<Quillfern::Native::QuillZendesk> Zendesk;
    std::shared_ptr<Adapters::Awards::HarrowdeckAwardsManager> Awards;
    // None in an app without sound settings.
    std::shared_ptr<RootAudio> Audio;
    std::string AppVersion;
    // The session whose games count for the tournament and whose high score it shows.
    std::shared_ptr<Session::SessionRoot> Session;
    // The live-ops module, whose shown windows hold a pending popup back; none without it.
    std::shared_ptr<::LiveOps::LiveOpsController> LiveOps;
    // Sets the analytics placement screens report as where the player came from.
    std::function<void(const std::string&)> SetPlacement;
};

enum class TournamentsStart {
    // Outside the new loop: never started in this run.
    Off,
    // Started now (or found switched off remotely).
    Now,
    // Waits for the remote config's first update.
    OnceConfigCame,
};

[[nodiscard]] TournamentsInstalled InstallTournaments(const TournamentsInput& input);
TournamentsStart StartTournaments(RootTournaments& tournaments, TournamentsStartInput input);

}  // namespace Harrowdeck::App
