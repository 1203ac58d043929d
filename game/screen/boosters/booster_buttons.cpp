/*
 * Turns the player's stock of hints, jokers and undoes, together with the state of the game, into
 * a button state and a counter label, and acts on clicks. Init stores the services first, because
 * the callbacks read them later through the button, then subscribes to change events and draws
 * once without animation. Later count and game events go through Refresh, which picks the state;
 * OnClick branches on that state to spend a booster, start a rewarded top-up or explain why the
 * button is off. The undo button also keeps a saved flag that can hold it off. OnDestroyed drops
 * the subscriptions, whose callbacks capture the button.
 */
#include "game/screen/boosters/booster_buttons.h"

#include "engine/ui/text.h"
#include "game/boosters/booster_count_providers.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/model/game_base.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/screen/boosters/booster_top_up.h"
#include "game/screen/boosters/game_screen_hooks.h"
#include "game/screen/boosters/joker_provider.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/table/controller/game_controller.h"

namespace Harrowdeck::Boosters::UI {
namespace {

using Scripts::Klondike::Hint::HintModel;
using Scripts::Klondike::Hint::HintType;

// Fills numbered placeholders: "{0}/{1}" with the arguments "1" and "3" becomes "1/3". A
// placeholder may occur several times or not at all, and one without an argument stays in the
// text.
std::string Format(std::string text, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so an argument that itself contains its
        // mark cannot loop forever.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size())) {
            text.replace(at, mark.size(), args[i]);
        }
    }
    return text;
}

std::string PlusLabel(std::int32_t amount) {
    return "+" + std::to_string(amount);
}

// Folds "no callback set" and "the callback answered null" into one null, so callers need a single
// check. It is asked anew at each use, as the screen can change during the button's life.
IGameScreenHooks* Screen(const BoosterButtonServices& s) {
    return s.GameScreen ? s.GameScreen() : nullptr;
}

void Sound(const BoosterButtonServices& s, const char* name) {
    if (s.PlaySound) s.PlaySound(name);
}

// The returned callback holds the bare analytics pointer, not the button; with null analytics it
// does nothing.
std::function<void(const std::string&)> ScreenAction(Events::EventManagerHarrowdeck* analytics) {
    return [analytics](const std::string& action) {
        if (analytics) analytics->SendScreenAction("game_screen", action);
    };
}

}  // namespace

// --- hint ---------------------------------------------------------------------------

void HintButton::Init(BoosterButtonServices services) {
    _s = std::move(services);
    InitBase(
        _s.Animation, [this] { Sound(_s, "ButtonClick"); }, ScreenAction(_s.Analytics));
    // Must be set before the first Refresh below, which shows this label when the count is 0. It
    // is read once, so a reward that changes later does not alter the label of this button.
    _topUpLabel = PlusLabel(_s.TopUp ? _s.TopUp->HintsReward() : HintCountProvider::DefaultRewardedValue);
    if (_s.HintsCount) {
        _countSubscription = _s.HintsCount->HintsCountChanged().Subscribe([this](std::int32_t c) { SetHintsCount(c); });
        SetInitialHintsCount(_s.HintsCount->HintsCount());
    }
    ApplyTitleRule();
    if (_s.LanguageChanged) _languageSubscription = _s.LanguageChanged->Subscribe([this] { ApplyTitleRule(); });
}

// Reads the current settings, changes only the sizing and writes them back, so the title's other
// settings survive. It runs again on a language change, which is why autoSize is written in both
// cases: going from Italian to another language must switch the fitting off.
void HintButton::ApplyTitleRule() {
    if (!Title) return;
    auto settings = Title->Settings();
    const bool fitted = !_s.IsTablet && _s.LanguageCode && _s.LanguageCode() == "it";
    settings.autoSize = fitted;
    // When fitted, the size is an upper bound and the text may shrink below it; otherwise it is
    // the exact size.
    if (fitted) {
        settings.maxSize = TitleFontSize;
    } else {
        settings.fontSize = TitleFontSize;
    }
    Title->SetSettings(settings);
}

void HintButton::OnDestroyed() {
    _countSubscription.Reset();
    _languageSubscription.Reset();
}

void HintButton::SetHintsCount(std::int32_t count) {
    Refresh(count, true);
}
void HintButton::SetInitialHintsCount(std::int32_t count) {
    Refresh(count, false);
}

