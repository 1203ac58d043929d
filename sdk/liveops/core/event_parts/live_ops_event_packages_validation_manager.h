#pragma once
// LiveOpsEventPackagesValidationManager: tracks the download and the check
// of an event's four packages (banner, resources, texts, levels) and hands
// what they carry to the event. Packages are checked only once the event is
// current (AllowValidation): the downloaded ones then, later ones as they
// arrive. A package that fails its check stays invalid for this object; each
// failure sends the "content" validation error. Without a banner package the
// banner comes from the resources package and counts as downloaded and valid.
// The checks: the banner data, its template and texts; the resources'
// LiveOpsBundleData; the texts' "LocalizationFiles" asset; the event's own
// levels check. The errors: "wrong_banner" (or "wrong_banner_type_<banner
// type>"), "wrong_resources", "wrong_localization", or the levels check's own
// ("wrong_levels_sequence_null" when it gives none).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/liveops/core/progress/live_ops_stage_based_progress.h"
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"
#include "sdk/services/localization/localization_files.h"

namespace LiveOps {

struct LevelsCheckResult {
    bool Ok = false;
    std::optional<LiveOpsSequence> Sequence;
    std::string Error;
};

using TextFiles = std::shared_ptr<Quillfern::Localization::LocalizationTextFiles>;
using ValidateLevelsDelegate = std::function<LevelsCheckResult()>;
using ValidatedBannerDelegate =
    std::function<void(std::shared_ptr<LiveOpsBannerData>, std::shared_ptr<LiveOpsBannerTemplate>, TextFiles)>;
using ValidatedResourcesDelegate = std::function<void(
    std::shared_ptr<LiveOpsBundleData>, std::shared_ptr<LiveOpsBannerData>, std::shared_ptr<LiveOpsBannerTemplate>)>;
using ValidatedLocalizationDelegate = std::function<void(TextFiles)>;
using ValidatedLevelsDelegate = std::function<void(const LiveOpsSequence&)>;

class LiveOpsEventPackagesValidationManager {
public:
    struct Callbacks {
        ValidateLevelsDelegate ExternalLevelsValidation;
        ValidatedBannerDelegate OnBannerValidated;
        ValidatedResourcesDelegate OnResourcesValidated;
        ValidatedLocalizationDelegate OnLocalizationValidated;
        ValidatedLevelsDelegate OnLevelsValidated;
    };

    LiveOpsEventPackagesValidationManager(LiveOpsEventConfig config,
                                          std::shared_ptr<LiveOpsResourceManager> resourceManager,
                                          std::string analyticsBannerType, Callbacks callbacks);

    void AllowValidation();
    void ValidateDownloaded();
    // Throws Quillfern::Core::ArgumentOutOfRangeException "resourceType" for
    // a type outside the four.
    void SetPackageDownloaded(LiveOpsResourceType resourceType);
    [[nodiscard]] bool CanShowBanner() const;
    // None when all four are valid; else the packs not both downloaded and
    // valid, in the order banner, resources, texts, levels.
    [[nodiscard]] std::optional<std::vector<PackId>> GetAllowedToUpdatePacks() const;

    [[nodiscard]] bool IsInternalBanner() const { return _isInternalBanner; }
    bool IsPackageDownloadedBanner = false;
    bool IsPackageDownloadedResources = false;
    bool IsPackageDownloadedLocalization = false;
    bool IsPackageDownloadedLevels = false;
    bool IsPackagesDownloadedAll = false;
    bool IsPackageValidBanner = false;
    bool IsPackageValidResources = false;
    bool IsPackageValidLocalization = false;
    bool IsPackageValidLevels = false;
    bool IsPackagesValidAll = false;

private:
    void Validate(LiveOpsResourceType type);
    void ValidateBanner();
    void ValidateResources();
    void ValidateLocalization();
    void ValidateLevels();
    void Recompute();
    void Fail(const std::string& message) const;
    [[nodiscard]] static int PackIdOf(const std::optional<LiveOpsConfigResource>& pack) { return pack ? pack->id : 0; }

    LiveOpsEventConfig _config;
    std::shared_ptr<LiveOpsResourceManager> _resourceManager;
    bool _isInternalBanner;
    std::string _analyticsBannerType;
    Callbacks _callbacks;
    bool _isValidationAllowed = false;
    // Checked once per object, whatever the result.
    bool _checkedBanner = false, _checkedResources = false, _checkedLocalization = false, _checkedLevels = false;
};

}  // namespace LiveOps
