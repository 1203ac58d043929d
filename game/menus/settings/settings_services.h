#pragma once
// SettingsServices: what the settings screen, its sub-windows (gameplay,
// draw and suits modes, scoring, statistics, about) and the Me hub's panels
// take from the app. The scene that makes the menu windows' manager fills it
// from its own services and hands it down to them (HandDown on the
// manager's object). A service left null is a feature the windows leave
// out: no left-hand re-lay outside a game, no support page without the
// support module.

#include <memory>

#include "game/menus/common/menu_services.h"

namespace Harrowdeck::Core::Score {
class ScoringModeProvider;
class VegasCumulativeScoreProvider;
}  // namespace Harrowdeck::Core::Score
namespace Harrowdeck::Session {
class GameModeProvider;
class GamesManager;
class HighScoreProvider;
class VegasCumulativeEnabledProvider;
}  // namespace Harrowdeck::Session
namespace Harrowdeck::Scripts::Klondike::Statistics {
class StatsController;
}
namespace Harrowdeck::Scripts::GameView {
class AutoFoundationProvider;
}
namespace Quillfern::Native {
class IQuillAppController;
class IQuillZendesk;
}  // namespace Quillfern::Native

namespace Harrowdeck::Menus {

struct AboutInfo;
class IVibration;
class IScreenAutoLock;
class ITableHandLayout;
class ITutorialStarter;

struct SettingsServices {
    MenuServices Menu;
    std::shared_ptr<Core::Score::ScoringModeProvider> ScoringMode;
    std::shared_ptr<Core::Score::VegasCumulativeScoreProvider> VegasScore;
    std::shared_ptr<Session::VegasCumulativeEnabledProvider> VegasEnabled;
    std::shared_ptr<const Session::GameModeProvider> Modes;
    std::shared_ptr<Session::GamesManager> Games;
    std::shared_ptr<Session::HighScoreProvider> HighScores;
    std::shared_ptr<Scripts::Klondike::Statistics::StatsController> Stats;
    std::shared_ptr<Quillfern::Native::IQuillAppController> App;
    std::shared_ptr<Quillfern::Native::IQuillZendesk> Zendesk;
    // The installed app's version and store links.
    std::shared_ptr<const AboutInfo> About;
    std::shared_ptr<IVibration> Vibration;
    std::shared_ptr<IScreenAutoLock> AutoLock;
    std::shared_ptr<Scripts::GameView::AutoFoundationProvider> AutoFoundation;
    // The open scene's: the table the left-hand switch lays out again (none in the menu) and the
    // tutorial game the how-to-play row starts.
    std::shared_ptr<ITableHandLayout> Hand;
    std::shared_ptr<ITutorialStarter> Tutorial;
};

}  // namespace Harrowdeck::Menus
