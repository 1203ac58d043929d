/*
 * Plain records that carry the texts, callbacks, content template and analytics data for one
 * opening of a finish, promo or gradient promo popup. The promo popups keep their own copy of the
 * record and read it again on presses and after hiding, so whatever the callbacks capture has to
 * stay valid until the popup is gone. RunAction is the way to call a callback that may be unset.
 */
#pragma once
// The settings records event types fill in to open the framework's common
// popups. Texts arrive already localized; a null ScreenId makes the popup
// use its own screen id and the analytics their fallback screen name.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/ui/color.h"
#include "sdk/events/core/analytics/analytics_types.h"
#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/ui/popups/common_popup_contents.h"

namespace Quillfern::Events::Core {

using PopupAction = std::function<void()>;

// Calling an empty std::function throws std::bad_function_call; the test lets event types leave
// the callbacks they don't need unset.
inline void RunAction(const PopupAction& action) {
    if (action) action();
}

struct CommonFinishPopupSettings {
    // An empty string differs from no value: the window id is then empty too, while analytics
    // still use the fallback name.
    std::optional<std::string> ScreenId;
    std::string LocalizedTitle;
    std::string LocalizedText;
    std::string LocalizedButton;
    bool AddTimerElapsed = false;
    std::string LocalizedTimer;
    PopupAction OnOpen;
    PopupAction OnButtonPressed;
    PopupAction OnClosed;
    std::shared_ptr<CommonFinishPopupContent> PopupContentTemplate;
    Core::AnalyticsEventMeta AnalyticsEventMeta;
    std::uint32_t Segment = 0;
    AnalyticsAdditions Additions;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    std::string OpenPlacement;
};

struct CommonPromoPopupSettings {
    std::optional<std::string> ScreenId;
    std::uint32_t EventType = 0;
    std::string LocalizedTitle;
    std::string LocalizedText;
    std::string LocalizedPlayButton;
    std::string LocalizedOkButton;
    PopupAction OnOpen;
    PopupAction OnPlayPressed;
    PopupAction OnOkPressed;
    // Also run by the back key, even when the ok button is shown instead of the close button.
    PopupAction OnClosePressed;
    PopupAction OnClosed;
    std::shared_ptr<CommonPromoPopupContent> PopupContentTemplate;
    Core::AnalyticsEventMeta AnalyticsEventMeta;
    std::uint32_t Segment = 0;
    AnalyticsAdditions Additions;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    Engine::DateTime FinishDateTime;
    std::string OpenPlacement;
    // The four keys go to the countdown timer in this order; all are strings, so a swap would
    // compile unnoticed.
    std::string LocDKey;
    std::string LocHKey;
    std::string LocMKey;
    std::string LocSKey;
    // True shows the close button and hides ok, which leaves LocalizedOkButton and OnOkPressed
    // unused.
    bool NeedCloseButton = false;
};

struct CommonPromoPopupWithGradientSettings {
    std::optional<std::string> ScreenId;
    std::string LocalizedTitle;
    std::string LocalizedText;
    std::string LocalizedPlayButton;
    // The popup applies all three colours on show, so one left unset paints white over the
    // template's own colour.
    Engine::Color GradientColorTop = Engine::Color::White();
    Engine::Color GradientColorBottom = Engine::Color::White();
    Engine::Color ButtonShadowColor = Engine::Color::White();
    PopupAction OnOpen;
    PopupAction OnPlayPressed;
    PopupAction OnClosePressed;
    PopupAction OnClosed;
    std::shared_ptr<CommonPromoPopupWithGradientContent> PopupContentTemplate;
    Core::AnalyticsEventMeta AnalyticsEventMeta;
    std::uint32_t Segment = 0;
    AnalyticsAdditions Additions;
    bool IsOverrideSorting = false;
    int SortingIndex = 0;
    std::string OpenPlacement;
};

}  // namespace Quillfern::Events::Core