// A count of 2 gives Active with "2"; 0 gives ActiveAd with the top-up label, such as "+3". This
// button has no disabled state: a board without moves is handled on the click instead.
void HintButton::Refresh(std::int32_t count, bool animate) {
    SetState(count >= 1 ? BoosterButtonState::Active : BoosterButtonState::ActiveAd, animate);
    SetCounterText(count >= 1 ? std::to_string(count) : _topUpLabel);
}

// Asks for the hint before looking at the state, so a board without moves neither spends a hint
// nor starts a video. The click sound is played per branch here, because a hint that is shown ends
// with the "Hint" sound instead.
void HintButton::OnClick() {
    SendClick();
    if (!_s.Hints) return;
    const HintModel hint = _s.Hints->GetHint();
    if (hint.HintType == HintType::NoMoves) {
        Sound(_s, "ButtonClick");
        // A joker that can still be placed is suggested first; only without one does ShowHint go
        // on to the no-moves handling.
        if (_s.Jokers && _s.Jokers->CanSpawnJoker()) {
            _s.Jokers->SuggestJoker(nullptr);
            return;
        }
        ShowHint(hint);
        return;
    }
    switch (State()) {
        case BoosterButtonState::Active:
            if (_s.HintsCount) (void)_s.HintsCount->UseHint();
            // The previous hint is cleared before ShowHint puts up the new one; the other way
            // round the new one would be stopped.
            if (auto* screen = Screen(_s)) screen->StopHint();
            if (_s.Analytics) _s.Analytics->SendHintUse("hint", 1);
            ShowHint(hint);
            break;
        case BoosterButtonState::ActiveAd:
            // The flag keeps a second click from starting another flow while one is running.
            if (_topUpRunning || !_s.TopUp) break;
            // Set before the call, because GetMoreHints may run the completion at once (without a
            // game screen it does). Set afterwards, the flag would stay true and block later
            // top-ups.
            _topUpRunning = true;
            Sound(_s, "ButtonClick");
            _s.TopUp->GetMoreHints(_lifetime.Guard([this] { _topUpRunning = false; }));
            break;
        default:
            break;
    }
}

void HintButton::ShowHint(const HintModel& hint) {
    // Leaves before the common tail, so a no-moves result applies no hint points, is not counted
    // as a used hint and triggers no save from here. Analytics gets 0 where a spent hint sends 1.
    if (hint.HintType == HintType::NoMoves) {
        if (_s.Analytics) _s.Analytics->SendHintUse("hint", 0);
        if (_s.NoMoves) _s.NoMoves();
        return;
    }
    IGameScreenHooks* screen = Screen(_s);
    // Stays null for ordinary card moves, which get the "move x of y" message instead of a fixed
    // caption.
    const char* caption = nullptr;
    // The stock's hints show no card flight, only a short shake of the stock: their caption comes at once.
    const bool stockHint = hint.HintType == HintType::OpenCard || hint.HintType == HintType::TurnWaste;
    switch (hint.HintType) {
        case HintType::OpenCard:
            caption = "hint_open_new_card";
            break;
        case HintType::TurnWaste:
            caption = "hint_flip_stock";
            break;
        case HintType::PutFreeCardOnJoker:
            caption = "hint_put_free_card_on_joker";
            break;
        case HintType::EmptyColumn:
            caption = "hint_empty_columns";
            break;
        default:
            break;
    }
    if (caption) {
        if (screen && stockHint) {
            screen->ShowHintAtOnce(caption);
        } else if (screen) {
            screen->ShowHint(caption);
        }
    } else if (screen) {
        // The message starts at the first move: with three moves in the model the arguments are
        // "1" and "3". Without a text service the key itself is shown; it has no placeholders, so
        // Format leaves it as it is.
        const std::string text = _s.Text ? _s.Text("hint_move_x_of_y") : "hint_move_x_of_y";
        screen->ShowHintMessage(Format(text, {"1", std::to_string(hint.Hints.size())}), false);
    }
    // The joker hint has its own pointer in place of the visual hint, and an empty-column hint is
    // a caption only.
    if (hint.HintType == HintType::PutFreeCardOnJoker) {
        if (_s.ShowJokerEffectHint) _s.ShowJokerEffectHint();
    } else if (hint.HintType != HintType::EmptyColumn && _s.PlayVisualHint) {
        _s.PlayVisualHint(hint);
    }
    if (_s.Core) (void)_s.Core->ApplyHintPoints();
    Sound(_s, "Hint");
    // Counted before SaveGame, so that a save made here already includes this hint.
    if (_s.Game) ++_s.Game->Stats.UsedHintsCount;
    if (_s.SaveGame) _s.SaveGame();
}

