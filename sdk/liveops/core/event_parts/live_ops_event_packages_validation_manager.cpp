/*
 * Takes each package of an event from downloaded through checked to valid; nothing here clears a
 * flag again. A download report sets its flag and, once validation is allowed, starts that
 * package's check, while AllowValidation catches up on earlier reports. A check loads assets
 * through the resource manager, or asks the levels callback. It then either sends an error, or
 * sets the valid flag, refreshes the combined flags and hands the result to the package's
 * callback.
 */
#include "sdk/liveops/core/event_parts/live_ops_event_packages_validation_manager.h"

#include "sdk/core/exceptions.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/services/localization/event_localization_files.h"

namespace LiveOps {

using Quillfern::Localization::EventLocalizationFiles;

LiveOpsEventPackagesValidationManager::LiveOpsEventPackagesValidationManager(
    LiveOpsEventConfig config, std::shared_ptr<LiveOpsResourceManager> resourceManager, std::string analyticsBannerType,
    Callbacks callbacks)
    : _config(std::move(config)),
      _resourceManager(std::move(resourceManager)),
      _isInternalBanner(!_config.banner_pack.has_value()),
      _analyticsBannerType(std::move(analyticsBannerType)),
      _callbacks(std::move(callbacks)) {
    // Without a banner package there is nothing to download or check, so the banner's three flags
    // start out true. The combined flags need no refresh, since the other three packages are still
    // false.
    if (_isInternalBanner) {
        IsPackageDownloadedBanner = true;
        IsPackageValidBanner = true;
        _checkedBanner = true;
    }
}

void LiveOpsEventPackagesValidationManager::AllowValidation() {
    // Set before the catch-up, so that a package reported from inside one of the callbacks is
    // checked too.
    _isValidationAllowed = true;
    ValidateDownloaded();
}

void LiveOpsEventPackagesValidationManager::ValidateDownloaded() {
    // The content of an internal banner is loaded and checked with the resources package instead.
    if (IsPackageDownloadedBanner && !_isInternalBanner) Validate(LiveOpsResourceType::Banner);
    if (IsPackageDownloadedResources) Validate(LiveOpsResourceType::ResourcePack);
    if (IsPackageDownloadedLocalization) Validate(LiveOpsResourceType::Localization);
    if (IsPackageDownloadedLevels) Validate(LiveOpsResourceType::LevelsPack);
}

void LiveOpsEventPackagesValidationManager::SetPackageDownloaded(LiveOpsResourceType resourceType) {
    // Points at the flag of the reported package, so the duplicate test and the update are written
    // once. It stays null for a value outside the four cases.
    bool* flag = nullptr;
    switch (resourceType) {
        case LiveOpsResourceType::ResourcePack:
            flag = &IsPackageDownloadedResources;
            break;
        case LiveOpsResourceType::LevelsPack:
            flag = &IsPackageDownloadedLevels;
            break;
        case LiveOpsResourceType::Localization:
            flag = &IsPackageDownloadedLocalization;
            break;
        case LiveOpsResourceType::Banner:
            flag = &IsPackageDownloadedBanner;
            break;
    }
    if (flag == nullptr) throw Quillfern::Core::ArgumentOutOfRangeException("resourceType");
    // A repeated report ends here. So does a banner report when the banner is internal, as the
    // constructor has set its flag.
    if (*flag) return;
    *flag = true;
    Recompute();
    if (_isValidationAllowed) Validate(resourceType);
}

void LiveOpsEventPackagesValidationManager::Validate(LiveOpsResourceType type) {
    switch (type) {
        case LiveOpsResourceType::Banner:
            // std::exchange marks the package as checked before the check runs, so neither a
            // failure nor a callback that leads back here can start it a second time.
            if (!std::exchange(_checkedBanner, true)) ValidateBanner();
            break;
        case LiveOpsResourceType::ResourcePack:
            if (!std::exchange(_checkedResources, true)) ValidateResources();
            break;
        case LiveOpsResourceType::Localization:
            if (!std::exchange(_checkedLocalization, true)) ValidateLocalization();
            break;
        case LiveOpsResourceType::LevelsPack:
            if (!std::exchange(_checkedLevels, true)) ValidateLevels();
            break;
    }
}

void LiveOpsEventPackagesValidationManager::ValidateBanner() {
    const int pack = PackIdOf(_config.banner_pack);
    auto [data, view] = _resourceManager->LoadBannerDataAndView(pack, LiveOpsResourceType::Banner);
    const auto texts = _resourceManager->LoadResource<EventLocalizationFiles>(pack, LiveOpsResourceType::Banner);
    // Texts can load and still carry no Files, which counts as a broken banner.
    if (!data || !view || !texts || !texts->Files) {
        Fail(_analyticsBannerType.empty() ? std::string("wrong_banner") : "wrong_banner_type_" + _analyticsBannerType);
        return;  // what did load is dropped here
    }
    // The flags are updated before the callback, so a handler that calls CanShowBanner or reads
    // IsPackagesValidAll already sees this package as valid.
    IsPackageValidBanner = true;
    Recompute();
    if (_callbacks.OnBannerValidated) _callbacks.OnBannerValidated(std::move(data), std::move(view), texts->Files);
}

void LiveOpsEventPackagesValidationManager::ValidateResources() {
    const int pack = PackIdOf(_config.resource_pack);
    auto bundle = _resourceManager->LoadResource<LiveOpsBundleData>(pack, LiveOpsResourceType::ResourcePack);
    std::shared_ptr<LiveOpsBannerData> data;
    std::shared_ptr<LiveOpsBannerTemplate> view;
    // With a separate banner package, data and view stay null and reach the callback that way.
    if (bundle && _isInternalBanner) {
        std::tie(data, view) = _resourceManager->LoadBannerDataAndView(pack, LiveOpsResourceType::ResourcePack);
    }
    if (!bundle || (_isInternalBanner && (!data || !view))) {
        Fail("wrong_resources");
        return;
    }
    IsPackageValidResources = true;
    Recompute();
    if (_callbacks.OnResourcesValidated)
        _callbacks.OnResourcesValidated(std::move(bundle), std::move(data), std::move(view));
}

void LiveOpsEventPackagesValidationManager::ValidateLocalization() {
    const auto texts = _resourceManager->LoadResource<EventLocalizationFiles>(PackIdOf(_config.localization),
                                                                              LiveOpsResourceType::Localization);
    if (!texts || !texts->Files) {
        Fail("wrong_localization");
        return;
    }
    IsPackageValidLocalization = true;
    Recompute();
    if (_callbacks.OnLocalizationValidated) _callbacks.OnLocalizationValidated(texts->Files);
}

void LiveOpsEventPackagesValidationManager::ValidateLevels() {
    // Without a levels callback the default result has Ok false and an empty Error, so the package
    // fails as "wrong_levels_sequence_null".
    const auto result =
        _callbacks.ExternalLevelsValidation ? _callbacks.ExternalLevelsValidation() : LevelsCheckResult{};
    // Ok without a sequence fails too, because the callback below dereferences the sequence.
    if (!result.Ok || !result.Sequence) {
        Fail(result.Error.empty() ? std::string("wrong_levels_sequence_null") : result.Error);
        return;
    }
    IsPackageValidLevels = true;
    Recompute();
    if (_callbacks.OnLevelsValidated) _callbacks.OnLevelsValidated(*result.Sequence);
}

void LiveOpsEventPackagesValidationManager::Recompute() {
    // Both combined flags are derived from the single ones, so this has to run after a single flag
    // changes or they go stale.
    IsPackagesDownloadedAll = IsPackageDownloadedBanner && IsPackageDownloadedResources &&
                              IsPackageDownloadedLocalization && IsPackageDownloadedLevels;
    IsPackagesValidAll =
        IsPackageValidBanner && IsPackageValidResources && IsPackageValidLocalization && IsPackageValidLevels;
}

void LiveOpsEventPackagesValidationManager::Fail(const std::string& message) const {
    LiveOpsAnalytics::LiveOpsValidationError(_config.analytics_id.value_or(""), _config.id, FailReason::content,
                                             message);
}

bool LiveOpsEventPackagesValidationManager::CanShowBanner() const {
    // An internal banner also needs the localization package, since only a banner package is
    // checked for texts of its own.
    return _isInternalBanner ? IsPackageValidResources && IsPackageValidLocalization : IsPackageValidBanner;
}

std::optional<std::vector<PackId>> LiveOpsEventPackagesValidationManager::GetAllowedToUpdatePacks() const {
    if (IsPackagesValidAll) return std::nullopt;
    std::vector<PackId> packs;
    packs.reserve(4);
    const auto add = [&](bool downloaded, bool valid, LiveOpsResourceType type,
                         const std::optional<LiveOpsConfigResource>& pack) {
        // A package that is still missing and one that failed its check are both listed. An
        // internal banner has both flags from the start, so it is never listed with the id 0.
        if (!(downloaded && valid)) packs.push_back({type, PackIdOf(pack)});
    };
    add(IsPackageDownloadedBanner, IsPackageValidBanner, LiveOpsResourceType::Banner, _config.banner_pack);
    add(IsPackageDownloadedResources, IsPackageValidResources, LiveOpsResourceType::ResourcePack,
        _config.resource_pack);
    add(IsPackageDownloadedLocalization, IsPackageValidLocalization, LiveOpsResourceType::Localization,
        _config.localization);
    add(IsPackageDownloadedLevels, IsPackageValidLevels, LiveOpsResourceType::LevelsPack, _config.level_pack);
    return packs;
}

}  // namespace LiveOps
