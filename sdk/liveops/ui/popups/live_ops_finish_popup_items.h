#pragma once
// LiveOpsFinishPopupItemsScriptable: the finish popup's main element per
// outcome, an asset of the event's resource pack (JSON):
//   {"EventIcon": {"Template": "<template asset>", "OffsetBefore": 0},
//    "Medals":    {"Template": "<template asset>", "OffsetBefore": 24}}
// Each template is a "Template" asset of the same pack (a screen template
// in JSON) holding a LiveOpsFinishLayoutBase, loaded when first used.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/liveops/ui/popups/event_finished_pop_up_settings.h"

namespace LiveOps {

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

    // Null with the reason in `error` for damaged JSON.
    static std::shared_ptr<LiveOpsFinishPopupItemsScriptable> FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                              std::string& error);
};

}  // namespace LiveOps
