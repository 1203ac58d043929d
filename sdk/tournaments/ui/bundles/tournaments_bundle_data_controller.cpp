/*
 * Keeps one installed bundle data and swaps its texts and screen settings in and out of the host's
 * services.
 */
#include "sdk/tournaments/ui/bundles/tournaments_bundle_data_controller.h"

#include "sdk/tournaments/ui/bundles/tournaments_bundle_data.h"
#include "sdk/tournaments/ui/localization/tournaments_localization_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Tournaments {

TournamentsBundleDataController::TournamentsBundleDataController(TournamentsLocalizationController* localization,
                                                                 WindowsManagerGetter windowsManager)
    : _localization(localization), _windowsManager(std::move(windowsManager)) {}

void TournamentsBundleDataController::SetCurrentBundleData(const std::string& resourceId,
                                                           std::shared_ptr<TournamentsBundleData> data) {
    // Must run while `_loadedBundleData` still holds the old data, whose settings it has to
    // remove. The assignment after it may release the last reference, and the data's destructor
    // then destroys the templates.
    TryUnloadOldBundleData();
    _loadedBundleData = std::move(data);
    // The id is kept only together with data, so it is empty whenever nothing is installed.
    _resourceId = _loadedBundleData ? resourceId : std::string();
    TryLoadNewBundleData();
}

void TournamentsBundleDataController::TryUnloadOldBundleData() {
    if (!_loadedBundleData) return;
    if (_localization != nullptr) _localization->TryRemoveProvider();
    // Settings are removed only through the concrete WindowsManager; a null or different
    // implementation is skipped.
    auto* manager = _windowsManager ? dynamic_cast<UI::WindowsManager*>(_windowsManager()) : nullptr;
    if (manager != nullptr && _loadedBundleData->UiScreenSettings) {
        manager->RemoveSceneSettings(_loadedBundleData->UiScreenSettings);
    }
}

void TournamentsBundleDataController::TryLoadNewBundleData() {
    if (!_loadedBundleData || _localization == nullptr) return;
    _localization->AddProvider(_loadedBundleData->Localization);
}

}  // namespace Quillfern::Tournaments