// --- joker --------------------------------------------------------------------------

void JokerButton::Init(BoosterButtonServices services) {
    _s = std::move(services);
    InitBase(
        _s.Animation, [this] { Sound(_s, "ButtonClick"); }, ScreenAction(_s.Analytics));
    if (_s.Jokers) {
        // A new joker can change whether another one may be spawned without the count changing, so
        // the count is read again just to choose the state anew.
        _createdSubscription = _s.Jokers->OnJokerCreated().Subscribe([this] {
            if (_s.JokersCount) SetJokerCount(_s.JokersCount->JokersBoosterCount());
        });
    }
    if (_s.JokersCount) {
        _countSubscription =
            _s.JokersCount->JokersCountChanged().Subscribe([this](std::int32_t c) { SetJokerCount(c); });
        SetJokerCountInitial(_s.JokersCount->JokersBoosterCount());
    }
}

void JokerButton::OnDestroyed() {
    // Before Init there are no subscriptions to drop.
    if (!Initialized()) return;
    _createdSubscription.Reset();
    _countSubscription.Reset();
}

void JokerButton::SetJokerCount(std::int32_t count) {
    Refresh(count, true);
}
void JokerButton::SetJokerCountInitial(std::int32_t count) {
    Refresh(count, false);
}

// Two independent questions give four states: the count chooses between the plain and the Ad pair,
// canSpawn between active and disabled. With 2 jokers and no room to spawn, the button is Disabled
// but still shows "2"; with none and room, it is ActiveAd and shows the reward.
void JokerButton::Refresh(std::int32_t count, bool animate) {
    const bool canSpawn = _s.Jokers && _s.Jokers->CanSpawnJoker();
    BoosterButtonState state;
    if (count >= 1) {
        state = canSpawn ? BoosterButtonState::Active : BoosterButtonState::Disabled;
    } else {
        state = canSpawn ? BoosterButtonState::ActiveAd : BoosterButtonState::DisabledAd;
    }
    SetState(state, animate);
    SetCounterText(count >= 1 ? std::to_string(count) : PlusLabel(JokersCountProvider::DefaultRewardedValue));
}

void JokerButton::OnClick() {
    BoosterButton::OnClick();
    switch (State()) {
        case BoosterButtonState::Active:
            if (_s.Jokers) _s.Jokers->CreateBoosterJoker();
            if (_s.JokersCount) _s.JokersCount->UseJokerBooster();
            break;
        case BoosterButtonState::ActiveAd:
            if (_s.TopUp) _s.TopUp->GetMoreJokers();
            break;
        case BoosterButtonState::Disabled:
        case BoosterButtonState::DisabledAd:
            // Both disabled states get the same explanation, whatever the count; a running hint is
            // stopped first so that the two do not overlap.
            if (auto* screen = Screen(_s)) {
                screen->StopHint();
                screen->ShowTooltip(InactiveTooltip, TooltipAnchor, TooltipShowTime);
            }
            break;
        default:
            break;
    }
}

// --- undo ---------------------------------------------------------------------------

void UndoButton::Init(BoosterButtonServices services) {
    _s = std::move(services);
    InitBase(
        _s.Animation, [this] { Sound(_s, "ButtonClick"); }, ScreenAction(_s.Analytics));
    _topUpLabel = PlusLabel(_s.TopUp ? _s.TopUp->UndoReward() : UndoCountProvider::DefaultRewardedCount);
    // Loaded before the first Refresh, which uses the flag without recomputing it. With no loader
    // the flag counts as true.
    _undoCanBeClicked = _s.LoadUndoCanBeClicked ? _s.LoadUndoCanBeClicked() : true;
    if (_s.UndoCount) {
        // The reported count is dropped on purpose: Refresh reads the provider itself, so the 0
        // passed here never reaches the label.
        _countSubscription = _s.UndoCount->UndoesCountChanged().Subscribe([this](std::int32_t) { SetUndoCount(0); });
    }
    Refresh(false);
    if (_s.Jokers) _createdSubscription = _s.Jokers->OnJokerCreated().Subscribe([this] { Refresh(true); });
}

// May be called repeatedly: a subscription already held is kept, so one finished move does not
// refresh twice. It needs Init first, since before that there is no table and the call does
// nothing.
void UndoButton::SubscribeMoves() {
    if (!_s.Table || _movesSubscription) return;
    _movesSubscription = _s.Table->CardsMover().MoveFinished.Subscribe([this] { Refresh(true); });
}

