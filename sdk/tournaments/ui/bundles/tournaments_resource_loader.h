#pragma once
// TournamentsResourceLoader: the current tournament's bundle, in two stages
// that the event controller drives. The download starts when the service
// first answers with the tournament; the bytes stay in memory until the
// tournament's screens are needed, when the bundle is loaded, checked and
// installed. A bundle that fails to load or to validate is deleted from the
// content cache, so it is downloaded again next time. Stale completions
// (after ClearAllData or a newer request) count as no longer needed and
// their data is deleted. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/tournaments/event/tournaments_event_services.h"
#include "sdk/tournaments/ui/bundles/tournaments_bundle_data.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Quillfern::Tournaments {

class TournamentsAbResourceManager;
class TournamentsBundleDataController;
class TournamentsInitializationData;
class TournamentsLocalizationController;
class TournamentsResourceManager;
class TournamentsSettings;

// A downloaded bundle waiting to be loaded.
struct RawBundleData {
    std::string resourceId;
    std::vector<std::uint8_t> rawAbData;
};

class TournamentsResourceLoader final : public ITournamentsEventResources {
public:
    // Uses the host data's content service, local storage (for
    // "cached_resources", in `directory` or the module's folder), windows
    // manager and banner type; `appVersion` drives the old-version sweep.
    // `localization` may be null.
    TournamentsResourceLoader(std::shared_ptr<const TournamentsSettings> settings,
                              std::shared_ptr<TournamentsInitializationData> data, const std::string& appVersion,
                              TournamentsLocalizationController* localization, const std::string& directory = {});
    ~TournamentsResourceLoader() override;

    // Fetches the tournament's content resource (its Vexa id, else the settings'
    // DefaultBundleDataName) and keeps the bytes until LoadBundleData.
    void DownloadTournamentResources(const TournamentsResponseData& response,
                                     std::function<void(const std::string&)> loaded) override;
    void CleanUpAfterDownload(const std::string& resourceName) override;
    [[nodiscard]] bool HasBundleData() const override { return CurrentBundleData() != nullptr; }
    void LoadBundleData(const std::string& tournamentName, std::function<void()> installed) override;
    void ClearAllData() override;

    void CleanUpAfterLoadToMemory(const std::string& resourceId);
    // The banner template of `requiredBannerType` from `banners`; none (and a
    // handled-error report, once per loader and kind) when the list has no
    // valid entry of the type or the bundle lacks the template.
    [[nodiscard]] std::shared_ptr<Engine::GameObject> LoadBannerTemplate(
        const std::string& requiredBannerType,
        const std::optional<std::vector<std::optional<TournamentsBundleBannerData>>>& banners);
    // The installed bundle's promo sprite for the interface's direction; none
    // without a valid promo asset.
    [[nodiscard]] std::shared_ptr<Engine::Sprite> LoadPromoWidgetSprite(bool isArabic) const;
    // The content id; the settings' default bundle name when it is empty.
    [[nodiscard]] std::string GetResourceName(const std::string& contentId) const;
    [[nodiscard]] bool IsVexaResourceStillNeeded(const std::string& id) const;
    [[nodiscard]] bool IsBundleStillNeeded(const std::string& id) const;

    [[nodiscard]] TournamentsBundleDataController& BundleData() { return *_bundleData; }
    [[nodiscard]] std::shared_ptr<TournamentsBundleData> CurrentBundleData() const;
    [[nodiscard]] TournamentsResourceManager& VexaResources() { return *_vexaResourceLoader; }
    [[nodiscard]] TournamentsAbResourceManager& Bundles() { return *_bundlesResourceLoader; }
    [[nodiscard]] const std::optional<RawBundleData>& Downloaded() const { return _data; }

private:
    std::shared_ptr<const TournamentsSettings> _settings;
    std::shared_ptr<TournamentsInitializationData> _initData;
    std::unique_ptr<TournamentsResourceManager> _vexaResourceLoader;
    std::shared_ptr<TournamentsAbResourceManager> _bundlesResourceLoader;
    std::unique_ptr<TournamentsBundleDataController> _bundleData;
    std::string _loadingVexaResourceId;
    std::string _loadingAssetResourceId;
    std::optional<RawBundleData> _data;
    bool _bannerIsNullExceptionSent = false;
    bool _bannerTypeIsNotFoundExceptionSent = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillfern::Tournaments
