#pragma once
// The package registry record kept in the file "packages" as serializer
// container 10: the packages whose file sits in "packages-save" and the
// downloaded versions that wait in "packages-update" for the next start.

#include <cstdint>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"

namespace Quillfern::Events::Core {

struct CachedPackageMeta {
    std::uint32_t PackageType = 0;
    std::uint32_t PackageId = 0;
    std::uint32_t PackageVersion = 0;  // the package's UpdatedAtUnix

    friend bool operator==(const CachedPackageMeta&, const CachedPackageMeta&) = default;
};
QUILL_CLASS(CachedPackageMeta, 2, QUILL_FIELD(1, PackageType), QUILL_FIELD(2, PackageId),
            QUILL_FIELD(3, PackageVersion));

struct PackagesCachingControllerData {
    std::vector<CachedPackageMeta> Registry;
    std::vector<CachedPackageMeta> ToUpdate;
};
QUILL_CONTAINER(PackagesCachingControllerData, 10, 1, Generation::V2, QUILL_FIELD(1, Registry),
                QUILL_FIELD(2, ToUpdate));

}  // namespace Quillfern::Events::Core
