/*
 * Brings a tournament's bundle from download to installation in two stages and serves banners and
 * promo sprites from it afterwards. DownloadTournamentResources puts the raw bytes into `_data`,
 * and LoadBundleData then opens them, validates the result and hands it to the bundle data
 * controller. Each stage keeps the id it is working on, empty when idle, which blocks a second
 * start and lets a late callback see that its result is no longer wanted. ClearAllData resets both
 * stages and uninstalls the data.
 */
#include "sdk/tournaments/ui/bundles/tournaments_resource_loader.h"

#include "engine/core/game_object.h"
#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/backend/tournaments_response.h"
#include "sdk/tournaments/integration/i_tournaments_ui_adapter.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/ui/bundles/tournaments_ab_resource_manager.h"
#include "sdk/tournaments/ui/bundles/tournaments_bundle_data_controller.h"
#include "sdk/tournaments/ui/bundles/tournaments_resource_manager.h"

namespace Quillfern::Tournaments {

namespace {
constexpr const char* BannerSource = "TournamentsUiController";
constexpr const char* BannerSubject = "TournamentsBannerView";
}  // namespace

TournamentsResourceLoader::TournamentsResourceLoader(std::shared_ptr<const TournamentsSettings> settings,
                                                     std::shared_ptr<TournamentsInitializationData> data,
                                                     const std::string& appVersion,
                                                     TournamentsLocalizationController* localization,
                                                     const std::string& directory)
    : _settings(std::move(settings)), _initData(std::move(data)) {
    // `data` and its LocalStorage must not be null, as both are dereferenced here.
    _vexaResourceLoader = std::make_unique<TournamentsResourceManager>(_initData->ResourcesProvider,
                                                                       *_initData->LocalStorage, appVersion, directory);
    _bundlesResourceLoader = TournamentsAbResourceManager::Create();
    // Captured weakly so that the getter does not extend the life of the initialization data. The
    // adapter is asked on each call, so a windows manager that becomes available later is still
    // found.
    std::weak_ptr<TournamentsInitializationData> weakData = _initData;
    _bundleData = std::make_unique<TournamentsBundleDataController>(localization, [weakData]() -> UI::IWindowsManager* {
        const auto data = weakData.lock();
        return data && data->UiAdapter ? data->UiAdapter->GetWindowsManager() : nullptr;
    });
}

TournamentsResourceLoader::~TournamentsResourceLoader() = default;

// A non-empty id wins. An empty one is replaced by the default name from the settings, or returned
// empty when there are no settings.
std::string TournamentsResourceLoader::GetResourceName(const std::string& contentId) const {
    if (!contentId.empty() || !_settings) return contentId;
    return _settings->DefaultBundleDataName();
}

bool TournamentsResourceLoader::IsVexaResourceStillNeeded(const std::string& id) const {
    return !_loadingVexaResourceId.empty() && _loadingVexaResourceId == id;
}

bool TournamentsResourceLoader::IsBundleStillNeeded(const std::string& id) const {
    return !_loadingAssetResourceId.empty() && _loadingAssetResourceId == id;
}

std::shared_ptr<TournamentsBundleData> TournamentsResourceLoader::CurrentBundleData() const {
    return _bundleData->CurrentBundleData();
}

void TournamentsResourceLoader::DownloadTournamentResources(const TournamentsResponseData& response,
                                                            std::function<void(const std::string&)> loaded) {
    // A request made during a download is dropped without calling `loaded`.
    if (!_loadingVexaResourceId.empty()) return;
    const auto* actual = TournamentsResponse::GetActualTournamentResponse(response);
    const auto* info = actual ? TournamentsResponse::Info(*actual) : nullptr;
    const std::string name = GetResourceName(info ? info->Vexa : std::string());
    const std::string tournamentName = info ? info->Name : std::string();
    // Set before the download is started, so a callback that ran during that call would already
    // find its id.
    _loadingVexaResourceId = name;
    const std::weak_ptr<bool> alive = _alive;
    _vexaResourceLoader->DownloadResource(
        name, tournamentName,
        [this, alive, name, tournamentName, loaded](const std::vector<std::uint8_t>& bytes) {
            // The callbacks capture `this`, so they must leave before touching any member once the
            // loader is gone.
            if (alive.expired()) return;
            // Read before the id is cleared on the next line; afterwards the answer would be false
            // every time.
            const bool stillNeeded = IsVexaResourceStillNeeded(name);
            // Clears the id only if it is still this download's. If A was started, ClearAllData
            // ran and B was started, A's late callback leaves B's id alone and merely unloads A.
            if (_loadingVexaResourceId == name) _loadingVexaResourceId.clear();
            if (bytes.empty()) {
                TournamentsAnalytics::ContentError(tournamentName);
                _vexaResourceLoader->UnloadVexaResource(name);
            } else if (!stillNeeded) {
                _vexaResourceLoader->UnloadVexaResource(name);
            } else {
                _data = RawBundleData{name, bytes};
                if (loaded) loaded(name);
            }
        },
        [this, alive](const std::string& id) {
            if (alive.expired()) return;
            if (_loadingVexaResourceId == id) _loadingVexaResourceId.clear();
        });
}

void TournamentsResourceLoader::LoadBundleData(const std::string& tournamentName, std::function<void()> installed) {
    // Needs downloaded bytes with an id and no bundle load in progress; otherwise it returns
    // without calling `installed`.
    if (!_data || _data->rawAbData.empty() || _data->resourceId.empty() || !_loadingAssetResourceId.empty()) return;
    const std::string id = _data->resourceId;
    _loadingAssetResourceId = id;
    const std::weak_ptr<bool> alive = _alive;
    const std::string bannerType = _initData->BannerType;
    // The bytes are passed as a copy, so `_data` keeps its own until the outcome is known.
    _bundlesResourceLoader->LoadBundleData(
        tournamentName, _data->rawAbData,
        [this, alive, id, tournamentName, bannerType, installed](std::shared_ptr<TournamentsBundleData> loaded) {
            if (alive.expired()) return;
            const bool stillNeeded = IsBundleStillNeeded(id);
            if (_loadingAssetResourceId == id) _loadingAssetResourceId.clear();
            if (!stillNeeded) {
                // The result is not wanted any more, so it is thrown away without an error event.
                CleanUpAfterLoadToMemory(id);
            } else if (loaded && loaded->IsValid(bannerType)) {
                // The raw bytes are no longer needed once the opened bundle has passed its checks.
                _data.reset();
                _bundleData->SetCurrentBundleData(id, std::move(loaded));
                if (installed) installed();
            } else {
                // The bundle opened and was read, so the resource manager reported nothing; the
                // event for failed validation has to be sent here. The failure callback below
                // sends none, because there the resource manager has already done so.
                TournamentsAnalytics::ContentError(tournamentName);
                CleanUpAfterLoadToMemory(id);
            }
        },
        [this, alive, id] {
            if (alive.expired()) return;
            CleanUpAfterDownload(id);
            if (_loadingAssetResourceId == id) _loadingAssetResourceId.clear();
        });
}

void TournamentsResourceLoader::CleanUpAfterDownload(const std::string& resourceName) {
    _vexaResourceLoader->UnloadVexaResource(resourceName);
    _data.reset();
}

// Used when a bundle was opened but will not be installed: drops the downloaded copy and closes
// the bundle. The load has already ended by then, and the flag set by Cancel is cleared when the
// next load starts.
void TournamentsResourceLoader::CleanUpAfterLoadToMemory(const std::string& resourceId) {
    CleanUpAfterDownload(resourceId);
    _bundlesResourceLoader->UnloadBundle();
    _bundlesResourceLoader->Cancel();
}

void TournamentsResourceLoader::ClearAllData() {
    _loadingVexaResourceId.clear();
    // Has to be cleared here, because a cancelled load runs neither callback. If the id stayed
    // set, LoadBundleData would refuse every later request.
    _loadingAssetResourceId.clear();
    // Uninstalls the texts and screen settings before the bundle they came from is unloaded below.
    _bundleData->SetCurrentBundleData({}, nullptr);
    _data.reset();
    _bundlesResourceLoader->UnloadData();
}

// Makes a new template object for the first valid banner of the required type, or gives null. The
// object is not added to the bundle data's `Objects`, so the caller has to destroy it.
std::shared_ptr<Engine::GameObject> TournamentsResourceLoader::LoadBannerTemplate(
    const std::string& requiredBannerType,
    const std::optional<std::vector<std::optional<TournamentsBundleBannerData>>>& banners) {
    std::string path;
    std::string failure;
    if (!banners || banners->empty()) {
        failure = "TryGetBannerPath - banners list in bundle data is null or empty. Required banner type ";
    } else {
        for (const auto& banner : *banners) {
            // Empty and invalid entries are passed over here, whereas AreBannersValid fails on
            // them. A match has a non-empty path, so an empty `path` after the loop means that
            // nothing matched.
            if (banner && banner->IsValid() && banner->BannerType == requiredBannerType) {
                path = banner->BannerPath;
                break;
            }
        }
        if (path.empty())
            failure = "TryGetBannerPath - can't find banner settings in bundle data. Required banner type ";
    }
    if (!failure.empty()) {
        // The flag covers both failure texts above, so after one of them has been sent, repeated
        // calls do not send either again.
        if (!_bannerTypeIsNotFoundExceptionSent) {
            _bannerTypeIsNotFoundExceptionSent = true;
            TournamentsAnalytics::GameHandledException(BannerSource, TournamentsAnalytics::ExceptionReason::no_data,
                                                       BannerSubject, failure + requiredBannerType);
        }
        return nullptr;
    }
    auto banner = _bundlesResourceLoader->LoadTemplate(path);
    // A path that is listed but yields no template is a separate problem with its own flag, so it
    // is still reported after a missing banner type was.
    if (!banner && !_bannerIsNullExceptionSent) {
        _bannerIsNullExceptionSent = true;
        TournamentsAnalytics::GameHandledException(
            BannerSource, TournamentsAnalytics::ExceptionReason::no_file, BannerSubject,
            "Banner loaded from bundle is null. Required banner type " + requiredBannerType);
    }
    return banner;
}

std::shared_ptr<Engine::Sprite> TournamentsResourceLoader::LoadPromoWidgetSprite(bool isArabic) const {
    const auto data = CurrentBundleData();
    if (!data || !data->PromoWidgetAsset || !data->PromoWidgetAsset->IsValid()) return nullptr;
    // Reads from the bundle that was left open after installation, so this gives null once that
    // bundle has been unloaded.
    return _bundlesResourceLoader->LoadSprite(isArabic ? data->PromoWidgetAsset->SpriteArabicPath
                                                       : data->PromoWidgetAsset->SpritePath);
}

}  // namespace Quillfern::Tournaments
