/*
 * Keeps one award catalog in memory, refreshed from the backend and indexed by award id. An update
 * sends the held ETag; a usable answer is saved to disk, replaces the catalog and rebuilds the
 * index, and EndUpdate then tells the listeners. Asynchronous lookups answer from the index when
 * they can, and otherwise wait for that same event. The _isUpdating flag ties these paths
 * together, since it decides whether a call may send a request.
 */
#include "sdk/awards/formats/catalog/awards_meta_manager.h"

#include <memory>

#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/awards/core/settings/awards_logs.h"
#include "sdk/awards/formats/containers/awards_system_serializer.h"
#include "sdk/net/http/response_headers.h"

namespace Quillfern::Awards::AwardsSystem {

AwardsMetaManager::AwardsMetaManager(AwardsBackendController& backend, AwardsDataManager& dataManager,
                                     DataManagement::IDataProvider& dataProvider)
    : _awardsBackendController(backend), _dataManager(dataManager), _dataProvider(dataProvider) {
    // The ETag is read only with a restored catalog. Sent without one, it could bring a 304 and
    // leave nothing to show.
    if (auto saved = _dataManager.GetSavedCatalogFile()) {
        ApplyCatalog(std::move(*saved));
        _catalogEtag = _dataProvider.GetValue<std::string>(Constants::SavedCatalogEtagKey, "");
    }
}

void AwardsMetaManager::Initialize() {
    _needUpdate = _awardsBackendController.OnNeedUpdateCatalog().Subscribe([this] { UpdateAwardsCatalog(); });
    UpdateAwardsCatalog();
}

void AwardsMetaManager::UpdateAwardsCatalog() {
    if (_isUpdating) {
        _onUpdated.Raise(false);
        return;
    }
    // Set before the request goes out, so that an answer arriving within the call still finds it
    // set and EndUpdate clears it last.
    _isUpdating = true;
    _awardsBackendController.GetAwardMetas(
        _catalogEtag, _lifetime.Guard([this](const Network::QNetworkRequestSucceedResult& r) { OnCatalogAnswer(r); }),
        _lifetime.Guard([this](const Network::QNetworkRequestFailedResult&) { EndUpdate(false); }));
}

void AwardsMetaManager::ForceLastAttemptUpdateAwardsCatalog() {
    if (_isUpdating) _awardsBackendController.ForceLastAttemptGetAwardMetas();
}

void AwardsMetaManager::OnCatalogAnswer(const Network::QNetworkRequestSucceedResult& result) {
    std::vector<std::uint8_t> body;
    if (result.DownloadHandler) {
        // The bytes are taken before the handler is disposed, because they are parsed and saved
        // further down.
        body = result.DownloadHandler->Data();
        result.DownloadHandler->Dispose();
    }
    // Must come before the body check, which would count a 304 without a body as a failure.
    if (result.ResponseCode == Constants::NotModified) {
        EndUpdate(true);
        return;
    }
    // A body that reads but holds no catalog record counts as no catalog.
    std::optional<Catalog> catalog;
    if (body.empty() || !Requests::AwardsSystemSerializer::TryDeserialize(body, catalog) || !catalog) {
        Logs::LogW(Logs::AwardsSystem, "catalog answer not usable");
        EndUpdate(false);
        return;
    }
    // Saved only once the body has parsed, so a bad answer cannot replace a good file.
    _dataManager.SetSavedCatalogFile(body);
    if (!result.ResponseHeaders.empty()) {
        if (const std::string* etag = Quillfern::Backend::FindHeader(result.ResponseHeaders, Constants::EtagHeader)) {
            _catalogEtag = *etag;
            _dataProvider.SetValue<std::string>(Constants::SavedCatalogEtagKey, _catalogEtag);
        } else {
            // The next request of this run asks without an ETag; the stored one stays.
            _catalogEtag.clear();
        }
    }
    ApplyCatalog(std::move(*catalog));
    EndUpdate(true);
}

void AwardsMetaManager::EndUpdate(bool current) {
    // Cleared before the event, so a listener can start the next update from its handler.
    _isUpdating = false;
    _onUpdated.Raise(current);
}

// The index points into the catalog's own entries, so the two must change together, and pointers
// from earlier lookups end with the old catalog. With two entries for id 5, try_emplace keeps the
// first.
void AwardsMetaManager::ApplyCatalog(Catalog catalog) {
    _awardsCatalog = std::move(catalog);
    _cachedAwards.clear();
    if (!_awardsCatalog->content) return;
    for (const auto& entry : *_awardsCatalog->content) {
        // An entry without a description names no award.
        if (entry.meta) _cachedAwards.try_emplace(entry.meta->award_id, &entry);
    }
}

const AwardsMetaManager::Entry* AwardsMetaManager::ProvideResponseAwardModel(std::uint32_t awardId) const {
    // An entry with id 0 can be in the index, so it is refused here.
    if (awardId == 0) return nullptr;
    const auto it = _cachedAwards.find(awardId);
    return it != _cachedAwards.end() ? it->second : nullptr;
}

const AwardsMetaManager::Meta* AwardsMetaManager::ProvideMeta(std::uint32_t awardId) const {
    const Entry* entry = ProvideResponseAwardModel(awardId);
    return entry && entry->meta ? &*entry->meta : nullptr;
}

std::vector<std::string> AwardsMetaManager::ProvideCdns() const {
    if (!_awardsCatalog || !_awardsCatalog->cdn) return {};
    return {_awardsCatalog->cdn->begin(), _awardsCatalog->cdn->end()};
}

void AwardsMetaManager::ProvideMeta(std::uint32_t awardId, EntriesCallback onSuccess,
                                    std::function<void()> onInternetRequiredError, Engine::CancellationToken token) {
    ProvideMetas({awardId}, std::move(onSuccess), std::move(onInternetRequiredError), std::move(token));
}

// The ids are copied into the lookup because it may run again after the caller's vector is gone.
// An empty list succeeds at once, an id given twice yields its entry twice, and id 0 always counts
// as missing.
void AwardsMetaManager::ProvideMetas(const std::vector<std::uint32_t>& awardIds, EntriesCallback onSuccess,
                                     std::function<void()> onInternetRequiredError, Engine::CancellationToken token) {
    // The entries found now, in the order asked; whether any is missing.
    auto found = [this, awardIds](bool& missing) {
        std::vector<Entry> entries;
        missing = false;
        for (const auto id : awardIds) {
            if (const Entry* entry = ProvideResponseAwardModel(id)) {
                entries.push_back(*entry);
            } else {
                missing = true;
            }
        }
        return entries;
    };
    bool missing = false;
    auto entries = found(missing);
    if (!missing) {
        if (!token.IsCancellationRequested()) onSuccess(entries);
        return;
    }
    // One-shot: the handler ends its own subscription at its first call.
    auto subscription = std::make_shared<Core::Subscription>();
    *subscription = _onUpdated.Subscribe([subscription, found, onSuccess = std::move(onSuccess),
                                          onError = std::move(onInternetRequiredError), token](bool current) {
        const auto keep = subscription;  // this handler may go with its subscription
        subscription->Reset();
        // Checked after the reset, so a cancelled lookup still ends its subscription.
        if (token.IsCancellationRequested()) return;
        if (!current) {
            onError();
            return;
        }
        // Ids the fresh catalog still lacks are left out.
        bool stillMissing = false;
        // Looks everything up again, since the update may have replaced the entries found earlier.
        // For 7, 8, 5 with 8 unknown it passes 7 and 5.
        onSuccess(found(stillMissing));
    });
    // Asking while one runs would report false at once, as if there were no internet.
    if (!_isUpdating) UpdateAwardsCatalog();
}

}  // namespace Quillfern::Awards::AwardsSystem
