#pragma once
// TournamentsBundleDataController: the installed bundle data of the current
// tournament. Installing adds the bundle's texts as the module's text
// source; replacing or removing it removes that source and takes the
// bundle's screen settings out of the host's windows manager (which unloads
// the windows built from them). The screen settings go into the manager
// lazily, whenever the UI controller fetches it.

#include <functional>
#include <memory>
#include <string>

namespace Quillfern::UI {
class IWindowsManager;
}

namespace Quillfern::Tournaments {

class TournamentsBundleData;
class TournamentsLocalizationController;

class TournamentsBundleDataController {
public:
    using WindowsManagerGetter = std::function<UI::IWindowsManager*()>;

    // `localization` may be null (no texts are installed); `windowsManager`
    // may be empty or give null (no screen settings are removed).
    TournamentsBundleDataController(TournamentsLocalizationController* localization,
                                    WindowsManagerGetter windowsManager);

    // Uninstalls what is installed, then installs `data` under `resourceId`
    // (none: nothing stays installed).
    void SetCurrentBundleData(const std::string& resourceId, std::shared_ptr<TournamentsBundleData> data);
    [[nodiscard]] const std::shared_ptr<TournamentsBundleData>& CurrentBundleData() const { return _loadedBundleData; }
    [[nodiscard]] const std::string& ResourceId() const { return _resourceId; }

private:
    void TryUnloadOldBundleData();
    void TryLoadNewBundleData();

    TournamentsLocalizationController* _localization;
    WindowsManagerGetter _windowsManager;
    std::string _resourceId;
    std::shared_ptr<TournamentsBundleData> _loadedBundleData;
};

}  // namespace Quillfern::Tournaments
