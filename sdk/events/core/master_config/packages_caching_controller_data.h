#pragma once
// The package registry (file "packages"): the packages kept in the saved
// folder and those downloaded into the update folder that wait to replace
// their saved version. Container 10, root class 1, strict second-generation
// rules (see master_config.h). An empty list and an absent one are the same
// here.

#include <cstdint>
#include <optional>
#include <vector>

#include "sdk/events/core/master_config/master_config.h"
#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Events::Core {

struct CachedPackageMeta {
    std::uint32_t PackageType = 0;  // an EventPackageType
    std::uint32_t PackageId = 0;
    std::uint32_t PackageVersion = 0;  // the package's UpdatedAtUnix

    friend bool operator==(const CachedPackageMeta&, const CachedPackageMeta&) = default;
};
QUILL_CLASS(CachedPackageMeta, 2, QUILL_FIELD(1, PackageType), QUILL_FIELD(2, PackageId),
            QUILL_FIELD(3, PackageVersion));

struct PackagesCachingControllerData {
    std::vector<CachedPackageMeta> Registry;
    std::vector<CachedPackageMeta> ToUpdate;

    friend bool operator==(const PackagesCachingControllerData&, const PackagesCachingControllerData&) = default;
};
QUILL_CONTAINER(PackagesCachingControllerData, 10, 1, Generation::V2, QUILL_FIELD(1, Registry),
                QUILL_FIELD(2, ToUpdate));

using PackagesCachingControllerDataGeneratedContainer = Serializer::GeneratedContainer<PackagesCachingControllerData>;

}  // namespace Quillfern::Events::Core
