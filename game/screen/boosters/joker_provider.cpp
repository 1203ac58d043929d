/*
 * Puts a joker into the rules model first and shows it on the table afterwards, so counting,
 * analytics and saving never wait for an animation. Two ways of showing it follow: a move out of
 * the waste after a delay, and a flight from the screen edge with a flip to the face. The offer
 * for a rewarded video ties creation and showing to separate steps of the ad flow. Two locks run
 * through the code: a card-play lock held as an object, and the screen's touch lock switched on
 * and off. The derived providers change the limit, the conditions or the offer, and the facade
 * picks one of them at construction.
 */
#include "game/screen/boosters/joker_provider.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_tweens.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/model/card.h"
#include "game/rules/model/game_base.h"
#include "game/rules/model/input_locker.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/screen/boosters/game_screen_hooks.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"
#include "game/table/controller/game_controller.h"

namespace Harrowdeck::Boosters {
namespace {

using Quillfern::Ads::RewardedState;

GameView::ColumnView* WasteView(GameView::CardTableView& table) {
    for (const auto& column : table.Columns()) {
        if (column->Column().ColumnType() == Core::ColumnType::Waste) return column.get();
    }
    return nullptr;
}

}  // namespace

// A pending delayed show is dropped and its card-play lock given back here, because
// CreateJokerView, which normally unlocks, will not run any more.
JokerProviderBase::~JokerProviderBase() {
    _delayed.Kill();
    if (_inputLock) _inputLock->Unlock();
}

// The limit is exclusive: with a maximum of 2, counts 0 and 1 pass and 2 refuses. The base maximum
// of 0 refuses every joker.
bool JokerProviderBase::CanSpawnJoker() const {
    return _s.Game && _s.Game->Stats.JokersCount < MaxJokers();
}

void JokerProviderBase::Play(const char* sound) const {
    if (_s.PlaySound) _s.PlaySound(sound);
}

// The screen is asked for on each call and not stored, as it may be absent at one moment and
// present at another; without one the call does nothing.
void JokerProviderBase::SetScreenLock(bool locked) {
    if (IGameScreenHooks* screen = _s.GameScreen ? _s.GameScreen() : nullptr) screen->SetGameScreenInputLock(locked);
}

Core::Joker* JokerProviderBase::CreateJokerAndSaveGame() {
    if (!_s.Core || !_s.Game) return nullptr;
    // A card still being dragged is let go before the model changes under it.
    if (_s.Table) _s.Table->DropDragMove();
    Core::Joker* joker = _s.Core->CreateJoker();
    // Counters, analytics and the save follow only a joker that exists.
    if (!joker) return nullptr;
    if (_s.Analytics) _s.Analytics->SendHintUse("joker", 1);
    // The count goes up before any caller raises OnJokerCreated, so listeners that ask
    // CanSpawnJoker get the answer for the next joker.
    ++_s.Game->Stats.JokersCount;
    if (_s.Hints) (void)_s.Hints->GetHint();
    if (_s.SaveGame) _s.SaveGame();
    return joker;
}

void JokerProviderBase::CreateJokerWithDefaultDelay() {
    CreateJokerWithDelay(DefaultDelay);
}

void JokerProviderBase::CreateJokerWithDelay(float delay) {
    // A lock left from an earlier call whose delay still runs is released before the member is
    // overwritten.
    if (_inputLock) _inputLock->Unlock();
    _inputLock = _s.Locker ? _s.Locker->LockInput(true) : nullptr;
    // The creating call is virtual, so a high-score run is marked on this path too.
    CreateJokerViewWithDelay(delay, CreateJokerAndSaveGame());
}

void JokerProviderBase::CreateJokerViewWithDelay(float delay, Core::Joker* joker) {
    // Without a joker no delayed call will come to unlock, so the lock is given back right here.
    if (!joker) {
        if (_inputLock) _inputLock->Unlock();
        _inputLock.reset();
        return;
    }
    // Listeners hear of the joker now, at the start of the delay, while its card has no view yet.
    _onJokerCreated.Raise();
    _delayed = Engine::Anim::DelayedCall(delay, _lifetime.Guard([this, joker] { CreateJokerView(joker); }));
}

void JokerProviderBase::CreateJokerView(Core::Joker* joker) {
    // Unlocking comes before the table check, so input returns even in a scene without views.
    if (_inputLock) _inputLock->Unlock();
    _inputLock.reset();
    if (!_s.Table) return;
    auto& table = _s.Table->Table();
    auto& view = table.AddCardView(*joker);
    GameView::ColumnView* target = table.ColumnViewOf(joker->ParentId());
    if (GameView::ColumnView* waste = WasteView(table)) {
        // The card starts on the waste, and the mover below takes it from there to its place in
        // the column.
        view.SetPosition(waste->Position());
        if (_s.TutorialPointer && target) _s.TutorialPointer(joker->ParentId(), _s.Animation.MoveDuration);
    }
    view.SetSortingLayer(GameView::CardView::SelectionSortingLayer);
    Play("Cards");
    const Core::ColumnType type = target ? target->Column().ColumnType() : Core::ColumnType::Tableau;
    _s.Table->CardsMover().SetCardPosition(Core::MoveType::Move, type, view, false, false, false, 0, 1, false, false);
    if (_s.SaveGame) _s.SaveGame();
    // Ends the touch lock that the rewarded flow took when the video was completed.
    SetScreenLock(false);
}

// The limit is not checked here; the caller asks CanSpawnJoker first.
void JokerProviderBase::CreateBoosterJoker() {
    CreateBoosterJokerView(CreateJokerAndSaveGame());
}

void JokerProviderBase::CreateBoosterJokerView(Core::Joker* joker) {
    if (!joker) return;
    SetScreenLock(true);
    _onJokerCreated.Raise();
    if (!_s.Table) {
        SetScreenLock(false);
        return;
    }
    auto& table = _s.Table->Table();
    auto& view = table.AddCardView(*joker);
    GameView::ColumnView* target = table.ColumnViewOf(joker->ParentId());
    const bool left = _s.LeftHand && _s.LeftHand();
    Core::Vector3 start = view.Position();
    // Only x comes from the camera: the viewport spans 0 to 1, so the start lies at 1.07 for a
    // right-handed player and at -0.07 for a left-handed one, just out of sight.
    if (_s.Camera) {
        const Engine::Vector3 edge = _s.Camera->ViewportToWorldPoint(left ? Engine::Vector3{0 - OutOffset, 0, 0}
                                                                          : Engine::Vector3{1 + OutOffset, 1, 1});
        start.x = edge.x;
    }
    // Height and depth come from the waste, so the card enters level with it.
    if (GameView::ColumnView* waste = WasteView(table)) {
        start.y = waste->Position().y;
        start.z = waste->Position().z;
    }
    view.SetPosition(start);
    view.SetSortingLayer(GameView::CardView::SelectionSortingLayer);
    if (target) target->SetCardSortingOrder(view);
    view.ShowSide(false);
    // With no view for the column the end equals the start: the card stays in place but still
    // flips.
    const Core::Vector3 end = target ? target->GetCardPosition(*joker) : start;
    const auto& a = _s.Animation;
    const auto curve = _s.MoveAnimationEnabled && _s.MoveAnimationEnabled() ? a.CardMoveCustom : a.CardMoveLinear;
    auto& transform = view.Object().GetTransform();
    const Engine::Vector3 scale = transform.LocalScale();
    namespace Tweens = Engine::UI::Tweens;
    auto seq = Engine::Anim::Sequence::Create();
    // The callbacks below keep a plain pointer to the view and a reference to its transform, so
    // the sequence is tied to the card's object.
    seq.SetLink(view.Object());
    seq.Insert(0, Tweens::Move(transform, {end.x, end.y, end.z}, a.MoveDuration).SetEase(curve));
    GameView::CardView* flying = &view;
    auto unlock = _lifetime.Guard([this] { SetScreenLock(false); });
    // First half of the flip. At x scale 0 the card has no width, so the change of side is not
    // seen. The touch lock ends at this moment, not at the end of the sequence.
    seq.Insert(a.ScaleDelay, Engine::Anim::Float(scale.x, 0, a.ScaleDuration,
                                                 [&transform, scale](float x) {
                                                     transform.SetLocalScale({x, scale.y, scale.z});
                                                 })
                                 .SetEase(curve)
                                 .OnComplete([flying, unlock = std::move(unlock)]() mutable {
                                     flying->UpdateSide();
                                     unlock();
                                 }));
    // The second half starts exactly when the first ends: with a delay of 0.2 and a duration of
    // 0.1, the card narrows from 0.2 to 0.3 and widens from 0.3 to 0.4.
    seq.Insert(a.ScaleDelay + a.ScaleDuration,
               Engine::Anim::Float(0, scale.x, a.ScaleDuration, [&transform, scale](float x) {
                   transform.SetLocalScale({x, scale.y, scale.z});
               }).SetEase(curve));
    // The card stays on the selection layer, above the others, until both move and flip are over.
    seq.OnComplete([flying, target] {
        flying->SetSortingLayer(GameView::CardView::SortingLayer);
        if (target) target->SetCardSortingOrder(*flying);
    });
    _flight = seq;
}

void JokerProviderBase::SuggestJoker(std::function<void()> onComplete) {
    if (_s.Core) _s.Core->Pause();
    auto lock = _s.Locker ? _s.Locker->LockInput(true) : nullptr;
    if (_s.Analytics) _s.Analytics->SendAlertDisplay("no_more_moves", "game_screen");
    Play("OutOfMoves");
    if (_s.Game) ++_s.Game->Stats.NoMoreMovesShowCount;
    if (_s.SaveGame) _s.SaveGame();
    // With no video to offer, the pause and the lock are undone at once and the caller still gets
    // its completion.
    if (!_s.Rewarded) {
        if (lock) lock->Unlock();
        if (_s.Core) _s.Core->UnPause();
        if (onComplete) onComplete();
        return;
    }
    const std::string key =
        _s.Game && _s.Game->GameMode == Core::GameMode::Bramble ? "bramble_game_joker_popup" : "game_joker_popup";
    // Shared between calls of the callback: the joker is made in one state and shown in a later
    // one.
    auto held = std::make_shared<Core::Joker*>(nullptr);
    // A provider gone before the flow ends only gives the input back.
    _s.Rewarded->GetReward(key, [this, alive = _lifetime.Handle(), lock, held, onComplete = std::move(onComplete)](
                                    RewardedState state, std::int32_t, auto, auto) {
        if (alive.expired()) {
            if ((state == RewardedState::FinallyDone || state == RewardedState::Error) && lock) lock->Unlock();
            return;
        }
        switch (state) {
            case RewardedState::PopupShown:
                if (_s.SetCurrentScreenId) _s.SetCurrentScreenId("no_more_moves");
                if (_s.HideBanner) _s.HideBanner();
                break;
            case RewardedState::ShownAd:
                if (_s.HideBanner) _s.HideBanner();
                break;
            case RewardedState::CompletedAd:
                if (_s.Analytics) _s.Analytics->SendHintAdd("joker", 1, Events::GotHintReason::ad, false);
                // Covers the time from the grant to the card's appearance; the card-play lock is
                // already released at the end of the flow, before the delay.
                SetScreenLock(true);
                *held = CreateJokerAndSaveGame();
                break;
            case RewardedState::FinallyDone:
            case RewardedState::Error:
                if (lock) lock->Unlock();
                if (_s.Core) _s.Core->UnPause();
                if (_s.ShowBottomBanner) _s.ShowBottomBanner();
                if (onComplete) onComplete();
                // A joker granted earlier is shown even when the flow then ends in an error, since
                // the model and the save already hold it.
                if (*held) {
                    CreateJokerViewWithDelay(DefaultDelay, *held);
                } else {
                    SetScreenLock(false);
                }
                break;
            default:
                break;
        }
    });
}

// The run's flag is checked besides the count, because the count belongs to one game and the flag
// to the whole run.
bool HighscoreJokerProvider::CanSpawnJoker() const {
    if (!JokerProviderBase::CanSpawnJoker()) return false;
    if (!_s.Game || _s.Game->GameMode != Core::GameMode::HighScore) return false;
    return !(_s.HighScoreJokerUsed && _s.HighScoreJokerUsed());
}

Core::Joker* HighscoreJokerProvider::CreateJokerAndSaveGame() {
    Core::Joker* joker = JokerProviderBase::CreateJokerAndSaveGame();
    // The run's flag is set only for a joker that exists.
    if (joker && _s.MarkHighScoreJokerUsed) _s.MarkHighScoreJokerUsed();
    return joker;
}

void CoinsJokerProvider::SuggestJoker(std::function<void()> /*onComplete*/) {
    JokerNoMovesSettings settings;
    settings.Placement = "game_screen";
    // The popup first creates the joker through OnCreateJoker and then passes it to one of these
    // two: out of the waste after a delay, or in from the edge.
    settings.OnUseJokerAction = [this](float delay, Core::Joker* joker) { CreateJokerViewWithDelay(delay, joker); };
    settings.OnAddJokerAction = [this](Core::Joker* joker) { CreateBoosterJokerView(joker); };
    settings.DelayUseJoker = DefaultDelay;
    settings.OnCreateJoker = [this] { return CreateJokerAndSaveGame(); };
    Play("OutOfMoves");
    if (_s.Analytics) _s.Analytics->SendAlertDisplay("no_more_moves", "game_screen");
    if (_s.OpenJokerNoMoves) _s.OpenJokerNoMoves(std::move(settings));
}

// Coins win over the mode, so a high-score game with coins gets the limit of 50 and no run flag.
// The mode is read once, here, and must be set before.
JokerProvider::JokerProvider(JokerProviderServices services, bool coinsEnabled) {
    if (coinsEnabled) {
        _impl = std::make_unique<CoinsJokerProvider>(std::move(services));
    } else if (services.Game && services.Game->GameMode == Core::GameMode::HighScore) {
        _impl = std::make_unique<HighscoreJokerProvider>(std::move(services));
    } else {
        _impl = std::make_unique<DefaultJokerProvider>(std::move(services));
    }
}

}  // namespace Harrowdeck::Boosters
