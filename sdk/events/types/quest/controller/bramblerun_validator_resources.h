#pragma once
// BramblerunValidatorResources: the resources package of a quest event. It
// reads the package's index record ("Has no BundleData"), requires each of
// its eleven asset names ("Has no <field>" at the first empty one) and that
// every named asset is in the package ("<name> is not exist"; "
// TryCheckBundleResourcesExists return false" when the package cannot be
// read), then reads the scene settings, the themes and the sound settings it
// names ("Has no SceneSettings", "Has no Themes", "Has no Sounds" at the first
// that is missing, damaged or, for the scene settings, names a template that
// makes no window). A passing package hands its index record and those three on.

#include <functional>
#include <memory>

#include "sdk/events/core/themes/i_event_themes_provider.h"
#include "sdk/events/types/quest/packages/bramblerun_validator_base.h"
#include "sdk/events/types/quest/ui/bramblerun_bundle_assets.h"

namespace Quillfern::UI {
class UiSceneSettingsBase;
}
namespace Quillfern::SoundEngine {
class ISoundEngineSettings;
}

namespace Quillfern::Events::Bramblerun {

// A passing resources package: its index record, the scene settings of the
// event's screens, its themes and its sound settings.
using BramblerunValidResourcesDelegate =
    std::function<void(const BramblerunEventBundleData&, const std::shared_ptr<UI::UiSceneSettingsBase>& scene,
                       const std::shared_ptr<Core::IEventThemesProvider>& themes,
                       const std::shared_ptr<SoundEngine::ISoundEngineSettings>& sounds)>;

class BramblerunValidatorResources final : public BramblerunValidatorBase {
public:
    BramblerunValidatorResources(Core::MasterConfigEventPackage package,
                                 Core::SubControllers::SubControllerPackages& packages, MetaSource meta,
                                 BramblerunValidResourcesDelegate onValid)
        : BramblerunValidatorBase(std::move(package), packages, std::move(meta)), _onValid(std::move(onValid)) {}

    void Validate() override;
    void Terminate() override { _onValid = nullptr; }

private:
    void Invalid(const std::string& message);

    BramblerunValidResourcesDelegate _onValid;
};

}  // namespace Quillfern::Events::Bramblerun
