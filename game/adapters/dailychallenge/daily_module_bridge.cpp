#include "game/adapters/dailychallenge/daily_module_bridge.h"

#include "sdk/dailychallenge/migration/legacy_records.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"

namespace Harrowdeck::Adapters::DailyChallenge {

namespace DC = Quillfern::DailyChallenge;

std::int32_t DailyModuleBridge::MonthBeforeInstallDate() {
    return _settings ? _settings->MonthBeforeInstallDate() : DC::DailyChallengeSettings{}.MonthBeforeInstallDate();
}

std::uint32_t DailyModuleBridge::InstallDate() {
    return _controller.Data().InstallDate;
}

void DailyModuleBridge::SetFirstMonthDate(std::int64_t unixSeconds) {
    auto data = _controller.DataController();
    if (!data || unixSeconds < 0) return;
    data->Data().FirstMonthDate = static_cast<std::uint32_t>(unixSeconds);
    data->Data().UpdateFirstMonthDateTime();
    data->SaveModuleData();
}

void DailyModuleBridge::SetLegacyModuleData(const Migration::DailyChallengeCommonData& legacy) {
    auto sync = _controller.Sync();
    if (!sync) return;
    DC::DailyChallengeCommonData record;
    record.InstallDateRaw = legacy.InstallDateRaw;
    record.FirstMonthRaw = legacy.FirstMonthRaw;
    record.IsTutorialShown = legacy.IsTutorialShown;
    for (const auto& [key, month] : legacy.Months) {
        DC::DailyChallengeMonthData converted(month.Key, month.Days);
        converted.IsCompletedMonth = month.IsCompletedMonth;
        converted.IsAwardReceived = month.IsAwardReceived;
        record.Months.emplace_back(key, std::move(converted));
    }
    sync->SetLegacyModuleData(record);
}

void DailyModuleBridge::SetModuleData() {
    if (auto data = _controller.DataController()) data->SaveModuleData();
}

}  // namespace Harrowdeck::Adapters::DailyChallenge
