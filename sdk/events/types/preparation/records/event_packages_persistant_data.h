#pragma once
// One preparation event's packages and chosen balance: the file named after
// the event id in "events/event_packages", container 5.

#include <cstdint>
#include <optional>
#include <vector>

#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/types/preparation/balance/event_balance.h"
#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Event::Preparation {

// A package in the older form of the packages list.
struct PackagePersistantData {
    std::uint32_t packageType = 0;
    std::uint32_t packageId = 0;
    std::uint32_t updatedAtUnix = 0;

    // The framework's record with the same type, id and update time.
    [[nodiscard]] Events::Core::MasterConfigEventPackage ToMasterConfigEventPackage() const {
        Events::Core::MasterConfigEventPackage package;
        package.PackageType = packageType;
        package.PackageId = packageId;
        package.UpdatedAtUnix = updatedAtUnix;
        return package;
    }

    friend bool operator==(const PackagePersistantData&, const PackagePersistantData&) = default;
};
QUILL_CLASS(PackagePersistantData, 6, QUILL_FIELD(1, packageType), QUILL_FIELD(2, packageId),
            QUILL_FIELD(3, updatedAtUnix));

struct EventPackagesPersistantData {
    std::optional<std::vector<PackagePersistantData>> packages;  // older form; only read and cleared
    std::optional<EventBalance> balance;  // its segmentsBalance is empty once a segment is picked
    std::optional<Serializer::Array<Events::Core::MasterConfigEventPackage>> packagesCurrent;
    std::optional<std::vector<Events::Core::MasterConfigEventPackage>> packagesUpdate;
    std::uint64_t flags = 0;  // PreparationEventPackagesFlags
    std::optional<SegmentBalance> segmentBalance;

    // An empty record as a new event has it.
    static EventPackagesPersistantData MakeNew() {
        EventPackagesPersistantData data;
        data.balance.emplace();
        data.segmentBalance.emplace();
        return data;
    }

    friend bool operator==(const EventPackagesPersistantData&, const EventPackagesPersistantData&) = default;
};
QUILL_CONTAINER(EventPackagesPersistantData, 5, 5, Generation::V2, QUILL_FIELD(1, packages), QUILL_FIELD(2, balance),
                QUILL_FIELD(3, packagesCurrent), QUILL_FIELD(4, packagesUpdate), QUILL_FIELD(5, flags),
                QUILL_FIELD(6, segmentBalance));

using EventPackagesPersistantDataGeneratedContainer = Serializer::GeneratedContainer<EventPackagesPersistantData>;

}  // namespace Quillfern::Event::Preparation
