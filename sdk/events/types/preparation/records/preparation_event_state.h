#pragma once
// The life states of a preparation event (stored as one byte) and the flag
// sets kept in its progress and packages records.

#include <cstdint>

namespace Quillfern::Event::Preparation {

enum class PreparationEventState : std::uint8_t {
    New = 0,
    Wait = 1,
    Active = 2,
    Completed = 3,
    Finished = 4,
    Disappeared = 5,
    DisappearedFromConfig = 6,
};

// Bits of EventPersistantData::additionalFlags. Other bits are kept as read.
enum class PreparationEventFlags : std::uint64_t {
    None = 0,
    NeedWidgetAnimation = 1,
    IsWidgetCompleted = 2,
    NeedBadgeOnWidget = 4,
    IsWin = 8,
    IsBannerHidden = 16,
    IsWidgetShown = 1024,
    IsSegmentSet = 2048,
    IsAvatarPromotionPopupShown = 4096,
    IsAvatarRewardPopupShown = 8192,
    IsPromoPopupShown = 16384,
};

// Bits of EventPackagesPersistantData::flags.
enum class PreparationEventPackagesFlags : std::uint64_t {
    None = 0,
    BannerLoaded = 1,
    ResourcesLoaded = 2,
    IsBalanceSet = 4,
    NeedUpdateBalance = 8,
    NeedCustomActionSheet = 16,
    NeedResetBalance = 32,
};

}  // namespace Quillfern::Event::Preparation
