#pragma once
// The session's installer: the session's stores on the game's data provider
// and the player profile, the save migrations and their host, then, once the
// migrations have run, the native metrics, the session services and the
// retention events over them. Nothing is bound here: the root binds the
// outputs at their places in the second phase.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Harrowdeck::Core::Data {
class DataProviderWrapper;
class PlayerProfile;
}  // namespace Harrowdeck::Core::Data
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
class NativeAnalyticsSink;
}  // namespace Harrowdeck::Events
namespace Harrowdeck::Session {
class ConfigWrapper;
class NativeRemoteConfig;
class SystemLocalClock;
}  // namespace Harrowdeck::Session
namespace Quillfern::Native {
class QuillAppController;
}

namespace Harrowdeck::App {

class HarrowdeckAbTestsController;
struct RootSessionServices;

struct SessionInput {
    std::shared_ptr<Core::Data::DataProviderWrapper> Data;
    std::shared_ptr<Core::Data::PlayerProfile> Profile;
    std::shared_ptr<Events::EventManagerHarrowdeck> Hub;
    std::shared_ptr<Events::NativeAnalyticsSink> Sink;
    std::shared_ptr<Session::SystemLocalClock> Clock;
    std::shared_ptr<Session::NativeRemoteConfig> RemoteConfig;
    std::shared_ptr<Session::ConfigWrapper> Config;
    std::shared_ptr<HarrowdeckAbTestsController> Ab;
    std::shared_ptr<Quillfern::Native::QuillAppController> App;
    // The running version, which the migrations migrate to.
    std::string AppVersion;
    // Every service of the root the session services reach (the local storage, the save files, and
    // the ones above), kept alive as long as the session services are, and let go in this order.
    std::vector<std::shared_ptr<const void>> KeptAlive;
    // Runs once the migrations are made and before any session service reads its records: the
    // root takes the services, binds the migrations and runs the ones before initialisation.
    std::function<void(const std::shared_ptr<RootSessionServices>&)> Migrate;
};

// The session services, their Session made; Stats, the validator, the deal sources and the
// device-facing parts are made by the root's later steps.
[[nodiscard]] std::shared_ptr<RootSessionServices> InstallSession(const SessionInput& input);

}  // namespace Harrowdeck::App
