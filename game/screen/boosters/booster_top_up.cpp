/*
 * Runs the rewarded flow behind the three top-ups. Each public call passes Run a key, an analytics
 * type and a credit function; hints and undoes go through RunCounted, which adds the remotely
 * configured amount. Run pauses the clock, locks input and hides the controls before it starts the
 * flow, then reacts to the states the flow reports. Crediting happens in one state and restoring
 * in the two final ones, so an unwatched video restores everything without adding to a count. The
 * callback holds a lifetime handle, because the flow may end after this object is gone.
 */
#include "game/screen/boosters/booster_top_up.h"

#include "game/boosters/booster_count_providers.h"
#include "game/rules/model/input_locker.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/screen/boosters/game_screen_hooks.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/config_wrapper.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"

namespace Harrowdeck::Boosters {
namespace {

using Quillfern::Ads::RewardedState;

// Returns def without a config; otherwise GetValue gets the rule that only values above 0 are
// valid, along with the error text for a rejected one. A remote "0" therefore yields def, and "5"
// yields 5.
std::int32_t RemoteReward(Session::ConfigWrapper* config, const char* key, std::int32_t def, const char* error) {
    if (!config) return def;
    return config->GetValue(
        key, def, [](std::int32_t v) { return v > 0; }, error);
}

}  // namespace

BoosterTopUp::BoosterTopUp(BoosterTopUpServices services) : _s(std::move(services)) {}

// This is the number for the label, with the provider's default as fallback. Crediting falls back
// to the amount reported by the flow instead, so without a remote value the two need not be equal.
std::int32_t BoosterTopUp::HintsReward() const {
    return RemoteReward(_s.Config, "hints_reward", HintCountProvider::DefaultRewardedValue, "hint reward <= 0");
}

std::int32_t BoosterTopUp::UndoReward() const {
    return RemoteReward(_s.Config, "undo_reward", UndoCountProvider::DefaultRewardedCount, "undo reward <= 0");
}

// The bare this in the credit function is valid because Run checks the lifetime handle before
// calling it; the same holds for the lambdas of the other two top-ups.
void BoosterTopUp::GetMoreJokers(std::function<void()> onComplete) {
    Run(
        JokerKey,
        [this](std::int32_t) {
            // Exactly one, whatever the flow reports.
            _s.Jokers->SetJokersBoosterCount(_s.Jokers->JokersBoosterCount() +
                                             JokersCountProvider::DefaultRewardedValue);
            // Returned so that Run reports to analytics what was really added, not what the flow
            // reported.
            return JokersCountProvider::DefaultRewardedValue;
        },
        "joker", std::move(onComplete));
}

void BoosterTopUp::GetMoreHints(std::function<void()> onComplete) {
    RunCounted(
        HintKey, "hints_reward", "hint reward <= 0", "hint",
        [this](std::int32_t amount) { _s.Hints->SetHintsCount(_s.Hints->HintsCount() + amount); },
        std::move(onComplete));
}

void BoosterTopUp::GetMoreUndoes(std::function<void()> onComplete) {
    RunCounted(
        UndoKey, "undo_reward", "undo reward <= 0", "undo",
        [this](std::int32_t amount) { _s.Undoes->SetUndoCount(_s.Undoes->UndoCount() + amount); },
        std::move(onComplete));
}

void BoosterTopUp::RunCounted(const char* key, const char* remoteKey, const char* error, const std::string& type,
                              std::function<void(std::int32_t)> add, std::function<void()> onComplete) {
    // The remote amount, or what the flow reported when the remote one is missing or not above 0.
    Run(
        key,
        [this, remoteKey, error, add = std::move(add)](std::int32_t reported) {
            // Read when the video has been completed, not when the flow starts, so a config change
            // in between decides the amount. With a reported 1, a remote "5" credits 5 and a
            // remote "0" credits 1.
            const auto amount = RemoteReward(_s.Config, remoteKey, reported, error);
            add(amount);
            return amount;
        },
        type, std::move(onComplete));
}

// The callback given to GetReward runs once per reported state, so whatever it uses must last for
// the whole flow: lock, credit and onComplete are captured by value.
void BoosterTopUp::Run(const std::string& key, std::function<std::int32_t(std::int32_t)> credit,
                       const std::string& type, std::function<void()> onComplete) {
    IGameScreenHooks* screen = _s.GameScreen ? _s.GameScreen() : nullptr;
    // Decided before anything is paused, locked or hidden, so there is nothing to give back. The
    // completion still runs, since a caller may be waiting for it to allow the next click.
    if (!screen || !_s.Rewarded) {
        if (onComplete) onComplete();
        return;
    }
    Core::ISecondsCounter* clock = _s.Clock ? _s.Clock() : nullptr;
    if (clock) clock->Pause();
    // The shared lock is copied into the callback, so it can be released even when this object no
    // longer exists.
    std::shared_ptr<Core::InputLock> lock = _s.Locker ? _s.Locker->LockInput(true) : nullptr;
    screen->HideUI(true);
    _s.Rewarded->GetReward(key,
                           [this, alive = _lifetime.Handle(), lock, credit = std::move(credit), type,
                            onComplete = std::move(onComplete)](RewardedState state, std::int32_t count, auto, auto) {
                               // Has to come before any use of _s, which dies with this object.
                               // Only the captured lock is then released, at the final state;
                               // credit, clock, screen and completion are left alone.
                               if (alive.expired()) {
                                   if ((state == RewardedState::FinallyDone || state == RewardedState::Error) && lock)
                                       lock->Unlock();
                                   return;
                               }
                               // Asked again at each state: the screen or the scene may have gone meanwhile.
                               IGameScreenHooks* screen = _s.GameScreen ? _s.GameScreen() : nullptr;
                               Core::ISecondsCounter* clock = _s.Clock ? _s.Clock() : nullptr;
                               switch (state) {
                                   // The offer popup appears with the screen's controls visible
                                   // again; they are hidden once more when the video itself is
                                   // shown.
                                   case RewardedState::PopupShown:
                                       if (_s.HideBanner) _s.HideBanner();
                                       if (screen) screen->ShowUI(true);
                                       break;
                                   case RewardedState::ShownAd:
                                       if (screen) screen->HideUI(true);
                                       if (_s.HideBanner) _s.HideBanner();
                                       break;
                                   // The only state that credits. A video closed early goes to a
                                   // final state without passing here, and an amount below 1 sends
                                   // no event.
                                   case RewardedState::CompletedAd: {
                                       const std::int32_t amount = credit(count);
                                       if (amount >= 1 && _s.Analytics)
                                           _s.Analytics->SendHintAdd(type, amount, Events::GotHintReason::ad, true);
                                       break;
                                   }
                                   case RewardedState::FinallyDone:
                                   case RewardedState::Error:
                                       // Only this flow's lock goes: other flows may hold their own.
                                       if (lock) lock->Unlock();
                                       if (clock) clock->UnPause();
                                       if (screen) screen->ShowUI(true);
                                       if (_s.ShowBottomBanner) _s.ShowBottomBanner();
                                       // Comes last, so the completion finds input, clock and
                                       // controls already restored.
                                       if (onComplete) onComplete();
                                       break;
                                   default:
                                       break;
                               }
                           });
}

}  // namespace Harrowdeck::Boosters
