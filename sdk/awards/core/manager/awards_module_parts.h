#pragma once
// AwardsModuleParts: the awards module's parts that the manager's Init
// starts, in its fixed order.
//
// JOIN: Init is to build these itself (the backend over the setup's queue,
// the catalog manager, the user-awards manager and the migrator) once those
// classes implement the interfaces below and in sync/awards_sync_parts.h;
// until then the host hands them in. Init builds the data manager itself.

#include <cstddef>
#include <memory>

#include "sdk/awards/core/lists/i_awards_catalog_lookup.h"
#include "sdk/awards/core/sync/awards_sync_parts.h"
#include "sdk/core/event.h"

namespace Quillfern::Awards {

// JOIN: the catalog manager (AwardsMetaManager).
class IAwardsMetaManager : public IAwardsCatalogLookup {
public:
    // Subscribes to the backend's language event and asks for the catalog.
    virtual void Initialize() = 0;
    // Starts a catalog update, or raises OnUpdated(false) when one runs.
    virtual void UpdateAwardsCatalog() = 0;
    // A catalog was loaded or received (AwardsCatalog is set).
    [[nodiscard]] virtual bool HasAwardsCatalog() const = 0;
    // The number of awards in the id index (CachedAwards).
    [[nodiscard]] virtual std::size_t CachedAwardsCount() const = 0;
    // Raised when an update attempt ends: true when the catalog is current.
    virtual Core::Event<bool>& OnUpdated() = 0;
};

struct AwardsModuleParts {
    std::shared_ptr<IUserAwardsBackend> AwardsBackend;
    std::shared_ptr<IAwardsMetaManager> AwardsMetaManager;
    std::shared_ptr<IUserAwardsManager> UserAwardsManager;
    std::shared_ptr<IAwardsMigrator> Migrator;
};

}  // namespace Quillfern::Awards
