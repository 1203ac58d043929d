#pragma once
// The data assets the preparation event's packages carry: the banner data
// ("EventPreparationBannerData", banner package) and the resources data
// ("EventPreparationData", resources package). Each is a JSON object in the
// package's asset bundle whose keys are the field names; it names the other
// assets of its package and checks that none of the needed names is empty
// (each problem "<field>_null_or_empty"). A value of the wrong type makes no
// asset and names the field. The packages controller reads them with
// GetObjectWithValidation.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/events/types/preparation/assets/i_preparation_event_validation.h"

namespace Quillfern::Event::Preparation {

class EventPreparationBannerData final : public IPreparationEventValidation {
public:
    static constexpr std::string_view BundleAssetType = "EventPreparationBannerData";
    static std::shared_ptr<EventPreparationBannerData> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                       std::string& error);

    std::string BannerPhonePath;
    std::string BannerTabletPath;  // optional: phones' banner on tablets too
    std::string LocalizationTextFilesPath;
    std::string ThemesProviderPath;
    std::string SoundEngineSettingsPath;

    bool IsDataValid(std::string& error) const override;
    // The banner template for this device.
    [[nodiscard]] std::string GetBanner() const;
    [[nodiscard]] std::string GetBanner(bool isTablet) const;
};

enum class EventPreparationPromoPopupType : std::uint8_t {
    None = 0,
    Default = 1,
    DefaultWithCloseButton = 2,
    WithGradient = 3
};

class EventPreparationData final : public IPreparationEventValidation {
public:
    static constexpr std::string_view BundleAssetType = "EventPreparationData";
    static std::shared_ptr<EventPreparationData> FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error);

    std::string UiSceneSettingsPath;
    std::string TutorialsPath;
    std::string FinishContentWinPath;
    std::string FinishContentLosePath;
    std::string FieldSettingsPath;
    std::string LocalizationTextFilesPath;
    std::string ThemesProviderPath;
    std::string SoundEngineSettingsPath;
    std::string WinScreenWidgetBasePath;
    std::string WinScreenWidgetContentPath;
    std::string WinScreenPromoWidgetScriptablePath;
    std::string PromoContentPath;
    std::string PromoWithGradientContentPath;
    bool NeedCustomActionSheet = false;
    bool IsNewAnimations = false;
    bool HasAvatarsSupport = false;
    EventPreparationPromoPopupType PromoPopupType = EventPreparationPromoPopupType::None;

    bool IsDataValid(std::string& error) const override;
    // Every asset path it names, with the promo content its popup kind needs.
    [[nodiscard]] std::vector<std::string> AssetPaths() const;
};

}  // namespace Quillfern::Event::Preparation
