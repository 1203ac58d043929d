/*
 * Fetches the rate prompt's text bundle by id, opens it in memory and hands the texts read from it
 * to the caller. LoadTextLocalization starts the request, and its byte callback passes the result
 * to Read. A failed download and a failed read each store their reason in _lastError before
 * logging it and run onFailure last, while only a bundle whose texts were read replaces the kept
 * one.
 */
#include "sdk/ui/rateus/rate_us_resources_manager.h"

#include "sdk/core/q_debug.h"
#include "sdk/native/rateus/rate_us_analytics.h"
#include "sdk/net/bundles/event_asset_bundle.h"
#include "sdk/net/vexa/resources_provider.h"
#include "sdk/ui/rateus/rate_us_localization_config.h"

namespace Quillfern::RateUs {

void RateUsResourcesManager::LoadTextLocalization(const std::string& id, Loaded onSuccess,
                                                  std::function<void()> onFailure) {
    if (!_content) {
        _lastError = "no content service";
        if (onFailure) onFailure();
        return;
    }
    // The callbacks hold the manager weakly, so a pending request does not keep it alive; once it
    // is gone, neither onSuccess nor onFailure runs.
    std::weak_ptr<RateUsResourcesManager> weak = weak_from_this();
    auto read = [weak, id, onSuccess, onFailure](const VEXA::Bytes& bytes) {
        if (auto self = weak.lock()) self->Read(id, bytes, onSuccess, onFailure);
    };
    _content->GetResourceAsBytesArray(
        id, read,
        [weak, id, onFailure] {
            auto self = weak.lock();
            if (!self) return;
            self->_lastError = "the download of " + id + " failed";
            Core::QDebug::LogWarning("[rate us] " + self->_lastError + ": the app's texts serve the prompt");
            RateUsAnalytics::SendLocalizationDownloadFailedEvent(id);
            if (onFailure) onFailure();
        },
        {}, 0);
}

void RateUsResourcesManager::Read(const std::string& id, std::vector<std::uint8_t> bytes, const Loaded& onSuccess,
                                  const std::function<void()>& onFailure) {
    std::shared_ptr<RateUsLocalizationConfig> config;
    auto opened = Bundles::EventAssetBundle::LoadFromMemory(std::move(bytes));
    if (!opened) {
        _lastError = opened.ErrorMessage();
    } else {
        const auto bundle = opened.Value();
        const auto* asset = bundle->Find(std::string(RateUsLocalizationConfig::BundleAssetType));
        auto assetBytes = asset ? bundle->Bytes(*asset) : std::nullopt;
        // The missing asset is tested first because it also leaves assetBytes empty, and the
        // message of the next branch needs asset to be non-null.
        if (!asset) {
            _lastError = "the bundle has no asset of type RateUsLocalizationConfig";
        } else if (!assetBytes) {
            _lastError = "the bundle cannot deliver " + asset->Name;
        } else {
            config = RateUsLocalizationConfig::FromBundleBytes(std::move(*assetBytes), _lastError);
        }
        // The bundle stays loaded only while its texts serve the prompt.
        if (config) _bundle = bundle;
    }
    if (!config) {
        Core::QDebug::LogWarning("[rate us] " + id + " cannot be read (" + _lastError +
                                 "): the app's texts serve the prompt");
        // Invalidated before onFailure runs, so a retry started from there comes after the
        // invalidation.
        _content->InvalidateResource(id);
        RateUsAnalytics::SendLocalizationReadFailedEvent(id);
        if (onFailure) onFailure();
        return;
    }
    _lastError.clear();
    if (onSuccess) onSuccess(std::move(config));
}

}  // namespace Quillfern::RateUs
