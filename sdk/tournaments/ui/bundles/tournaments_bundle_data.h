#pragma once
// TournamentsBundleData: the root asset "TournamentsBundleData" of a
// tournament bundle, with the checks a bundle must pass before it is
// installed. Bundles are QFR packages of named assets; the root asset is
// JSON naming the bundle's other assets:
//
//   {"UiScreenSettings":{"Phone":["TournamentsWindow"],"Tablet":["TournamentsWindowTablet"]},
//    "TutorialPages":["TutorialPage1","TutorialPage2"],
//    "AwardPageTemplate":"AwardPage","AwardPageTemplateAvatar":"AwardPageAvatar",
//    "Localization":"Localization",
//    "Banners":[{"BannerType":"main","BannerPath":"Banner"}],
//    "PromoWidgetAsset":{"SpritePath":"promo.png","SpriteArabicPath":"promo_ar.png",
//                        "Background":"promo_bg.png","TitleColor":[1,1,1,1],"TextColor":[1,1,1,0.8]}}
//
// Templates are screen-template JSON assets, "Localization" is a
// localization file set asset (`EventLocalizationFiles` JSON), sprites are
// PNG assets. A named asset the bundle lacks leaves its field empty, so the
// bundle fails IsValid rather than failing to read.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/color.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Quillfern::Localization {
class ILocalizationFiles;
}

namespace Quillfern::UI {
class UiSceneSettings;
struct SlidedPages;
}  // namespace Quillfern::UI

namespace Quillfern::Tournaments {

struct TournamentsBundleBannerData {
    std::string BannerType;
    std::string BannerPath;

    // Valid when the type and then the path are not empty; `error` gets
    // "BannerType is null or empty" or "BannerPath is null or empty".
    [[nodiscard]] bool IsValid(std::string* error = nullptr) const;
};

struct TournamentsPromoWidgetAsset {
    std::string SpritePath;
    std::string SpriteArabicPath;
    std::shared_ptr<Engine::Sprite> Background;
    Engine::Color TitleColor{1, 1, 1, 1};
    Engine::Color TextColor{1, 1, 1, 0.8f};

    // The background is set and both sprite paths are not empty.
    [[nodiscard]] bool IsValid() const;
};

class TournamentsBundleData {
public:
    static constexpr const char* AssetName = "TournamentsBundleData";

    TournamentsBundleData() = default;
    // Destroys the template objects made for this data (while a scene runs).
    ~TournamentsBundleData();
    TournamentsBundleData(const TournamentsBundleData&) = delete;
    TournamentsBundleData& operator=(const TournamentsBundleData&) = delete;

    std::shared_ptr<UI::UiSceneSettings> UiScreenSettings;
    std::shared_ptr<UI::SlidedPages> TutorialPages;
    std::shared_ptr<Engine::GameObject> AwardPageTemplate;
    std::shared_ptr<Engine::GameObject> AwardPageTemplateAvatar;
    std::shared_ptr<Localization::ILocalizationFiles> Localization;
    // Null entries are entries the bundle wrote as null; none: no list.
    std::optional<std::vector<std::optional<TournamentsBundleBannerData>>> Banners;
    std::optional<TournamentsPromoWidgetAsset> PromoWidgetAsset;
    // Every template object made for the fields above; windows, slides and
    // pages are copied from them when shown, so they live as long as this.
    std::vector<std::shared_ptr<Engine::GameObject>> Objects;

    // Every part is there, the tutorial has a page, the texts have a file,
    // the banners serve `requiredBannerType` and a promo asset, when there
    // is one, is valid.
    [[nodiscard]] bool IsValid(const std::string& requiredBannerType) const;
    // An empty type passes; otherwise the first valid entry of that type
    // passes, and a missing or invalid entry before it fails.
    [[nodiscard]] bool AreBannersValid(const std::string& requiredBannerType) const;
};

}  // namespace Quillfern::Tournaments
