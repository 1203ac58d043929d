#include "sdk/events/types/quest/controller/bramblerun_event_packages_registrar.h"

namespace Quillfern::Events::Bramblerun {

void BramblerunEventPackagesRegistrar::Initialize(std::function<void()> setBanner, std::function<void()> setBundle,
                                                  SetBalanceCallback setBalance, std::function<void()> tryLaunch,
                                                  std::function<void()> unregisterAll) {
    _setBanner = std::move(setBanner);
    _setBundle = std::move(setBundle);
    _setBalance = std::move(setBalance);
    _tryLaunch = std::move(tryLaunch);
    _unregisterAll = std::move(unregisterAll);
}

void BramblerunEventPackagesRegistrar::RegisterBanner(const std::shared_ptr<Localization::ILocalizationFiles>& files) {
    if (_texts != nullptr && files != nullptr) _texts->AddEventLocalizationBanner(_eventId, files);
    Run(_setBanner);
    _banner = true;
    Run(_tryLaunch);
}

void BramblerunEventPackagesRegistrar::RegisterResources() {
    Run(_setBundle);
    _resources = true;
    Run(_tryLaunch);
}

void BramblerunEventPackagesRegistrar::RegisterLocalization(
    const std::shared_ptr<Localization::ILocalizationFiles>& files) {
    if (_texts != nullptr && files != nullptr) _texts->AddEventLocalizationFull(_eventId, files);
    _localization = true;
    Run(_tryLaunch);
}

void BramblerunEventPackagesRegistrar::RegisterLevels(const BramblerunEventBalanceData& balance,
                                                      const BramblerunEventSequenceData* sequence, bool segmentChanged,
                                                      std::uint8_t segment) {
    if (_setBalance) _setBalance(balance, sequence, segmentChanged, segment);
    _levels = true;
    Run(_tryLaunch);
}

void BramblerunEventPackagesRegistrar::UnregisterAll() {
    Run(_unregisterAll);
}

}  // namespace Quillfern::Events::Bramblerun
