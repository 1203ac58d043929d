/*
 * Groups the player's six record wrappers over one data provider and saves or migrates them
 * together. Migration first changes the wrappers in memory, then `SaveAll` writes them.
 * `FinishedDealsProvider` works on the profile's own analytics wrapper, so the profile must
 * outlive it.
 */
#include "game/save/player_profile.h"

namespace Harrowdeck::Core::Data {

PlayerProfile::PlayerProfile(DataProviderWrapper& dataProvider, MainThreadGate mainThread)
    : Settings(dataProvider),
      Analytics(dataProvider),
      Boosters(dataProvider),
      Customization(dataProvider),
      Difficulty(dataProvider),
      Shop(dataProvider),
      _mainThread(std::move(mainThread)) {}

void PlayerProfile::OnApplicationFocusChanged(bool hasFocus) {
    if (hasFocus) return;
    // The callback holds `this`, so the profile must still exist when the gate runs it.
    _mainThread.Run([this] { SaveAll(); });
}

void PlayerProfile::SaveAll() {
    Settings.Save();
    Analytics.Save();
    Boosters.Save();
    Customization.Save();
    Difficulty.Save();
    Shop.Save();
}

void PlayerProfile::MigrateToSerializer() {
    Settings.MigrateToSerializer();
    Analytics.MigrateToSerializer();
    Boosters.MigrateToSerializer();
    Customization.MigrateToSerializer();
    // Writing the files also closes the migration: each wrapper skips its old values once its
    // record has a file.
    SaveAll();
}

void PlayerProfile::PostInitMigrationToSerializer(bool newLoopOn) {
    Settings.PostInitMigrationToSerializer(newLoopOn);
    SaveAll();
}

void FinishedDealsProvider::Increase() {
    _analytics.SetFinishedDeals(_analytics.FinishedDeals() + 1);
    _analytics.Save();
}

void FinishedDealsProvider::SetFinishedDealsV300(std::int32_t count) {
    _analytics.SetFinishedDeals(count);
    _analytics.Save();
}

}  // namespace Harrowdeck::Core::Data
