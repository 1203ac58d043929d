#pragma once
// What the game's migration of older daily progress needs of the running
// daily-challenge module: its settings, its data and its merge of outside
// records.

#include <memory>

#include "game/save/migrations/daily_challenge_migration.h"
#include "sdk/dailychallenge/core/daily_challenge_settings.h"

namespace Quillfern::DailyChallenge {
class DailyChallengeController;
}

namespace Harrowdeck::Adapters::DailyChallenge {

class DailyModuleBridge final : public Migration::IDailyChallengeModule {
public:
    // `controller` is initialised and outlives the bridge.
    DailyModuleBridge(Quillfern::DailyChallenge::DailyChallengeController& controller,
                      std::shared_ptr<const Quillfern::DailyChallenge::DailyChallengeSettings> settings)
        : _controller(controller), _settings(std::move(settings)) {}

    std::int32_t MonthBeforeInstallDate() override;
    std::uint32_t InstallDate() override;
    void SetFirstMonthDate(std::int64_t unixSeconds) override;
    void SetLegacyModuleData(const Quillfern::DailyChallenge::DailyChallengeCommonData& legacy) override;
    void SetModuleData() override;

private:
    Quillfern::DailyChallenge::DailyChallengeController& _controller;
    std::shared_ptr<const Quillfern::DailyChallenge::DailyChallengeSettings> _settings;
};

}  // namespace Harrowdeck::Adapters::DailyChallenge
