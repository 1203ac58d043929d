// SubControllerUi: the finish popups from the start screen, with their content
// and the event's Resources theme, texts and sounds from its package.
#include <utility>

#include "sdk/events/core/common/sounds/event_sound_settings_asset.h"
#include "sdk/events/core/common/themes/event_themes_provider_asset.h"
#include "sdk/events/types/preparation/assets/event_preparation_data_assets.h"
#include "sdk/events/types/preparation/controller/sub_controller_ui.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/ui/popups/common_popup_contents.h"
#include "sdk/services/localization/event_localization_files.h"

namespace Quillfern::Event::Preparation {

namespace {
using PackageType = PackagesController::PackageType;
// Both popup kinds are opened with this one value, so a win and a loss shown from here carry the
// same origin.
constexpr const char* StartScreen = "g_startscreen";
}  // namespace

// Opens the win or the lose popup in a fixed order: load all assets, register theme, texts and
// sounds, open, then tell the event. On false, nothing this method registered is left behind. With
// isWin true the path runs through FinishContentWinPath, OpenFinishWinPopup and the two FinishWin
// calls; with false, through their lose counterparts.
bool SubControllerUi::OpenFinishFromStartScreen(PreparationEvent& event, bool isWin,
                                                std::function<void()> onPopupClosed) {
    auto& packages = event.Packages();
    const auto data = packages.GetResourcesData();
    if (!data) return false;
    auto content = packages.GetObject<Events::Core::CommonFinishPopupContent>(
        PackageType::Resources, isWin ? data->FinishContentWinPath : data->FinishContentLosePath);
    const auto texts = packages.GetObject<Localization::EventLocalizationFiles>(PackageType::Resources,
                                                                                data->LocalizationTextFilesPath);
    const auto themes =
        packages.GetObject<Events::Core::EventThemesProviderAsset>(PackageType::Resources, data->ThemesProviderPath);
    const auto sounds = packages.GetObject<Events::Core::EventSoundSettingsAsset>(PackageType::Resources,
                                                                                  data->SoundEngineSettingsPath);
    // The four assets are checked together before any side effect, so a package lacking one of
    // them leaves the event untouched.
    if (!content || !texts || !themes || !sounds) return false;
    ShelvePackageTemplate(content->GetGameObject());
    // Registered before the popup is opened, so the event's own look, texts and sounds are in
    // place while it is being built.
    event.AddThemeLocalizationAndSoundSettings(themes->Provider, texts->Files, sounds->Settings,
                                               PackageType::Resources);
    // The closing callback keeps the id, not the event reference, because the event may be gone by
    // the time the player closes the popup.
    const std::uint32_t eventId = event.EventId();
    auto closed = [this, eventId, isWin, onPopupClosed = std::move(onPopupClosed)] {
        // If the event no longer exists its part is skipped, but the caller's callback below still
        // runs.
        if (auto* live = Find(eventId)) {
            live->RemoveThemeLocalizationAndSoundSettings(PackageType::Resources);
            if (isWin) {
                live->FinishWinPopupClosed();
            } else {
                live->FinishLosePopupClosed();
            }
        }
        // Calling an empty std::function throws, and the caller may pass none.
        if (onPopupClosed) onPopupClosed();
    };
    // Just one branch of the conditional is evaluated, so content and closed are moved from once
    // although both branches name them.
    const bool opened = isWin ? OpenFinishWinPopup(event, std::move(content), StartScreen, nullptr, std::move(closed))
                              : OpenFinishLosePopup(event, std::move(content), StartScreen, nullptr, std::move(closed));
    // A popup that did not open will not be closed by the player, so the registration is taken
    // back here.
    if (!opened) {
        event.RemoveThemeLocalizationAndSoundSettings(PackageType::Resources);
        return false;
    }
    // The event hears of the popup after a successful open, so a failed attempt does not count as
    // shown.
    if (isWin) {
        event.FinishWinPopupOpened();
    } else {
        event.FinishLosePopupOpened();
    }
    return true;
}

}  // namespace Quillfern::Event::Preparation
