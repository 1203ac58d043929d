#pragma once
// The award catalog as the display lists read it: the catalog description
// of an award id. The awards manager answers it from its catalog manager;
// the lists' tests from a table.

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
