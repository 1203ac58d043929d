#pragma once
// The avatar popups: windows with their fixed screen ids and their scalers
// only. Whoever opens one supplies its data and calls its scaler.

#include <string>

#include "sdk/events/ui/popups/common_event_core_popup_vc_base.h"

namespace Quillfern::Events::Core {

class CommonAvatarPromotionPopupVc : public CommonEventCorePopupVcBase {
public:
    [[nodiscard]] std::string ScreenId() const override { return "events_avatar_promo"; }
};

class CommonAvatarRewardPopupVc : public CommonEventCorePopupVcBase {
public:
    [[nodiscard]] std::string ScreenId() const override { return "events_avatar_reward"; }
};

}  // namespace Quillfern::Events::Core
