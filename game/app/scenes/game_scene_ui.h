#pragma once
// The game scene's windows: a screen-space canvas with its windows manager
// (made when the scene has none), the game screen window's templates for
// phones and tablets, and the game screen opened over the table with the
// scene's game, rules engine, table controller and the app's booster stocks.
// The table is fitted between the screen's stats panel and its bottom bar.

#include <memory>
#include <optional>

#include "engine/core/behaviour.h"
#include "game/app/scenes/window_opened_analytics.h"
#include "game/screen/banner_wafer.h"
#include "game/screen/game_screen_services.h"
#include "sdk/core/subscription.h"

namespace Quillfern::Core {
class ILocalizationListener;
}
namespace Quillfern::UI {
class IWindowController;
class WindowsManager;
class UiSceneSettings;
}  // namespace Quillfern::UI
namespace Harrowdeck::GameScreen {
class GameScreenVc;
}
namespace Harrowdeck::Boosters {
class HintCountProvider;
class UndoCountProvider;
class JokersCountProvider;
}  // namespace Harrowdeck::Boosters

namespace Harrowdeck::App {

class GameSceneContext;
class GameSceneBoosters;
class GameSceneCoinShop;
class GameSceneTutorial;

// Owns what the game scene's windows need beyond the windows manager; lives on the canvas object.
class GameSceneUi final : public Engine::Behaviour {
public:
    static constexpr const char* ObjectName = "GameSceneUI";
    static constexpr int CanvasOrder = 10;

    // The scene's windows, or null when no game scene UI was made.
    static GameSceneUi* Current();

    [[nodiscard]] Quillfern::UI::WindowsManager* Windows() const { return _windows.get(); }
    [[nodiscard]] GameScreen::GameScreenVc* GameScreen() const { return _screen; }
    // The game screen is the scene's top window, with no win screen over the table.
    [[nodiscard]] bool GameScreenOnTop() const;
    // The scene's joker provider, top-ups and popups; null until opened.
    [[nodiscard]] GameSceneBoosters* Boosters() const { return _boosters.get(); }
    // The scripted tutorial's overlay on the game screen; null outside a Klondike tutorial game.
    [[nodiscard]] GameSceneTutorial* Tutorial() const { return _tutorial.get(); }

    void Open(GameSceneContext& scene);
    // A window opened in this scene (here or over the table's win screens): outside a tutorial game
    // its screen becomes the app's current screen; then its screen analytics.
    void ReportWindowOpened(const Quillfern::UI::IWindowController& window);
    // A window opened over the table's win screens (a win screen, a popup of the reward flow): the
    // bottom banner, which belongs to the game screen, goes.
    void OnWindowOpenedOverTheTable(const Quillfern::UI::IWindowController& window);
    // The settings screen over the table, opened from the game screen ("game_screen"): a popup on
    // tablets, a window of its own on phones.
    void OpenSettingsAfterStart();

protected:
    void OnDestroy() override;

private:
    void BindBoosters();
    // Every window that opens in this scene: outside a tutorial game its screen becomes the app's current screen;
    // the status bar, the table's visibility, the bottom banner and the window's drawing layer follow it.
    void OnWindowOpened(Quillfern::UI::IWindowController& window);
    // The status bar, and on a phone the table under a window that covers it.
    void ApplyLookFor(const Quillfern::UI::IWindowController& window);
    void FitTableToScreen(GameSceneContext& scene);
    // The coins, the shop switch, the joker provider, the tutorials and the high-score values the
    // in-app bar, the stage flash and the panel tour read.
    void ServeShopAndTour(const GameSceneContext& scene, GameScreen::GameScreenServices& s) const;
    // The banner hooks and the coin shop's openers (the in-app bar's and the joker popup's).
    void ServeBannerAndShop(GameScreen::GameScreenHooks& hooks);
    // The settings and customization windows over the game screen, at this canvas's size.
    void AddMenuWindows(const GameSceneContext& scene);
    // The bottom banner's measures once the ads manager is up; until then none (the strip is
    // sized again when it comes up).
    [[nodiscard]] std::optional<GameScreen::BannerWaferInput> ReadBanner();

    std::shared_ptr<Quillfern::UI::WindowsManager> _windows;
    std::shared_ptr<Quillfern::UI::UiSceneSettings> _settings;
    std::shared_ptr<Engine::GameObject> _phoneTemplate, _tabletTemplate;
    // The app's language for the windows (none without a localization module): kept for as long as they are.
    std::shared_ptr<Quillfern::Core::ILocalizationListener> _localization;
    // The app's booster stocks, or this scene's own on the player profile when the app binds none.
    std::shared_ptr<Boosters::HintCountProvider> _hintCount;
    std::shared_ptr<Boosters::UndoCountProvider> _undoCount;
    std::shared_ptr<Boosters::JokersCountProvider> _jokersCount;
    std::unique_ptr<GameSceneBoosters> _boosters;
    std::unique_ptr<GameSceneCoinShop> _coinShop;
    std::unique_ptr<GameSceneTutorial> _tutorial;
    std::unique_ptr<WindowOpenedAnalytics> _analytics;
    GameScreen::GameScreenVc* _screen = nullptr;
    GameSceneContext* _scene = nullptr;
    Quillfern::Core::Subscription _adsReady;
    Quillfern::Core::Subscription _windowOpened;
};

// Makes the scene's canvas and windows manager when there are none, and opens the game screen.
void OpenGameScreen(GameSceneContext& scene);

}  // namespace Harrowdeck::App
