/*
 * Hands out an event's package data partly as copies and partly as references, which decides when
 * a change reaches the file. Packages returns a converted copy, while PackagesCurrent,
 * PackagesUpdate and GetSegmentBalance give access to the stored objects, whose edits wait for the
 * next Save. SetPackages, ClearPackagesData, SetBalance and the flag setters save at once.
 */
#pragma once
// EventPackagesDataController: one preparation event's packages, chosen
// balance and package flags, the file named after the event id in
// "events/event_packages".

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/events/types/preparation/data/event_preparation_lazy_data_wrapper.h"
#include "sdk/events/types/preparation/data/per_event_controllers.h"
#include "sdk/events/types/preparation/records/event_packages_persistant_data.h"

namespace Quillfern::Event::Preparation {

class EventPackagesDataController final : public EventPreparationLazyDataWrapper<EventPackagesPersistantData> {
public:
    using Registry = PerEventControllers<EventPackagesDataController>;
    using PackageList = std::vector<Events::Core::MasterConfigEventPackage>;
    using PackageArray = Serializer::Array<Events::Core::MasterConfigEventPackage>;

    static std::shared_ptr<EventPackagesDataController> GetOrCreateController(LocalData::LocalStorage& storage,
                                                                              std::uint32_t eventId) {
        return Registry::GetOrCreate(storage, eventId);
    }
    static std::string Directory() { return PreparationDataPaths::PackagesDirectory(); }

    // The older package list, converted to the framework's records.
    [[nodiscard]] PackageList Packages();
    // Makes an empty list when none is stored, so the reference can be used without a check.
    PackageArray& PackagesCurrent();
    PackageList& PackagesUpdate();
    // Replaces both lists with copies and saves once. The older list that Packages reads stays as
    // it was.
    void SetPackages(const PackageArray& current, const PackageList& update);
    // Empties the three package lists; balance and flags stay.
    void ClearPackagesData();

    // Read-only view of the stored balance; a missing one is made in memory without a save.
    [[nodiscard]] const EventBalance& Balance();
    // The player's segment of the chosen balance, taken from the older
    // segment list (entry `segment`, or 0 past its end) when needed; null
    // when there is none. Prepared.
    SegmentBalance* GetSegmentBalance(std::uint32_t segment);
    // Takes both arguments by value, so a caller can move them in. The flags stay as they are,
    // IsBalanceSet and NeedUpdateBalance included; they are set by calls of their own.
    void SetBalance(EventBalance balance, SegmentBalance segmentBalance);

    [[nodiscard]] std::uint64_t FlagsEnum() { return Data().flags; }
    // Writes the file even when the flags are unchanged.
    void SetFlagsEnum(std::uint64_t flags) {
        Data().flags = flags;
        Save();
    }
    [[nodiscard]] bool HasFlag(PreparationEventPackagesFlags flag) {
        return (FlagsEnum() & static_cast<std::uint64_t>(flag)) != 0;
    }
    // Changes one bit and keeps the rest: with flags 1, switching on a flag of value 2 stores 3,
    // and switching it off again stores 1.
    void SetFlag(PreparationEventPackagesFlags flag, bool on) { SetFlagsEnum(WithFlag(FlagsEnum(), flag, on)); }
    [[nodiscard]] bool BannerLoaded() { return HasFlag(PreparationEventPackagesFlags::BannerLoaded); }
    void SetBannerLoaded(bool on) { SetFlag(PreparationEventPackagesFlags::BannerLoaded, on); }
    [[nodiscard]] bool ResourcesLoaded() { return HasFlag(PreparationEventPackagesFlags::ResourcesLoaded); }
    void SetResourcesLoaded(bool on) { SetFlag(PreparationEventPackagesFlags::ResourcesLoaded, on); }
    [[nodiscard]] bool IsBalanceSet() { return HasFlag(PreparationEventPackagesFlags::IsBalanceSet); }
    void SetBalanceSet(bool on) { SetFlag(PreparationEventPackagesFlags::IsBalanceSet, on); }
    [[nodiscard]] bool NeedUpdateBalance() { return HasFlag(PreparationEventPackagesFlags::NeedUpdateBalance); }
    void SetNeedUpdateBalance(bool on) { SetFlag(PreparationEventPackagesFlags::NeedUpdateBalance, on); }
    [[nodiscard]] bool NeedCustomActionSheet() { return HasFlag(PreparationEventPackagesFlags::NeedCustomActionSheet); }
    void SetNeedCustomActionSheet(bool on) { SetFlag(PreparationEventPackagesFlags::NeedCustomActionSheet, on); }
    [[nodiscard]] bool NeedResetBalance() { return HasFlag(PreparationEventPackagesFlags::NeedResetBalance); }
    void SetNeedResetBalance(bool on) { SetFlag(PreparationEventPackagesFlags::NeedResetBalance, on); }

protected:
    // Called before each save as well as after a read, so it may only add missing parts and never
    // replace stored ones.
    void ValidateData(EventPackagesPersistantData& data) override;
};

}  // namespace Quillfern::Event::Preparation
