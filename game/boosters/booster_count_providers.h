#pragma once
// JokersCountProvider, HintCountProvider and UndoCountProvider: the player's
// three booster stocks, each one count of the boosters record ("boosters_data")
// behind the operations the game screen, the shop and the store call. They
// are made once by the composition root and live as long as the app; every
// call and event runs on the main thread. The rewarded top-ups of an empty
// stock belong to the game screen and call `Add…` with the ad reason.

#include <cstdint>

#include "game/boosters/booster_count.h"
#include "game/save/player_profile.h"

namespace Harrowdeck::Boosters {

class JokersCountProvider {
public:
    // A watched top-up video grants exactly this many.
    static constexpr std::int32_t DefaultRewardedValue = 1;

    JokersCountProvider(Core::Data::PlayerProfile& profile, Events::EventManagerHarrowdeck& analytics)
        : _count(profile.Boosters, analytics, &BoosterCount::Record::JokersBoosterCount,
                 &BoosterCount::Record::SetJokersBoosterCount, "joker") {}

    [[nodiscard]] std::int32_t JokersBoosterCount() const { return _count.Count(); }
    void SetJokersBoosterCount(std::int32_t value) { _count.SetCount(value); }
    // The one-time start grant: the same as writing the count.
    void SetStartValue(std::int32_t value) { _count.SetCount(value); }
    void AddJokers(std::int32_t amount, GotHintReason reason) { _count.Add(amount, reason); }
    // One joker less; nothing when there is none.
    void UseJokerBooster() { (void)_count.Use(); }

    // Raised with the new count after every change.
    [[nodiscard]] Quillfern::Core::Event<std::int32_t>& JokersCountChanged() { return _count.Changed; }

private:
    BoosterCount _count;
};

class HintCountProvider {
public:
    // The top-up's amount when the remote "hints_reward" is missing or not above 0.
    static constexpr std::int32_t DefaultRewardedValue = 3;

    HintCountProvider(Core::Data::PlayerProfile& profile, Events::EventManagerHarrowdeck& analytics)
        : _count(profile.Boosters, analytics, &BoosterCount::Record::HintsCount, &BoosterCount::Record::SetHintsCount,
                 "hint") {}

    [[nodiscard]] std::int32_t HintsCount() const { return _count.Count(); }
    void SetHintsCount(std::int32_t value) { _count.SetCount(value); }
    void SetStartValues(std::int32_t value) { _count.SetCount(value); }
    void AddHints(std::int32_t amount, GotHintReason reason) { _count.Add(amount, reason); }
    // False, and no change, when no hint is left.
    bool UseHint() { return _count.Use(); }

    // Raised with the new count after every change.
    [[nodiscard]] Quillfern::Core::Event<std::int32_t>& HintsCountChanged() { return _count.Changed; }

private:
    BoosterCount _count;
};

class UndoCountProvider {
public:
    // The top-up's amount when the remote "undo_reward" is missing or not above 0.
    static constexpr std::int32_t DefaultRewardedCount = 3;

    UndoCountProvider(Core::Data::PlayerProfile& profile, Events::EventManagerHarrowdeck& analytics)
        : _count(profile.Boosters, analytics, &BoosterCount::Record::UndoCount, &BoosterCount::Record::SetUndoCount,
                 "undo") {}

    [[nodiscard]] std::int32_t UndoCount() const { return _count.Count(); }
    void SetUndoCount(std::int32_t value) { _count.SetCount(value); }
    void SetStartValues(std::int32_t value) { _count.SetCount(value); }
    void AddUndo(std::int32_t amount, GotHintReason reason) { _count.Add(amount, reason); }
    // False, and no change, when no undo is left.
    bool UseUndo() { return _count.Use(); }

    // Raised with the new count after every change.
    [[nodiscard]] Quillfern::Core::Event<std::int32_t>& UndoesCountChanged() { return _count.Changed; }

private:
    BoosterCount _count;
};

}  // namespace Harrowdeck::Boosters
