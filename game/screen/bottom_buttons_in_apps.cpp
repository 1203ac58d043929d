/*
 * Runs a row of restart, hint, undo and joker buttons, where a booster press costs one from stock
 * or, failing that, coins. Init must come first, since it stores the window and builds the button
 * views that Subscribe fills with prices and counts. A press that can be served goes from its
 * click handler through the stock check to Buy, which either takes the coins or hands over to
 * OpenShop. Count changes come back to the views through subscriptions, not through the handlers.
 */
#include "game/screen/bottom_buttons_in_apps.h"

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/boosters/booster_count_providers.h"
#include "game/boosters/paid_action_controller.h"
#include "game/coins/coins_controller.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/model/game_base.h"
#include "game/save/services/audio_manager.h"
#include "game/screen/boosters/joker_provider.h"
#include "game/screen/find_in.h"
#include "game/screen/game_screen_input_locker.h"
#include "game/screen/game_screen_vc.h"
#include "game/screen/undo_helper.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/table/controller/game_controller.h"
#include "game/table/hints/visual_hint_controller.h"
#include "game/table/widgets/new_hint_message.h"

namespace Harrowdeck::GameScreen {

using Core::Data::SoundType;
using Scripts::Klondike::Hint::HintModel;
using Scripts::Klondike::Hint::HintType;

BottomButtonsHighScoreInApps::BottomButtonsHighScoreInApps(std::shared_ptr<Engine::GameObject> bar)
    : BottomButtonsBase(std::move(bar)), _undoHelper(std::make_unique<UndoHelper>()) {
    _joker = FindIn<Engine::UI::Button>(*_bar, InAppBarParts::Joker);
}

BottomButtonsHighScoreInApps::~BottomButtonsHighScoreInApps() {
    // Virtual dispatch in a destructor stops at the class being destroyed, so the base destructor
    // could not reach this override. The handlers that capture this are dropped here, while the
    // views still exist.
    Unsubscribe();
}

bool BottomButtonsHighScoreInApps::ShowsRestart() const {
    if (!_window) return false;
    const auto& s = _window->Services();
    return BottomButtonsHighScore::ShowRestart(s.CurrentGameMode, s.NewLoopOn);
}

void BottomButtonsHighScoreInApps::Init(GameScreenVc& window) {
    _window = &window;
    const auto& s = window.Services();
    const bool restart = ShowsRestart();
    if (_restart) _restart->GetGameObject().SetActive(restart);
    // A tablet uses 90 whether or not restart shows. On a phone the gap is 24 with restart and 56
    // without it, as one button fewer leaves more room.
    const float spacing = s.IsTablet ? SpacingTablet : restart ? SpacingWithRestartPhone : SpacingWithoutRestartPhone;
    if (auto layout = _bar->GetComponent<Engine::UI::HorizontalLayoutGroup>()) {
        layout->spacing = spacing;
        layout->SetDirty();
    }
    ArrangeButtons({_restart, _hint, _undo, _joker});
    if (_undo) _undoView = std::make_unique<BottomButtonInApps>(_undo->GetGameObject());
    if (_hint) _hintView = std::make_unique<BottomButtonInApps>(_hint->GetGameObject());
    if (_joker) _jokerView = std::make_unique<BottomButtonInApps>(_joker->GetGameObject());
}

// The pivot is centred before the position is set because the anchored position places the pivot:
// with pivot x at 0.5, x = 55 is the badge's middle whatever its width. Its y is kept, and without
// the restart button the badge is not moved at all.
void BottomButtonsHighScoreInApps::PlaceBadge(BottomButtonInApps& view) const {
    auto* badge = view.Badge();
    if (!badge || !ShowsRestart()) return;
    auto pivot = badge->Pivot();
    pivot.x = 0.5f;
    badge->SetPivot(pivot);
    auto at = badge->AnchoredPosition();
    at.x = BadgeXWithRestart;
    badge->SetAnchoredPosition(at);
}

// A repeated call does nothing, so the joker link is not added twice. Counts are read afresh on
// each real subscription, which picks up changes made while the bar was unsubscribed.
void BottomButtonsHighScoreInApps::Subscribe() {
    if (_subscribed || !_window) return;
    _subscribed = true;
    BottomButtonsBase::Subscribe();
    const auto& s = _window->Services();
    const auto prices = s.Coins ? s.Coins->BoostersPerCoinsBalanceSettings() : Coins::BoostersPerCoinsBalance{};
    _undoHelper->Subscribe(*_window, _undoView ? _undoView->TooltipAnchor() : nullptr);
    if (_undoView) {
        _undoView->SetActionCost(prices.UndoCost);
        _undoView->SetAvailableCount(s.UndoCount ? s.UndoCount->UndoCount() : 0);
        PlaceBadge(*_undoView);
        if (s.UndoCount)
            _undoCount = s.UndoCount->UndoesCountChanged().Subscribe(
                [this](std::int32_t count) { _undoView->SetAvailableCount(count); });
        _canBeClicked = _undoHelper->CanBeClickedChanged.Subscribe([this] { RefreshUndoState(); });
        // The event reports only later changes, so the present state is read once here.
        RefreshUndoState();
    }
    if (_hintView) {
        _hintView->SetActionCost(prices.HintCost);
        _hintView->SetAvailableCount(s.HintCount ? s.HintCount->HintsCount() : 0);
        PlaceBadge(*_hintView);
        if (s.HintCount)
            _hintCount = s.HintCount->HintsCountChanged().Subscribe(
                [this](std::int32_t count) { _hintView->SetAvailableCount(count); });
    }
    if (_jokerView) {
        _jokerView->SetActionCost(prices.JokerCost);
        _jokerView->SetAvailableCount(s.JokersCount ? s.JokersCount->JokersBoosterCount() : 0);
        PlaceBadge(*_jokerView);
        if (s.JokersCount)
            _jokerCount = s.JokersCount->JokersCountChanged().Subscribe(
                [this](std::int32_t count) { _jokerView->SetAvailableCount(count); });
        _jokerLink.Add(_joker, [this] { OnJokerClick(); });
        // A joker from elsewhere (the no-moves offer) may use up the game's last one.
        if (s.Jokers) _jokerCreated = s.Jokers->OnJokerCreated().Subscribe([this] { RefreshJokerState(); });
        RefreshJokerState();
    }
}

void BottomButtonsHighScoreInApps::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    BottomButtonsBase::Unsubscribe();
    _undoHelper->Unsubscribe();
    // These handlers capture this and dereference the views, so none of them may outlive the
    // views.
    for (auto* subscription : {&_undoCount, &_hintCount, &_jokerCount, &_canBeClicked, &_jokerCreated})
        subscription->Reset();
    _jokerLink.Clear();
}

