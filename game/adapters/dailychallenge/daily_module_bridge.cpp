/*
 * Lets the save migration read and write the running module's dates and records through its
 * controller, saving at once when the first month changes.
 */
#include "game/adapters/dailychallenge/daily_module_bridge.h"

#include "sdk/dailychallenge/root/daily_challenge_controller.h"

namespace Harrowdeck::Adapters::DailyChallenge {

namespace DC = Quillfern::DailyChallenge;

std::int32_t DailyModuleBridge::MonthBeforeInstallDate() {
    // Without settings, a default-built settings object supplies the value.
    return _settings ? _settings->MonthBeforeInstallDate() : DC::DailyChallengeSettings{}.MonthBeforeInstallDate();
}

std::uint32_t DailyModuleBridge::InstallDate() {
    return _controller.Data().InstallDate;
}

void DailyModuleBridge::SetFirstMonthDate(std::int64_t unixSeconds) {
    auto data = _controller.DataController();
    // The field is an unsigned 32-bit number, so -1 would be stored as 4294967295; negative times
    // are dropped instead.
    if (!data || unixSeconds < 0) return;
    data->Data().FirstMonthDate = static_cast<std::uint32_t>(unixSeconds);
    data->Data().UpdateFirstMonthDateTime();
    data->SaveModuleData();
}

void DailyModuleBridge::SetLegacyModuleData(const DC::DailyChallengeCommonData& legacy) {
    if (auto sync = _controller.Sync()) sync->SetLegacyModuleData(legacy);
}

void DailyModuleBridge::SetModuleData() {
    if (auto data = _controller.DataController()) data->SaveModuleData();
}

}  // namespace Harrowdeck::Adapters::DailyChallenge
