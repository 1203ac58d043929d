#pragma once
// HarrowdeckDailyChallengesManager: owns the daily challenge. Init (once)
// carries the old preference data over (flag "DcMigrationStatus"), puts the
// module's root on an object kept across scenes and initialises it with the
// game's host objects, then hands the game's older daily progress to it. It
// answers the games manager's questions about the daily deal, turns a won
// daily game into the module's win, passes on the losses the game's popups
// report, and reads the day's content pack for the deal providers. Main
// thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/session/core/games_manager.h"
#include "game/session/core/session_services.h"
#include "sdk/core/subscription.h"
#include "sdk/dailychallenge/root/daily_challenge_initialization_data.h"

namespace Engine {
class GameObject;
}
namespace Harrowdeck::Core::Data {
class DataProviderWrapper;
}
namespace Quillfern::DailyChallenge {
class DailyChallengeController;
}

namespace Harrowdeck::Adapters::DailyChallenge {

class DailyLevelProvider;
class HarrowdeckDailyChallengesAppStateSender;

class HarrowdeckDailyChallengesManager final : public Session::IDailyChallenges {
public:
    static constexpr const char* MigrationStatusKey = "DcMigrationStatus";
    static constexpr const char* ObjectName = "DailyChallengeController";

    // What Init is given besides the module's initialisation data.
    struct InitData {
        Core::Data::DataProviderWrapper* DataProvider = nullptr;
        std::string AppVersion;
        // The last selected daily date (IDailyGameProvider).
        std::function<Engine::DateTime()> LastSelectedDate;
    };

    HarrowdeckDailyChallengesManager();
    ~HarrowdeckDailyChallengesManager() override;
    HarrowdeckDailyChallengesManager(const HarrowdeckDailyChallengesManager&) = delete;
    HarrowdeckDailyChallengesManager& operator=(const HarrowdeckDailyChallengesManager&) = delete;

    // Starts the module once; a second call does nothing.
    void Init(Quillfern::DailyChallenge::DailyChallengeInitializationData data, InitData game);
    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    // Stops the module with its owner (the routines of the object kept across
    // scenes stop at once and it is destroyed, the module's registry is emptied); the manager then
    // answers as before Init. Also done on destruction.
    void Shutdown();

    // The app-state sender as the game's class, or null when it is another.
    [[nodiscard]] HarrowdeckDailyChallengesAppStateSender* DailyChallengesAppStateSender() const;
    // The module's root; null before Init and once its object is gone.
    [[nodiscard]] std::shared_ptr<Quillfern::DailyChallenge::DailyChallengeController> DailyChallengeController()
        const {
        return _controller.lock();
    }
    // Not owned: the provider holds the manager.
    void SetLevelProvider(const std::shared_ptr<DailyLevelProvider>& provider) { _levels = provider; }
    // The selected day's deal was lost with `progress`: the module hears of the loss, then of
    // that day's progress going back to 0. Nothing before Init.
    void LoseLevel(float progress);

    // An asset of the date's content pack; nothing before Init or without a usable pack.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> ResourceBytes(const Engine::DateTime& date,
                                                                         const std::string& asset) const;

    // Session::IDailyChallenges
    [[nodiscard]] Session::SaveDate LastSelectedDate() const override;
    [[nodiscard]] std::optional<std::int32_t> DailyLevelId(const Session::SaveDate& date) override;
    // True only when the selected day's deal is in the downloaded content
    // and is another level than the save's.
    [[nodiscard]] bool NeedReplaceDailyLevel(const Session::GameSave& save) override;
    void ChangeLevelProgress(const Session::SaveDate& date, float progress) override;

private:
    void MigratePreferences(Core::Data::DataProviderWrapper& data,
                            const std::shared_ptr<Quillfern::DailyChallenge::DailyChallengeSettings>& settings);
    void MigrateOldDailyData(Quillfern::DailyChallenge::DailyChallengeController& controller,
                             Core::Data::DataProviderWrapper& data, const std::string& appVersion);
    [[nodiscard]] Engine::DateTime SelectedDate() const;

    bool _initialized = false;
    // The scene keeps the object and the object its component.
    std::weak_ptr<Engine::GameObject> _object;
    std::weak_ptr<Quillfern::DailyChallenge::DailyChallengeController> _controller;
    std::shared_ptr<Quillfern::DailyChallenge::IDailyChallengeAppStateSender> _sender;
    std::shared_ptr<Quillfern::DailyChallenge::DailyChallengeSettings> _settings;
    std::weak_ptr<DailyLevelProvider> _levels;
    std::function<Engine::DateTime()> _lastSelectedDate;
};

}  // namespace Harrowdeck::Adapters::DailyChallenge
