#pragma once
// GameSceneBoosters: the game screen's boosters and popups in the game scene.
// It lets the boosters reach the game screen window (its controls, captions,
// tooltip bubble and touch lock), makes the scene's joker provider and the
// rewarded top-ups over the app's booster stocks, registers the popups'
// templates in the scene's window settings and sets the flow through which
// they act on the game while the scene runs. It serves the window's hooks:
// the restart popup, the no-moves popup (the game is then lost), the hint
// and undo top-ups, saving after a hint and the joker offer when no move is
// left; and it puts the joker booster button into the high-score bar.
//
//   GameSceneBoosters boosters(scene, counts);
//   boosters.AddTemplates(settings, text);   // before the windows manager starts
//   boosters.ServeHooks(hooks, windows);     // on the window template
//   boosters.Attach(*window);                // once the window is open

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/screen/game_screen_services.h"
#include "game/screen/popups/popup_game_flow.h"
#include "sdk/core/lifetime.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Engine {
class GameObject;
}
namespace Quillfern::UI {
class WindowsManager;
}
namespace Harrowdeck::GameScreen {
class GameScreenVc;
}
namespace Harrowdeck::Boosters {
class IGameScreenHooks;
class JokerProvider;
class BoosterTopUp;
class HintCountProvider;
class UndoCountProvider;
class JokersCountProvider;
}  // namespace Harrowdeck::Boosters
namespace Harrowdeck::Boosters::UI {
class JokerButton;
}

namespace Harrowdeck::App {

class GameSceneContext;

// The ads manager's banner as hooks: hide it, show it at the bottom and, when `refit` is given,
// show it again when it is on show (its height follows the strip's); left empty without one.
void ServeBannerHooks(std::function<void()>& hide, std::function<void()>& showBottom,
                      std::function<void()>* refit = nullptr);

struct GameSceneBoosterCounts {
    Boosters::HintCountProvider* Hints = nullptr;
    Boosters::UndoCountProvider* Undoes = nullptr;
    Boosters::JokersCountProvider* Jokers = nullptr;
};

class GameSceneBoosters {
public:
    GameSceneBoosters(GameSceneContext& scene, GameSceneBoosterCounts counts);
    ~GameSceneBoosters();
    GameSceneBoosters(const GameSceneBoosters&) = delete;
    GameSceneBoosters& operator=(const GameSceneBoosters&) = delete;

    using TextFn = std::function<std::string(const std::string&)>;
    // The popups' templates for phones and tablets; `text` gives their localized texts.
    void AddTemplates(Quillfern::UI::UiSceneSettings& settings, const TextFn& text);
    // Serves the window's hooks through `windows`, the scene's windows manager (it must outlive this).
    void ServeHooks(GameScreen::GameScreenHooks& hooks, Quillfern::UI::WindowsManager& windows);
    // The window is open: the boosters reach it, its high-score bar gets the joker button.
    void Attach(GameScreen::GameScreenVc& screen, const TextFn& text);
    // Ends the flow and stops reaching the window (the scene goes).
    void Dispose();

    [[nodiscard]] Boosters::JokerProvider* Jokers() const { return _jokers.get(); }
    [[nodiscard]] Boosters::BoosterTopUp* TopUp() const { return _topUp.get(); }
    // The joker booster button of the high-score bar, or null.
    [[nodiscard]] Boosters::UI::JokerButton* JokerButton() const { return _jokerButton; }
    [[nodiscard]] GameScreen::PopupGameFlow& Flow() { return _flow; }

    // Deals again in the game scene: the same deal, or a new random one.
    static void Deal(bool sameDeal, const std::string& placement);

private:
    void MakeJokers();
    void MakeTopUp();
    void MakeFlow();
    void OpenNoMovesPopup(const std::string& placement);
    void ShowWinScreen();
    void ForceLost();
    void SaveGame();
    [[nodiscard]] Boosters::IGameScreenHooks* Screen() const;

    GameSceneContext& _scene;
    GameSceneBoosterCounts _counts;
    Quillfern::UI::WindowsManager* _windows = nullptr;
    std::unique_ptr<Boosters::IGameScreenHooks> _screenHooks;
    GameScreen::GameScreenVc* _screen = nullptr;
    std::unique_ptr<Boosters::JokerProvider> _jokers;
    std::unique_ptr<Boosters::BoosterTopUp> _topUp;
    GameScreen::PopupGameFlow _flow;
    std::vector<std::shared_ptr<Engine::GameObject>> _templates;
    Boosters::UI::JokerButton* _jokerButton = nullptr;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::App
