/*
 * Links the booster buttons to an open game screen in two ways. GameScreenBoosterHooks forwards
 * caption, tooltip and lock requests to the window, while BoosterButtonServicesFor fills a struct
 * of pointers and callbacks for the buttons. The game mode, save key and service pointers are read
 * once, when the struct is built; texts, sounds and the no-moves popup go back to the window at
 * each call. An absent table, save data, visual hint or localization leaves its callbacks empty.
 */
#include "game/screen/booster_button_services.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/ui/rect_transform.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/model/game_base.h"
#include "game/save/services/audio_manager.h"
#include "game/screen/game_screen_input_locker.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/undo_click_provider.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/table/controller/game_controller.h"
#include "game/table/hints/hint_controller.h"
#include "game/table/hints/visual_hint_controller.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::GameScreen {

using Core::Data::SoundType;
using Scripts::Klondike::Hint::HintModel;
using Scripts::Klondike::Hint::HintType;

void GameScreenBoosterHooks::HideUI(bool instant) {
    _window.HideUI(instant);
}
void GameScreenBoosterHooks::ShowUI(bool instant) {
    _window.ShowUI(instant);
}
void GameScreenBoosterHooks::ShowHint(const std::string& key) {
    _window.ShowHint(key, true);
}
// The extra flag skips the caption's start delay, which otherwise lets a card flight go first.
void GameScreenBoosterHooks::ShowHintAtOnce(const std::string& key) {
    _window.ShowHint(key, true, true);
}
void GameScreenBoosterHooks::ShowHintMessage(const std::string& text, bool hideByItself) {
    _window.ShowHintText(text, hideByItself);
}
void GameScreenBoosterHooks::StopHint() {
    _window.StopHint();
}
void GameScreenBoosterHooks::ShowTooltip(const std::string& key, Engine::UI::RectTransform* anchor, float seconds) {
    if (!anchor) return;
    // Corners 1 and 2 are the ends of the top edge: with x at 100 and 180 the bubble points at
    // 140. Height and depth come from corner 1 alone, so the edge is taken as level.
    const auto c = anchor->GetWorldCorners();
    _window.ShowTooltipAtPositionWithShowTime({(c[1].x + c[2].x) / 2, c[1].y, c[1].z}, key, seconds, false);
}
void GameScreenBoosterHooks::SetGameScreenInputLock(bool locked) {
    GameScreenInputLocker::SetGameScreenInputLock(locked);
}

Boosters::UI::BoosterButtonServices BoosterButtonServicesFor(GameScreenVc& window,
                                                             std::function<Boosters::IGameScreenHooks*()> hooks,
                                                             Boosters::BoosterTopUp* topUp) {
    const auto& s = window.Services();
    Boosters::UI::BoosterButtonServices b;
    b.GameScreen = std::move(hooks);
    b.Analytics = window.Menu().analytics.get();
    GameScreenVc* w = &window;
    // Two names are known here; any other name plays nothing and reports nothing.
    b.PlaySound = [w](const std::string& name) {
        if (name == "ButtonClick") w->PlaySound(SoundType::ButtonClick);
        if (name == "Hint") w->PlaySound(SoundType::Hint);
    };
    b.Text = [w](const std::string& key) { return w->Text(key); };
    b.TopUp = topUp;
    b.Jokers = s.Jokers;
    b.JokersCount = s.JokersCount;
    b.HintsCount = s.HintCount;
    b.UndoCount = s.UndoCount;
    b.Game = s.Game;
    b.Core = s.Controller;
    b.Table = s.Table;
    if (auto* table = s.Table) b.ShowJokerEffectHint = [table] { table->ShowJokerEffectHint(); };
    b.Hints = s.Hints;
    b.SaveGame = window.Hooks().SaveGame;
    if (s.Data) {
        // Both callbacks share this one provider, which lives until the last copy of either is
        // gone. The key is copied, so they stay with the save that was current at this call.
        auto store = std::make_shared<UndoClickProvider>(*s.Data);
        const std::string key = s.SaveKey;
        b.LoadUndoCanBeClicked = [store, key] { return store->GetUndoCanBeClickedForKey(key); };
        b.SaveUndoCanBeClicked = [store, key](bool value) { store->SetUndoCanBeClickedForKey(key, value); };
    }
    if (auto* visual = s.VisualHints) {
        Core::GameBase* game = s.Game;
        b.PlayVisualHint = [visual, game](const HintModel& hint) {
            // The two stock hints are drawn from the game's state, so without a game they do
            // nothing. Every other kind carries what it needs in the hint itself.
            switch (hint.HintType) {
                case HintType::OpenCard:
                    if (game) visual->PlayOpenCardHint(*game);
                    break;
                case HintType::TurnWaste:
                    if (game) visual->PlayTurnWasteHint(*game);
                    break;
                default:
                    visual->ShowOrStopHint(hint, false);
                    break;
            }
        };
    }
    if (auto localization = window.Menu().localization) {
        b.LanguageCode = [localization] { return localization->GetActual(); };
        b.LanguageChanged = &localization->OnLanguageChange();
    }
    b.IsTablet = s.IsTablet;
    const bool highScore = s.CurrentGameMode == Core::GameMode::HighScore;
    b.NoMoves = [w, highScore] {
        // The high-score branch ends here even when nobody listens to the stage; it never falls
        // back to the popup.
        if (highScore) {
            // The game screen answers the stage (a joker, or the popup once the moves have ended).
            auto& stage = GameView::HintController::NoMoreMovesStage();
            if (stage.HasSubscribers()) stage.Raise();
            return;
        }
        // The placement is set before the popup opens, so code run by the opener already finds it.
        w->Menu().SetCurrentUIPlacement(GameScreenVc::ScreenIdDefault);
        if (const auto& open = w->Hooks().OpenNoMovesPopup) {
            open(GameScreenVc::ScreenIdDefault);
            return;
        }
        w->Log("no more moves: the no-moves popup is not bound");
    };
    return b;
}

}  // namespace Harrowdeck::GameScreen
