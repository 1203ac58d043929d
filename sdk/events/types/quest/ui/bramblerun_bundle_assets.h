#pragma once
// The index records of a quest event's asset packages. The banner package's
// BramblerunEventBannerData names the banner views, texts and themes; the
// resources package's BramblerunEventBundleData names every other asset the
// event's windows load (the event keeps it as its Bundle). The promo-widget
// look and the reward popup's page templates are small records of the
// resources package. All are read only.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "sdk/events/core/event/event_records.h"
#include "sdk/events/ui/popups/common_slider_pages.h"

namespace Engine {
class Sprite;
}

namespace Quillfern::Events::Bramblerun {

// The fixed names of the index records in their packages.
namespace BundlePath {
inline constexpr const char* BannerData = "BramblerunEventBannerData.asset";
inline constexpr const char* BundleData = "BramblerunEventBundleData.asset";
inline constexpr const char* LocalizationData = "BramblerunLocalizationFiles_Full.asset";
}  // namespace BundlePath

struct BramblerunEventBannerData {
    std::string BannerPhonePath;
    std::string BannerTabletPath;  // may be empty: the phone banner then serves tablets too
    std::string LocalizationsPath;
    std::string ThemesPath;
};

// The banner template for the device.
[[nodiscard]] const std::string& GetBannerPath(const BramblerunEventBannerData& data, bool isTablet);
// The same for this device (the screen's tablet test).
[[nodiscard]] const std::string& GetBannerPath(const BramblerunEventBannerData& data);

struct BramblerunEventBundleData {
    std::string UiSceneSettingsPath;
    std::string ThemesPath;
    std::string SoundsPath;
    std::string TutorialsPath;
    std::string RewardsPath;
    std::string ScreenSettingsPath;
    std::string WinScreenWidgetBasePath;
    std::string WinScreenWidgetContentPath;
    std::string WinScreenPromoWidgetScriptablePath;
    std::string FinishContentLosePath;
    std::string WelcomePopupContent;
    bool UseCustomActionSheet = false;
};

// The promo widget's picture, background and text colours. Sprite and
// Background name PNG files of the resources package; SpritePicture and
// BackgroundPicture are those pictures once read (null when absent).
struct BramblerunEventPromoWidgetScriptable {
    std::string Sprite;      // empty: none
    std::string Background;  // empty: none
    Engine::Color TitleColor{1, 1, 1, 1};
    Engine::Color TextColor{1, 1, 1, 0.8f};
    std::shared_ptr<const Engine::Sprite> SpritePicture, BackgroundPicture;
};

struct BramblerunCommonRewardItem {
    Core::EventsRewardType RewardType = Core::EventsRewardType::Hints;
    std::shared_ptr<Core::CommonRewardSliderPage> RewardPage;
};

// The reward popup's page templates: the award page in its two forms and one
// page per reward type.
class BramblerunEventRewardsSliderPagesScriptable {
public:
    BramblerunEventRewardsSliderPagesScriptable() = default;
    BramblerunEventRewardsSliderPagesScriptable(std::shared_ptr<Core::CommonRewardSliderPage> awardPageSolo,
                                                std::shared_ptr<Core::CommonRewardSliderPage> awardPageAdditional,
                                                std::vector<BramblerunCommonRewardItem> commonRewardPages)
        : _awardPageSolo(std::move(awardPageSolo)),
          _awardPageAdditional(std::move(awardPageAdditional)),
          _commonRewardPages(std::move(commonRewardPages)) {}

    // The award page when no reward page follows it.
    [[nodiscard]] const std::shared_ptr<Core::CommonRewardSliderPage>& AwardPageSolo() const { return _awardPageSolo; }
    // The award page when reward pages follow it.
    [[nodiscard]] const std::shared_ptr<Core::CommonRewardSliderPage>& AwardPageAdditional() const {
        return _awardPageAdditional;
    }
    // The page of the first item of that reward type; null when none.
    [[nodiscard]] std::shared_ptr<Core::CommonRewardSliderPage> GetRewardPage(Core::EventsRewardType type) const;

private:
    std::shared_ptr<Core::CommonRewardSliderPage> _awardPageSolo;
    std::shared_ptr<Core::CommonRewardSliderPage> _awardPageAdditional;
    std::vector<BramblerunCommonRewardItem> _commonRewardPages;
};

}  // namespace Quillfern::Events::Bramblerun
