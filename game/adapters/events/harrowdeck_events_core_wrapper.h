#pragma once
// HarrowdeckEventsCoreWrapper: the game's owner of the live-event framework.
// Initialize (once) makes the framework's controller on its own
// sub-controllers, the five game adapters, collects the enabled event types
// and starts the framework; the rest of the game reaches it through
// PublicApi and the adapters. Main thread only.
//
// The framework starts with one win-screen widget setup, the quest's (type
// 106): its progress card on the win screens of quest games (mode 6),
// whatever its progress, with the rewarded wallet on. The quest's level
// starts go through its wrapper's win-rate choice.

#include <functional>
#include <memory>
#include <string>

#include "game/adapters/events/events_host_scenes.h"
#include "sdk/events/core/controller/events_controller.h"

namespace Quillfern::Events::Core {
class EventCoreSettingsScriptable;
}
namespace Quillfern::Awards {
class AwardsManager;
}
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Core::Tutorial {
class TutorialProvider;
}
namespace Harrowdeck::Session {
class WinCountProvider;
class GamesManager;
}  // namespace Harrowdeck::Session

namespace Harrowdeck::Adapters::Events {

class HarrowdeckEventsAdapterUi;
class HarrowdeckBramblerunWrapper;
class HarrowdeckEventPreparationWrapper;
class HarrowdeckEventsAdapterLevels;
class HarrowdeckEventsAdapterTutorial;
class HarrowdeckEventsAdapterBannerType;
class HarrowdeckEventsAdapterRewards;

// What the wrapper is made with: the app's version and the framework's
// templates folder, and the game's parts the adapters work over (the win
// counter and games manager must outlive the wrapper).
struct EventsCoreHost {
    std::string AppVersion;
    std::string TemplatesFolder;
    Session::WinCountProvider* Wins = nullptr;
    Session::GamesManager* Games = nullptr;
    Quillfern::UI::IWindowsManager* Windows = nullptr;
    EventsHostScenes Scenes;
    EventLevelStore Store;
    // The event types' wrappers (null: no such type); Initialize registers
    // the controllers of those that are enabled, the quest's first.
    HarrowdeckBramblerunWrapper* Bramble = nullptr;
    HarrowdeckEventPreparationWrapper* Preparation = nullptr;
    // Where the quest's win-rate problems are reported (null: nowhere).
    Harrowdeck::Events::EventManagerHarrowdeck* Reports = nullptr;
    // The ads facade's rewarded-ads switch.
    std::function<bool()> RewardedAdsEnabled;
};

class HarrowdeckEventsCoreWrapper {
public:
    explicit HarrowdeckEventsCoreWrapper(EventsCoreHost host);
    ~HarrowdeckEventsCoreWrapper();
    HarrowdeckEventsCoreWrapper(const HarrowdeckEventsCoreWrapper&) = delete;
    HarrowdeckEventsCoreWrapper& operator=(const HarrowdeckEventsCoreWrapper&) = delete;

    // Once; a later call does nothing. The levels adapter becomes the games
    // manager's events service and the save provider's events listener.
    void Initialize(std::shared_ptr<Quillfern::Events::Core::EventCoreSettingsScriptable> settings,
                    std::shared_ptr<Quillfern::Native::IQuillAppController> appController,
                    std::shared_ptr<Quillfern::Native::IConfigController> configController,
                    std::shared_ptr<Quillfern::Native::IQuillAbController> abController,
                    std::shared_ptr<Quillfern::Native::IQuillUtils> utils,
                    std::shared_ptr<Quillfern::Network::QNetwork> network,
                    std::shared_ptr<Quillfern::Native::IQuillZendesk> zendesk,
                    std::shared_ptr<Quillfern::Awards::AwardsManager> awardsManager,
                    std::shared_ptr<Core::Tutorial::TutorialProvider> tutorialProvider);

    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    // The framework's public API; null before Initialize.
    [[nodiscard]] Quillfern::Events::Core::ISubControllerPublicApi* PublicApi() const;
    // The framework reports itself enabled and initialised.
    [[nodiscard]] static bool IsEnabled();
    // Opens the screen of the event of the held play request; false without one.
    bool OpenEventScreen(const std::string& placement) const;

    // Null before Initialize.
    [[nodiscard]] HarrowdeckEventsAdapterLevels* AdapterLevels() const { return _levels.get(); }
    [[nodiscard]] HarrowdeckEventsAdapterTutorial* AdapterTutorial() const { return _tutorial.get(); }

private:
    EventsCoreHost _host;
    bool _initialized = false;
    std::unique_ptr<Quillfern::Events::Core::EventsController> _controller;
    std::shared_ptr<HarrowdeckEventsAdapterLevels> _levels;
    std::shared_ptr<HarrowdeckEventsAdapterUi> _ui;
    std::shared_ptr<HarrowdeckEventsAdapterTutorial> _tutorial;
    std::shared_ptr<HarrowdeckEventsAdapterBannerType> _banner;
    std::shared_ptr<HarrowdeckEventsAdapterRewards> _rewards;
};

}  // namespace Harrowdeck::Adapters::Events
