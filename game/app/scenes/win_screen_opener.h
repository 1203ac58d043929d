#pragma once
// WinScreenOpener: shows the win screen of the won game's mode over the game
// scene's table. It sits beside the scene's context, hooks itself into the
// card table controller as its win screens, owns the UI canvas and windows
// manager the win screens open in (with an event system when the app has
// none), takes the picture of the finished table, and binds the screens' ways on to the scene: a new deal, this deal
// again, a new high-score run, or the menu; the balance's plus button opens
// the coin shop over the screen. Each game mode gets its win
// screen (random deals the classic one; high-score, daily-challenge,
// live-ops and event games their own); games of the tutorial get none. A won
// high-score stage opens no screen: the run goes on to its next stage, and its
// screen comes when the run ends.

#include <memory>

#include "engine/core/behaviour.h"
#include "game/menus/win/win_screen_templates.h"
#include "game/table/controller/table_services.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"

namespace Engine {
class GameObject;
class Texture;
}  // namespace Engine
namespace Harrowdeck::Core {
class ScreenshotMaker;
}
namespace Quillfern::Core {
class ILocalizationListener;
}
namespace Quillfern::UI {
class WindowsManager;
}
namespace Harrowdeck::GameView {
class GameController;
}
namespace Harrowdeck::Menus {
class WinScreenVcBase;
}
namespace Harrowdeck::Scripts::Klondike::Statistics {
class StatsController;
}
namespace Harrowdeck::Boosters {
class HintCountProvider;
class JokersCountProvider;
class UndoCountProvider;
}  // namespace Harrowdeck::Boosters

namespace Harrowdeck::App {

class GameSceneCoinShop;

class WinScreenOpener final : public Engine::Behaviour, public GameView::IWinScreens {
public:
    static constexpr const char* Tag = "[win screen]";
    // Above the table and the game screen, below the scene change's white overlay.
    static constexpr int SortingOrder = 500;

    WinScreenOpener();
    ~WinScreenOpener() override;

    void ShowWinScreen() override;
    // Covers the table and starts the high-score run's next stage through the games manager (a
    // table without one shows the win screen instead).
    void StartNextStage() override;
    // The finished table's picture before the win animation flies its cards off, for the win
    // screen of the won game (the win animation takes it as it opens).
    void KeepPreWinPicture();

    [[nodiscard]] Quillfern::UI::WindowsManager* Windows() const { return _windows.get(); }
    // The win screen once opened, else null.
    [[nodiscard]] Menus::WinScreenVcBase* Window() const { return _window; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MakeCanvas();
    // The coin shop the win screens' balance opens, over the app's coins, store and booster stocks
    // (none while one of them is not bound).
    void AddCoinShop();
    // The finished table's picture for the window: for a won game the one kept before the win
    // animation, else one taken now.
    void TakePicture();
    [[nodiscard]] Core::ScreenshotMaker* Screenshots();
    void OpenWindow();
    void HideTable();
    // The next game after the win through the games manager: a new random deal, or this game
    // restarted (`sameDeal`, a chosen deal from its seed).
    static void Deal(bool sameDeal);

    Menus::WinScreenTemplates _templates;
    std::shared_ptr<Engine::GameObject> _canvas;
    std::shared_ptr<Quillfern::UI::WindowsManager> _windows;
    // The app's localization listener the windows mirror by.
    std::shared_ptr<Quillfern::Core::ILocalizationListener> _localization;
    std::weak_ptr<GameView::GameController> _controller;
    std::shared_ptr<Scripts::Klondike::Statistics::StatsController> _stats;
    std::unique_ptr<Core::ScreenshotMaker> _screenshots;
    std::shared_ptr<Engine::Texture> _picture, _preWinPicture;
    Menus::WinScreenVcBase* _window = nullptr;
    std::shared_ptr<Boosters::JokersCountProvider> _jokers;
    std::shared_ptr<Boosters::HintCountProvider> _hints;
    std::shared_ptr<Boosters::UndoCountProvider> _undos;
    std::unique_ptr<GameSceneCoinShop> _coinShop;
    // The reward popup (the win screens' coins offer) opens on these windows while they live.
    std::shared_ptr<Engine::GameObject> _rewardedPopup;
    Quillfern::Core::Subscription _windowOpened;
    // The white fade's callback does nothing once the opener is gone.
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::App
