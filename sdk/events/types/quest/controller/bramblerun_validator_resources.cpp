/*
 * Proves that a resources package is complete before its record and three loaded assets go to a
 * callback. Validate reads the index record, tests the names in it, asks for the existence of all
 * of them in one call, and only then loads the scene settings, themes and sounds. The other named
 * assets are checked for existence but not loaded by name here. Failures end the run through
 * Invalid, and the callback runs only after SetValid.
 */
#include "sdk/events/types/quest/controller/bramblerun_validator_resources.h"

#include <map>
#include <string>
#include <utility>

#include "engine/ui/rect_transform.h"
#include "sdk/events/core/common/sounds/event_sound_settings_asset.h"
#include "sdk/events/core/common/themes/event_themes_provider_asset.h"
#include "sdk/events/core/ui/event_scene_settings_asset.h"
#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/controller/bramblerun_package_records.h"

namespace Quillfern::Events::Bramblerun {

void BramblerunValidatorResources::Invalid(const std::string& message) {
    if (const auto* meta = Meta()) BramblerunAnalytics::PackageInvalid(*meta, Package(), message);
    FailLogic();
}

void BramblerunValidatorResources::Validate() {
    const auto& package = Package();
    const auto* meta = Meta();
    const std::uint32_t eventId = meta != nullptr ? meta->EventId : 0U;
    const auto asset = Packages().GetBundleResource<BundleDataAsset>(package.PackageType, package.PackageId, eventId,
                                                                     BundlePath::BundleData);
    if (asset == nullptr) return Invalid("Has no BundleData");
    const auto& d = asset->Data;
    const auto named = BundleDataNames(d);
    // BundleDataNames pairs a field name with a pointer to its value; the first empty one stops
    // the check before the package is asked about existence.
    for (const auto& [field, value] : named) {
        if (value->empty()) return Invalid(std::string("Has no ") + field);
    }
    // Checked in this order; a name given twice once.
    const std::string* order[] = {&d.UiSceneSettingsPath,
                                  &d.ThemesPath,
                                  &d.SoundsPath,
                                  &d.TutorialsPath,
                                  &d.RewardsPath,
                                  &d.FinishContentLosePath,
                                  &d.WinScreenWidgetBasePath,
                                  &d.WinScreenWidgetContentPath,
                                  &d.WinScreenPromoWidgetScriptablePath,
                                  &d.ScreenSettingsPath,
                                  &d.WelcomePopupContent};
    // Keys are unique, so if ThemesPath and SoundsPath both held "a", the eleven names would make
    // ten entries and both rounds below would read the same one. An entry starts as false and
    // counts as missing unless the call sets it.
    std::map<std::string, bool> exists;
    for (const auto* name : order) exists.emplace(*name, false);
    if (!Packages().TryCheckBundleResourcesExists(package.PackageType, package.PackageId, eventId, exists)) {
        return Invalid("TryCheckBundleResourcesExists return false");
    }
    // Walks the order array and not the map, whose keys are sorted, so the reported asset is the
    // first missing one in the listed order.
    for (const auto* name : order) {
        if (!exists[*name]) return Invalid(*name + " is not exist");
    }
    const auto sceneAsset = Packages().GetBundleResource<Core::EventSceneSettingsAsset>(
        package.PackageType, package.PackageId, eventId, d.UiSceneSettingsPath);
    std::shared_ptr<UI::UiSceneSettingsBase> scene;
    if (sceneAsset != nullptr) {
        std::string error;
        // The lambda captures locals by reference, so MakeSettings must not keep it after the
        // call.
        scene = sceneAsset->MakeSettings(
            [&](const std::string& name) -> std::shared_ptr<Engine::GameObject> {
                const auto rect = Packages().GetBundleResource<Engine::UI::RectTransform>(
                    package.PackageType, package.PackageId, eventId, name);
                return rect != nullptr
                           ? std::static_pointer_cast<Engine::GameObject>(rect->GetGameObject().shared_from_this())
                           : nullptr;
            },
            error);
        // A record that was read but makes no scene is reported here with its path and error, if
        // there is meta, and then fails below like a missing one.
        if (scene == nullptr) {
            if (meta != nullptr) {
                BramblerunAnalytics::PackageException(*meta, package, d.UiSceneSettingsPath + ": " + error,
                                                      Core::ExceptionReason::invalid_value);
            }
        }
    }
    if (scene == nullptr) return Invalid("Has no SceneSettings");
    const auto themes = Packages().GetBundleResource<Core::EventThemesProviderAsset>(
        package.PackageType, package.PackageId, eventId, d.ThemesPath);
    if (themes == nullptr) return Invalid("Has no Themes");
    const auto sounds = Packages().GetBundleResource<Core::EventSoundSettingsAsset>(
        package.PackageType, package.PackageId, eventId, d.SoundsPath);
    if (sounds == nullptr) return Invalid("Has no Sounds");
    SetValid();
    if (_onValid) _onValid(d, scene, themes->Provider, sounds->Settings);
}

}  // namespace Quillfern::Events::Bramblerun
