#pragma once
// PlayerProfile: the player's six records (settings, analytics counters,
// boosters, customization, difficulty progress, shop state), each behind its
// wrapper and saved under its own key through the game's data provider.
// Setters change memory; a record reaches the disk at its wrapper's `Save`,
// at `SaveAll` (also on focus loss) or in a migration step.

#include "game/save/main_thread_gate.h"
#include "game/save/player_profile_wrappers.h"

namespace Harrowdeck::Core::Data {

class PlayerProfile {
public:
    // Builds the six wrappers in order; each loads its record at once.
    explicit PlayerProfile(DataProviderWrapper& dataProvider, MainThreadGate mainThread = MainThreadGate{});

    PlayerSettingsWrapper Settings;
    PlayerAnalyticsWrapper Analytics;
    PlayerBoostersWrapper Boosters;
    PlayerCustomizationWrapper Customization;
    PlayerDifficultyWrapper Difficulty;
    PlayerShopWrapper Shop;

    // SaveAll when focus is lost (on the main thread); nothing when gained.
    void OnApplicationFocusChanged(bool hasFocus);

    // Settings, analytics, boosters, customization, difficulty, shop.
    void SaveAll();

    // Moves the one-key-per-value preferences of older versions into the
    // settings, analytics, boosters and customization records, then SaveAll.
    void MigrateToSerializer();
    // The scoring mode from the old preference, then SaveAll.
    void PostInitMigrationToSerializer(bool newLoopOn);

private:
    MainThreadGate _mainThread;
};

// The finished-deals counter kept in the profile's analytics record.
class FinishedDealsProvider {
public:
    explicit FinishedDealsProvider(PlayerProfile& playerProfile) : _analytics(playerProfile.Analytics) {}

    [[nodiscard]] std::int32_t FinishedDeals() const { return _analytics.FinishedDeals(); }
    // Memory only.
    void SetFinishedDeals(std::int32_t value) { _analytics.SetFinishedDeals(value); }
    // +1, then saves the analytics record.
    void Increase();
    // Sets the count, then saves the analytics record.
    void SetFinishedDealsV300(std::int32_t count);

private:
    PlayerAnalyticsWrapper& _analytics;
};

}  // namespace Harrowdeck::Core::Data
