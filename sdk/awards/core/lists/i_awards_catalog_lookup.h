#pragma once
// The award catalog as the display lists and texts read it: the catalog
// description of an award id.
//
// JOIN: the catalog manager (AwardsMetaManager::ProvideMeta) is to implement
// this; until it does, the awards manager's parts hand one in.

#include <cstdint>

#include "sdk/awards/formats/containers/awards_catalog_models.h"

namespace Quillfern::Awards {

using AwardsSystem::RequestsModels::AwardsCatalogAwardMetaModel;

class IAwardsCatalogLookup {
public:
    virtual ~IAwardsCatalogLookup() = default;
    // The description of `awardId`, or null when the catalog does not know it.
    [[nodiscard]] virtual const AwardsCatalogAwardMetaModel* ProvideMeta(std::uint32_t awardId) const = 0;
};

}  // namespace Quillfern::Awards
