/*
 * Turns each validated package into registrations with the text, theme, UI and sound
 * sub-controllers, and steers the event through the callbacks given to Initialize. Each Register
 * method hands over its data, then sets its mark, then tries the launch. The packages may
 * therefore arrive in any order: the attempt made by the last one sees all four marks.
 * UnregisterAll reads the same marks to decide what to take back.
 */
#include "sdk/events/types/quest/controller/bramblerun_event_packages_registrar.h"

#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/types/quest/controller/sub_controller_ui.h"
#include "sdk/events/types/quest/data/bramblerun_constants.h"

namespace Quillfern::Events::Bramblerun {

// Has to run before the first registration: an empty callback is skipped silently, so an earlier
// package would set its mark without the event being told.
void BramblerunEventPackagesRegistrar::Initialize(std::function<void()> setBanner, std::function<void()> setBundle,
                                                  SetBalanceCallback setBalance, std::function<void()> tryLaunch,
                                                  std::function<void()> unregisterAll) {
    _setBanner = std::move(setBanner);
    _setBundle = std::move(setBundle);
    _setBalance = std::move(setBalance);
    _tryLaunch = std::move(tryLaunch);
    _unregisterAll = std::move(unregisterAll);
}

void BramblerunEventPackagesRegistrar::RegisterBanner(const std::shared_ptr<Localization::ILocalizationFiles>& files,
                                                      const Themes& themes) {
    Run(_setBanner);
    if (_texts != nullptr && files != nullptr) _texts->AddEventLocalizationBanner(_eventId, files);
    auto* framework = _ui != nullptr ? _ui->Themes() : nullptr;
    if (framework != nullptr && themes != nullptr) {
        framework->AddThemesProvider(Constants::Common::EventTypeId, _eventId, BannerThemesPart, themes);
    }
    // Set even when both parts were null, since the mark says that the package passed, not what it
    // held. It precedes the launch attempt, which tests IsAllRegistered.
    _banner = true;
    Run(_tryLaunch);
}

void BramblerunEventPackagesRegistrar::RegisterResources(const Scene& scene, const Themes& themes,
                                                         const Sounds& sounds) {
    Run(_setBundle);
    if (_ui != nullptr && scene != nullptr) _ui->AddSceneSettings(_eventId, scene);
    auto* framework = _ui != nullptr ? _ui->Themes() : nullptr;
    if (framework != nullptr && themes != nullptr) {
        framework->AddThemesProvider(Constants::Common::EventTypeId, _eventId, themes);
    }
    if (_sounds != nullptr && sounds != nullptr) _sounds->AddSettings(_eventId, sounds);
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
    // The balance reaches the event before the mark is set, so a launch that this package
    // completes already finds it in place.
    if (_setBalance) _setBalance(balance, sequence, segmentChanged, segment);
    _levels = true;
    Run(_tryLaunch);
}

// The marks stay set afterwards, so IsAllRegistered tells what has arrived, not what is still
// registered.
void BramblerunEventPackagesRegistrar::UnregisterAll() {
    // The event's texts stay: an ended event's screen and finish popups still show them.
    if (_banner || _resources) {
        // Either package may have added themes, so one mark is enough, and the removal is made
        // once even when both did.
        if (auto* framework = _ui != nullptr ? _ui->Themes() : nullptr) {
            framework->RemoveThemesProvider(Constants::Common::EventTypeId, _eventId);
        }
    }
    if (_resources) {
        if (_sounds != nullptr) _sounds->RemoveSettings(_eventId);
        if (_ui != nullptr) _ui->RemoveSceneSettings(_eventId);
    }
    Run(_unregisterAll);
}

}  // namespace Quillfern::Events::Bramblerun
