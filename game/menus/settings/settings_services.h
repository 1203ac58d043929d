#pragma once
// SettingsServices: what the settings screen, its sub-windows (gameplay,
// draw and suits modes, scoring, statistics, about), the Me hub's entries
// and panels and the customization window take from the app. The scene that makes the menu windows' manager fills it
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
namespace Harrowdeck::Scripts::GameView::CardViewProvider::Implementation {
class ICardCustomizationFacade;
}
namespace Harrowdeck::Scripts::GameView::Background::Implementations {
class IBackgroundCustomizationFacade;
}
namespace Harrowdeck::Session {
class ScreenOpenedCountProvider;
}
namespace Harrowdeck::Utils::UI {
class IUiUtilsAdapter;
}

namespace Harrowdeck::Menus {

struct AboutInfo;
class IVibration;
class IScreenAutoLock;
class IMenuScene;
class IMeTutorialStarter;
class IStyleProvider;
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
    // The menu scene's, for the Me hub's entries: the scene whose trophy room and tabs' screens they
    // open, and the tutorial game of "How to play" (none in the game scene, which has no Me hub).
    std::shared_ptr<IMenuScene> Scene;
    std::shared_ptr<IMeTutorialStarter> MeTutorial;
    // The customization window's: the styles the player picks, the open table's card and background
    // looks it re-skins (none in the menu), the count of each tab's openings and the status bar it
    // sets back on closing.
    std::shared_ptr<IStyleProvider> Styles;
    std::shared_ptr<Scripts::GameView::CardViewProvider::Implementation::ICardCustomizationFacade> CardFaces;
    std::shared_ptr<Scripts::GameView::Background::Implementations::IBackgroundCustomizationFacade> Backgrounds;
    std::shared_ptr<Session::ScreenOpenedCountProvider> Openings;
    std::shared_ptr<Utils::UI::IUiUtilsAdapter> UiUtils;
};

}  // namespace Harrowdeck::Menus
