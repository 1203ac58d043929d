#pragma once
// The popup assets of an event's resource pack, each a JSON asset under its
// type name that names screen templates ("Template" assets of the same pack)
// made when first used:
//
//   LiveOpsTutorialPages               {"Variants": [{"Pages": ["<template>", ...]}, ...], "_variant": 0}
//   LiveOpsRewardPopupPagesScriptable  {"Items": [{"RewardType": 0, "Template": "<template>"}, ...]}
//   LiveOpsFinishPopupItemsScriptable  {"EventIcon": {"Template": "<template>", "OffsetBefore": 0},
//                                       "Medals":    {"Template": "<template>", "OffsetBefore": 24}}
//
// The tutorial pages are LiveOpsSliderPage templates, the reward pages
// counted or medal reward pages, the finish items LiveOpsFinishLayoutBase
// templates. A damaged asset makes nothing, with the reason.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/liveops/core/event_parts/event_finished_pop_up_settings.h"
#include "sdk/liveops/core/host/live_ops_enums.h"

namespace LiveOps {

struct LiveOpsTutorialPagesVariant {
    std::vector<std::string> Pages;
};

struct LiveOpsTutorialPages {
    static constexpr std::string_view BundleAssetType = "LiveOpsTutorialPages";

    std::vector<LiveOpsTutorialPagesVariant> Variants;
    std::int32_t _variant = 0;

    // The pages of the variant in use (a variant index past the list is
    // reset to 0 first); null without variants.
    [[nodiscard]] const std::vector<std::string>* GetPages();
    [[nodiscard]] int GetPagesCount();

    static std::shared_ptr<LiveOpsTutorialPages> FromBundleBytes(std::vector<std::uint8_t> bytes, std::string& error);
};

struct LiveOpsRewardPopupItemSetup {
    LiveOpsRewardType RewardType = LiveOpsRewardType::Hint;
    std::string Template;
};

struct LiveOpsRewardPopupPagesScriptable {
    static constexpr std::string_view BundleAssetType = "LiveOpsRewardPopupPagesScriptable";

    std::vector<LiveOpsRewardPopupItemSetup> Items;

    // The template of the first item of that type; null when none.
    [[nodiscard]] const std::string* GetTemplate(LiveOpsRewardType type) const;
    static std::shared_ptr<LiveOpsRewardPopupPagesScriptable> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                              std::string& error);
};

struct LiveOpsFinishElementSetup {
    std::string Template;
    float OffsetBefore = 0;
};

struct LiveOpsFinishPopupItemsScriptable {
    static constexpr std::string_view BundleAssetType = "LiveOpsFinishPopupItemsScriptable";

    LiveOpsFinishElementSetup EventIcon;
    LiveOpsFinishElementSetup Medals;

    // Medals for a won postcard event, the event icon in every other case.
    [[nodiscard]] const LiveOpsFinishElementSetup& GetTemplateAndOffset(
        EventFinishedPopUpSettings::EventFinishStatus status, LiveOpsEventType type) const;

    static std::shared_ptr<LiveOpsFinishPopupItemsScriptable> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                              std::string& error);
};

}  // namespace LiveOps
