#pragma once
// What the booster buttons (boosters/booster_buttons.h) need, served by an open game screen
// window: its caption, tooltip and touch lock (GameScreenBoosterHooks), and the services of the
// game it lies over (BoosterButtonServicesFor): the hint search and the visual hint, the three
// booster counts, the rewarded top-up, the per-save undo flag, the save and the no-more-moves
// ending.
//
//   hooks = std::make_unique<GameScreenBoosterHooks>(window);
//   button->Init(BoosterButtonServicesFor(window, [&] { return hooks.get(); }, topUp));

#include <functional>

#include "game/screen/boosters/booster_buttons.h"
#include "game/screen/boosters/game_screen_hooks.h"

namespace Harrowdeck::GameScreen {

class GameScreenVc;

// The window's side of the booster buttons. It borrows the window, which must outlive it.
class GameScreenBoosterHooks final : public Boosters::IGameScreenHooks {
public:
    explicit GameScreenBoosterHooks(GameScreenVc& window) : _window(window) {}
    void HideUI(bool instant) override;
    void ShowUI(bool instant) override;
    void ShowHint(const std::string& key) override;
    void ShowHintAtOnce(const std::string& key) override;
    void ShowHintMessage(const std::string& text, bool hideByItself) override;
    void StopHint() override;
    // The bubble points at the middle of the anchor's top edge; nothing without an anchor.
    void ShowTooltip(const std::string& key, Engine::UI::RectTransform* anchor, float seconds) override;
    void SetGameScreenInputLock(bool locked) override;

private:
    GameScreenVc& _window;
};

// The buttons' services from `window` (which must outlive the buttons). `hooks` answers the
// window's hooks or null once they are gone; `topUp` may be null (no rewarded top-up). A hint
// with no move left raises the no-more-moves stage in the high-score mode; in any other mode it
// opens the no-moves popup ("game_screen"), whose opener ends the game lost.
[[nodiscard]] Boosters::UI::BoosterButtonServices BoosterButtonServicesFor(
    GameScreenVc& window, std::function<Boosters::IGameScreenHooks*()> hooks, Boosters::BoosterTopUp* topUp);

}  // namespace Harrowdeck::GameScreen