void BottomButtonsHighScoreInApps::RefreshUndoState() {
    if (!_undoView) return;
    if (_undoHelper->IsUndoAvailable())
        _undoView->SetActiveState();
    else
        _undoView->SetDisabledState();
}

void BottomButtonsHighScoreInApps::RefreshJokerState() {
    if (!_jokerView) return;
    auto* jokers = _window ? _window->Services().Jokers : nullptr;
    if (jokers && jokers->CanSpawnJoker())
        _jokerView->SetActiveState();
    else
        _jokerView->SetDisabledState();
}

// True means the coins are taken and the caller must now deliver the booster. Without a coin
// service the first test fails and the shop path is taken, so the callers' fallback cost of 0
// never gives a booster away free.
bool BottomButtonsHighScoreInApps::Buy(int cost, const char* action) {
    const auto& s = _window->Services();
    if (s.Coins && Boosters::PaidActionController::TryConsume(*s.Coins, _window->Menu().analytics.get(), cost, action))
        return true;
    OpenShop();
    return false;
}

void BottomButtonsHighScoreInApps::OpenShop() {
    const auto& hooks = _window->Hooks();
    if (!hooks.OpenCoinShop) {
        _window->Log("coin shop: opening the shop is not bound");
        return;
    }
    // The lock is taken after the hook check, because here only the callback handed to the hook
    // releases it. That callback captures nothing, so it does not depend on this bar still
    // existing when it is called.
    GameScreenInputLocker::SetGameScreenInputLock(true);
    hooks.OpenCoinShop(GameScreenVc::ScreenIdDefault, [] { GameScreenInputLocker::SetGameScreenInputLock(false); });
    if (auto* analytics = _window->Menu().analytics.get())
        analytics->SendScreenDisplay(ShopScreenId, std::string(GameScreenVc::ScreenIdDefault));
}

