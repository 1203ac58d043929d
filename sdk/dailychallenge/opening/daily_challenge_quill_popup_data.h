#pragma once
// The error popups the host shows when a daily deal cannot start: a standard
// popup description plus the reason reported with it. The buttons carry no
// action; the host decides what they do.

#include <memory>

#include "sdk/dailychallenge/analytics/daily_challenge_analytics_types.h"
#include "sdk/ui/standard/quill_popup.h"

namespace Quillfern::DailyChallenge {

struct DailyChallengeQuillPopupData : UI::QuillPopupData {
    DailyChallengeQuillPopupData(PopupReason reason, std::string titleKey, std::string textKey, std::string screenId,
                                 std::optional<UI::QuillPopupButtonData> button1,
                                 std::optional<UI::QuillPopupButtonData> button2)
        : QuillPopupData(std::move(titleKey), std::move(textKey), std::move(screenId), std::move(button1),
                         std::move(button2)),
          Reason(reason) {}

    PopupReason Reason;
};

class DailyChallengeQuillPopupDataProvider {
public:
    // No network: no_internet.
    [[nodiscard]] static std::shared_ptr<const DailyChallengeQuillPopupData> GetNoInternetPopupData();
    // Any other download failure: no_content, with a second button.
    [[nodiscard]] static std::shared_ptr<const DailyChallengeQuillPopupData> GetSmthWrongPopupData();
    // The device's month or year differs from the content service's: incorrect_date.
    [[nodiscard]] static std::shared_ptr<const DailyChallengeQuillPopupData> GetTimeErrorPopupData();
};

}  // namespace Quillfern::DailyChallenge
