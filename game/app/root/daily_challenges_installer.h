#pragma once
// The daily challenge's installer: its owner, app-state sender, reminders'
// adapter and deal providers, and the daily win screen's view of the day last
// chosen; started once, before the tournaments and the live events, over the
// services the root has by its initialisations. Nothing is bound here.

#include <functional>
#include <memory>
#include <string>

#include "game/app/root/installer_outputs.h"

namespace Harrowdeck::Adapters::DailyChallenge {
class DailyLevelProvider;
}
namespace Harrowdeck::Adapters::Notifications {
class NotificationsScheduleFacade;
}
namespace Harrowdeck::Core::Data {
class DataProviderWrapper;
}
namespace Harrowdeck::Core::GameDataProvider {
class DailyGameProvider;
}
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Quillfern::Localization {
class LocalizationController;
class RichTextFontsController;
}  // namespace Quillfern::Localization
namespace Quillfern::Native {
class QuillAbController;
class QuillAppController;
class QuillZendesk;
}  // namespace Quillfern::Native
namespace Quillfern::Network {
class QNetwork;
}

namespace Harrowdeck::App {

class GameEndPipeline;
struct RootDailyChallenges;
struct RootSessionServices;

struct DailyChallengesInput {
    // The analytics hub the deal providers report through.
    std::shared_ptr<Events::EventManagerHarrowdeck> Hub;
    // The session services, whose deal sources (made by a later step) deal a day the module has
    // no deal for.
    std::weak_ptr<RootSessionServices> Session;
};

struct DailyChallengesInstalled {
    std::shared_ptr<RootDailyChallenges> Root;
    DailyChallengesOutputs Outputs;
    // The Klondike days' deals, which the table's daily game is dealt from.
    std::shared_ptr<Adapters::DailyChallenge::DailyLevelProvider> Levels;
};

// What the module is started over.
struct DailyChallengesStartInput {
    // The reminders' facade; none: no reminder is scheduled.
    std::shared_ptr<Adapters::Notifications::NotificationsScheduleFacade> Reminders;
    std::shared_ptr<RootSessionServices> Session;
    // The table's daily game, which keeps the day last chosen.
    std::shared_ptr<Core::GameDataProvider::DailyGameProvider> DailyGame;
    std::shared_ptr<Events::EventManagerHarrowdeck> Hub;
    std::shared_ptr<Quillfern::Native::QuillZendesk> Zendesk;
    // The back end's base address (the module's service sits under it) and the request queue.
    std::string BaseUrl;
    std::shared_ptr<Quillfern::Network::QNetwork> Queue;
    std::shared_ptr<Quillfern::Localization::LocalizationController> Localization;
    std::shared_ptr<Quillfern::Localization::RichTextFontsController> Fonts;
    std::shared_ptr<Quillfern::Native::QuillAppController> App;
    std::shared_ptr<Quillfern::Native::QuillAbController> Ab;
    // The awards manager completed months are granted their cups through; none without it.
    std::shared_ptr<Adapters::Awards::HarrowdeckAwardsManager> Awards;
    std::string AppVersion;
    std::shared_ptr<Core::Data::DataProviderWrapper> Data;
    // Takes the won daily game's step.
    std::shared_ptr<GameEndPipeline> GameEnd;
    // Sets the analytics placement screens report as where the player came from.
    std::function<void(const std::string&)> SetPlacement;
};

[[nodiscard]] DailyChallengesInstalled InstallDailyChallenges(const DailyChallengesInput& input);
// Once per process: a later call changes nothing.
void StartDailyChallenges(RootDailyChallenges& daily, const DailyChallengesStartInput& input);

}  // namespace Harrowdeck::App
