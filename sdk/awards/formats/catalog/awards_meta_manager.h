#pragma once
// AwardsMetaManager: the award catalog in memory with an index by award id.
// At construction it restores the catalog file; updates ask the awards
// service with the held ETag (304 keeps the catalog), save the new body and
// its "x-quill-etag", and replace the catalog whole. One update runs at a
// time: asking while one runs answers OnUpdated(false) at once. Lookups
// never throw: an unknown id gives none, or is dropped from an asynchronous
// lookup's result. Main thread only.
//
//   AwardsMetaManager catalog(backend, data, store);
//   auto updated = catalog.OnUpdated().Subscribe([](bool current) { ... });
//   catalog.Initialize();                      // the first update
//   if (const auto* meta = catalog.ProvideMeta(id)) ... meta->Localization()["title"] ...

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/cancellation.h"
#include "sdk/awards/core/backend/awards_backend_controller.h"
#include "sdk/awards/core/data/awards_data_manager.h"
#include "sdk/awards/formats/containers/awards_catalog_models.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Quillfern::Awards::AwardsSystem {

class AwardsMetaManager {
public:
    using Catalog = RequestsModels::AwardsCatalogResponseModel;
    using Entry = RequestsModels::AwardsCatalogResponseAwardModel;
    using Meta = RequestsModels::AwardsCatalogAwardMetaModel;
    // Receives the found entries, in the order asked.
    using EntriesCallback = std::function<void(const std::vector<Entry>&)>;

    // Restores the saved catalog and its stored ETag.
    AwardsMetaManager(AwardsBackendController& backend, AwardsDataManager& dataManager,
                      DataManagement::IDataProvider& dataProvider);
    AwardsMetaManager(const AwardsMetaManager&) = delete;
    AwardsMetaManager& operator=(const AwardsMetaManager&) = delete;

    // Follows the backend's language checks, then runs the first update.
    void Initialize();
    // Starts an update, or raises OnUpdated(false) at once while one runs.
    void UpdateAwardsCatalog();
    // While an update runs: its request's pending attempt goes now, as the last.
    void ForceLastAttemptUpdateAwardsCatalog();

    // The entry of an award id; none for 0 and unknown ids.
    [[nodiscard]] const Entry* ProvideResponseAwardModel(std::uint32_t awardId) const;
    // The entry's description; none as above.
    [[nodiscard]] const Meta* ProvideMeta(std::uint32_t awardId) const;
    // The catalog's CDN bases; empty without a catalog.
    [[nodiscard]] std::vector<std::string> ProvideCdns() const;
    // The entries of the ids; when some are missing, after one update (only
    // the found ones, in order), or onInternetRequiredError when the update
    // fails. An update that already runs serves the lookup: no second one is
    // asked for. A cancelled token calls nothing.
    void ProvideMetas(const std::vector<std::uint32_t>& awardIds, EntriesCallback onSuccess,
                      std::function<void()> onInternetRequiredError, Engine::CancellationToken token = {});
    void ProvideMeta(std::uint32_t awardId, EntriesCallback onSuccess, std::function<void()> onInternetRequiredError,
                     Engine::CancellationToken token = {});

    // Raised when an update ends: true when the catalog is current.
    Core::Event<bool>& OnUpdated() { return _onUpdated; }

    // Award id -> entry of the current catalog (the first entry of an id).
    [[nodiscard]] const std::map<std::uint32_t, const Entry*>& CachedAwards() const { return _cachedAwards; }
    [[nodiscard]] const std::optional<Catalog>& AwardsCatalog() const { return _awardsCatalog; }
    [[nodiscard]] bool IsUpdating() const { return _isUpdating; }
    // The ETag the next request sends.
    [[nodiscard]] const std::string& CatalogEtag() const { return _catalogEtag; }

private:
    void OnCatalogAnswer(const Network::QNetworkRequestSucceedResult& result);
    void EndUpdate(bool current);
    void ApplyCatalog(Catalog catalog);

    AwardsBackendController& _awardsBackendController;
    AwardsDataManager& _dataManager;
    DataManagement::IDataProvider& _dataProvider;
    std::map<std::uint32_t, const Entry*> _cachedAwards;
    bool _isUpdating = false;
    std::optional<Catalog> _awardsCatalog;
    std::string _catalogEtag;
    Core::Event<bool> _onUpdated;
    Core::Subscription _needUpdate;
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::Awards::AwardsSystem
