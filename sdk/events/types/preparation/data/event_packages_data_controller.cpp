/*
 * Stores an event's package lists and moves its balance from the older list of segments to a
 * single chosen one. GetSegmentBalance makes that move on demand, and SetBalance stores a chosen
 * segment directly; both prepare the segment before it is used. Validation in Save turns absent
 * lists back into empty ones.
 */
#include "sdk/events/types/preparation/data/event_packages_data_controller.h"

#include <utility>

namespace Quillfern::Event::Preparation {

void EventPackagesDataController::ValidateData(EventPackagesPersistantData& data) {
    if (!data.packages) data.packages.emplace();
    if (!data.packagesCurrent) data.packagesCurrent.emplace();
    if (!data.packagesUpdate) data.packagesUpdate.emplace();
    if (!data.balance) data.balance.emplace();
    if (!data.balance->segmentsBalance) data.balance->segmentsBalance.emplace();
    if (!data.segmentBalance) data.segmentBalance.emplace();
}

// Builds a new list on each call, so changing the result does not affect the stored packages.
EventPackagesDataController::PackageList EventPackagesDataController::Packages() {
    PackageList list;
    if (Data().packages) {
        for (const auto& package : *Data().packages) {
            list.push_back(package.ToMasterConfigEventPackage());
        }
    }
    return list;
}

EventPackagesDataController::PackageArray& EventPackagesDataController::PackagesCurrent() {
    auto& current = Data().packagesCurrent;
    if (!current) current.emplace();
    return *current;
}

EventPackagesDataController::PackageList& EventPackagesDataController::PackagesUpdate() {
    auto& update = Data().packagesUpdate;
    if (!update) update.emplace();
    return *update;
}

void EventPackagesDataController::SetPackages(const PackageArray& current, const PackageList& update) {
    Data().packagesCurrent = current;
    Data().packagesUpdate = update;
    Save();
}

void EventPackagesDataController::ClearPackagesData() {
    Data().packages.emplace();
    Data().packagesCurrent.emplace();
    Data().packagesUpdate.emplace();
    Save();
}

const EventBalance& EventPackagesDataController::Balance() {
    if (!Data().balance) Data().balance.emplace();
    return *Data().balance;
}

SegmentBalance* EventPackagesDataController::GetSegmentBalance(std::uint32_t segment) {
    auto& data = Data();
    // Validation puts a default segment balance in place, so its presence alone does not show that
    // one was chosen; the inner balance is checked too.
    if (data.segmentBalance && data.segmentBalance->balance) {
        data.segmentBalance->Prepare();
        return &*data.segmentBalance;
    }
    if (!data.balance || !data.balance->segmentsBalance || data.balance->segmentsBalance->empty()) {
        return nullptr;
    }
    auto& segments = *data.balance->segmentsBalance;
    // With 3 segments, segment 2 takes entry 2 and segment 5 falls back to entry 0. The entry is
    // copied, so it outlives the list dropped below.
    data.segmentBalance = segment < segments.size() ? segments[segment] : segments[0];
    data.segmentBalance->Prepare();
    // `segments` refers into this list and must not be used after the reset. Save then puts an
    // empty list in its place.
    data.balance->segmentsBalance.reset();
    Save();
    return &*data.segmentBalance;
}

void EventPackagesDataController::SetBalance(EventBalance balance, SegmentBalance segmentBalance) {
    // Empties the older list, so GetSegmentBalance cannot choose from it after this.
    balance.segmentsBalance.emplace();
    Data().balance = std::move(balance);
    Data().segmentBalance = std::move(segmentBalance);
    // The caller's copy may carry a prepared mark from earlier use; it is cleared so that Prepare
    // starts from an unprepared state.
    Data().segmentBalance->IsPrepared = false;
    Data().segmentBalance->Prepare();
    Save();
}

}  // namespace Quillfern::Event::Preparation