void BottomButtonsHighScoreInApps::OnHintClick() {
    _window->SendScreenActionEvent("hint");
    _window->PlaySound(SoundType::ButtonClick);
    // The hint is looked up before the stock is touched: with no moves left the press goes
    // straight to the ending and costs neither a hint nor coins.
    const HintModel hint = GetHint();
    if (hint.HintType == HintType::NoMoves) {
        ShowHint(hint);
        return;
    }
    const auto& s = _window->Services();
    const int cost = s.Coins ? s.Coins->BoostersPerCoinsBalanceSettings().HintCost : 0;
    if (!s.HintCount || s.HintCount->HintsCount() < 1) {
        if (!Buy(cost, Boosters::PaidActionController::HintAction)) return;
        // Bought for this press: it is used at once, the stock stays as it was.
        if (auto* analytics = _window->Menu().analytics.get())
            analytics->SendHintAdd("hint", 1, Events::GotHintReason::coins, true);
    } else {
        (void)s.HintCount->UseHint();
    }
    if (auto* caption = _window->HintMessage()) caption->SetMessage("");
    if (s.VisualHints) s.VisualHints->Stop();
    _window->SendHintUse("hint", true);
    ShowHint(hint);
}

void BottomButtonsHighScoreInApps::OnUndoClick() {
    _window->SendScreenActionEvent("undo");
    const auto& s = _window->Services();
    if (s.Game && (!s.Game->Moves.empty() || s.Game->Stats.JokersCount > 0)) _window->PlaySound(SoundType::ButtonClick);
    // This comes before the stock and coin checks, so a player with no undos left sees the
    // tooltip, not the shop, when undo is unavailable.
    if (!_undoHelper->IsUndoAvailable()) {
        _undoHelper->ShowTooltip();
        return;
    }
    // Nothing is charged for a press the table cannot serve now (cards still moving).
    auto* table = s.Table;
    if (!table || table->CardsMover().IsMoving || table->CardsMover().IsAnimating) return;
    // Traced from 0 undos: the purchase raises the stock to 1, a successful undo brings it back to
    // 0, and a refused one leaves 1, so the next press needs no coins.
    if (!s.UndoCount || s.UndoCount->UndoCount() < 1) {
        const int cost = s.Coins ? s.Coins->BoostersPerCoinsBalanceSettings().UndoCost : 0;
        if (!Buy(cost, Boosters::PaidActionController::UndoAction)) return;
        // The bought undo joins the stock and is spent only by an undo that succeeds.
        if (s.UndoCount) s.UndoCount->SetUndoCount(s.UndoCount->UndoCount() + 1);
        if (auto* analytics = _window->Menu().analytics.get())
            analytics->SendHintAdd("undo", 1, Events::GotHintReason::coins, true);
    }
    if (s.VisualHints) s.VisualHints->Stop();
    if (table->Undo()) {
        _window->SendHintUse("undo", true);
        if (s.UndoCount) (void)s.UndoCount->UseUndo();
    } else {
        ExplainFailedUndo();
    }
    _undoHelper->SetIsUndoAvailable(false);
}

void BottomButtonsHighScoreInApps::OnJokerClick() {
    _window->SendScreenActionEvent("joker");
    _window->PlaySound(SoundType::ButtonClick);
    const auto& s = _window->Services();
    // Checked before paying, so no coins go on a joker the game cannot take.
    if (!s.Jokers || !s.Jokers->CanSpawnJoker()) return;
    if (!s.JokersCount || s.JokersCount->JokersBoosterCount() < 1) {
        const int cost = s.Coins ? s.Coins->BoostersPerCoinsBalanceSettings().JokerCost : 0;
        if (!Buy(cost, Boosters::PaidActionController::JokerAction)) return;
        // The bought joker joins the stock and is spent only when a joker reaches the table.
        if (s.JokersCount) s.JokersCount->SetJokersBoosterCount(s.JokersCount->JokersBoosterCount() + 1);
        if (auto* analytics = _window->Menu().analytics.get())
            analytics->SendHintAdd("joker", 1, Events::GotHintReason::coins, true);
    }
    // Success is learnt from the event: the flag is set only if a joker is announced during the
    // call below. The handler holds a reference to this local, so the subscription must end before
    // the function returns. When no joker comes, a bought one stays in stock.
    bool created = false;
    auto watch = s.Jokers->OnJokerCreated().Subscribe([&created] { created = true; });
    s.Jokers->CreateBoosterJoker();
    watch.Reset();
    if (created && s.JokersCount) s.JokersCount->UseJokerBooster();
    RefreshJokerState();
}

}  // namespace Harrowdeck::GameScreen