void UndoButton::UnsubscribeMoves() {
    _movesSubscription.Reset();
}

void UndoButton::OnDestroyed() {
    _countSubscription.Reset();
    _createdSubscription.Reset();
    UnsubscribeMoves();
}

void UndoButton::SetUndoCount(std::int32_t) {
    Refresh(true);
}
void UndoButton::SetInitialUndoCount(std::int32_t) {
    Refresh(false);
}

void UndoButton::OnAcesBoosterComplete() {
    Refresh(true);
}

void UndoButton::StopHint() {
    if (auto* screen = Screen(_s)) screen->StopHint();
}

void UndoButton::SetUndoCanBeClicked(bool value) {
    // Refresh runs after each finished move while subscribed; leaving on an equal value limits
    // saving to real changes.
    if (value == _undoCanBeClicked) return;
    _undoCanBeClicked = value;
    if (_s.SaveUndoCanBeClicked) _s.SaveUndoCanBeClicked(value);
}

// The undo is off when there is no game, no move to take back, a last move that cannot be undone,
// or a cleared flag. The count only selects the plain or the Ad variant: with 2 undoes and FacesUp
// as the last move the result is Disabled, with 0 undoes DisabledAd.
BoosterButtonState UndoButton::GetState(std::int32_t count) const {
    bool blocked = !_s.Game || _s.Game->Moves.empty();
    // Moves.back() needs a non-empty list, which the check above has established.
    if (!blocked) {
        const auto last = _s.Game->Moves.back().MoveType();
        blocked = last == Core::MoveType::AcesBooster || last == Core::MoveType::FacesUp;
    }
    const bool off = blocked || !_undoCanBeClicked;
    if (count >= 1) return off ? BoosterButtonState::Disabled : BoosterButtonState::Active;
    return off ? BoosterButtonState::DisabledAd : BoosterButtonState::ActiveAd;
}

void UndoButton::Refresh(bool animate) {
    // Here animate also means "something changed in play": the flag is then recomputed from the
    // move list and saved. The first, unanimated draw leaves the loaded flag alone, so a saved
    // false keeps the button off even if the game has moves.
    if (animate) SetUndoCanBeClicked(_s.Game && !_s.Game->Moves.empty());
    // Read after the flag is updated, as GetState combines both. Without a provider the count is 0
    // and the button offers a top-up.
    const std::int32_t count = _s.UndoCount ? _s.UndoCount->UndoCount() : 0;
    SetState(GetState(count), animate);
    SetCounterText(count >= 1 ? std::to_string(count) : _topUpLabel);
}

void UndoButton::Caption(const std::string& key) {
    StopHint();
    if (auto* screen = Screen(_s)) screen->ShowHint(key);
}

void UndoButton::OnClick() {
    BoosterButton::OnClick();
    switch (State()) {
        case BoosterButtonState::Active:
            StopHint();
            // A refused undo (cards still moving) spends nothing.
            if (_s.Table && _s.Table->Undo()) {
                if (_s.UndoCount) (void)_s.UndoCount->UseUndo();
                if (_s.Analytics) _s.Analytics->SendHintUse("undo", 1);
            }
            break;
        case BoosterButtonState::ActiveAd:
            if (_s.TopUp) _s.TopUp->GetMoreUndoes();
            break;
        case BoosterButtonState::Disabled:
        case BoosterButtonState::DisabledAd:
            // The reason is worked out from the game, not from the state, which does not tell the
            // cases apart. Two move types have their own captions; any other last move gets the
            // general tooltip, for example when the loaded flag was false. With no moves, the
            // joker caption appears only if the game has counted a joker; otherwise the click
            // explains nothing.
            if (_s.Game && !_s.Game->Moves.empty()) {
                const auto last = _s.Game->Moves.back().MoveType();
                if (last == Core::MoveType::FacesUp) {
                    Caption("game_screen_booster_face_up_undo_tooltip");
                } else if (last == Core::MoveType::AcesBooster) {
                    Caption("game_screen_booster_aces_undo_tooltip");
                } else if (auto* screen = Screen(_s)) {
                    screen->ShowTooltip("undo_description", TooltipAnchor, TooltipShowTime);
                }
            } else if (_s.Game && _s.Game->Stats.JokersCount >= 1) {
                Caption("hint_cant_undo_moves_before_joker");
            }
            break;
        default:
            break;
    }
}

}  // namespace Harrowdeck::Boosters::UI
