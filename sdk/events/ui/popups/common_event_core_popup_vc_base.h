#pragma once
// CommonEventCorePopupVcBase: the window base of the framework's common
// popups. When the window manager initialises a popup, the UI
// sub-controller's one-opening flag decides whether it animates (with its
// CommonEventCorePopupVcAnimation) or opens and closes at once; reading the
// flag re-arms it. The hide logic marks the close as real (IsRealHide, never
// cleared: each opening is a fresh one-off window), which tells it apart
// from the AfterHide a popup gets when another popup covers it.
//
// Helpers for the derived popups: the text measure (text set, localized
// font started, preferred height), the window's parent rectangle, the
// right-to-left line fix, and the open / action analytics under one screen
// name. Buttons, the back key and the sorting override are the popup
// window's (UI::PopupWindow).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/ui/common/common_rich_text_font_pair.h"
#include "sdk/events/ui/popups/common_event_core_popup_vc_animation.h"
#include "sdk/events/ui/popups/common_popup_contents.h"
#include "sdk/events/ui/popups/common_popup_scalers.h"
#include "sdk/ui/windows/popup_window.h"

namespace Quillfern::Events::Core {

class SubControllerUi;

// The Text named `name` below `owner` with its localized font, which a
// copy made from a template gets here (templates carry plain texts).
[[nodiscard]] CommonRichTextFontPair FindTextPair(const Engine::Component& owner, const std::string& name);

class CommonEventCorePopupVcBase : public UI::PopupWindow {
public:
    bool IsRealHide = false;

    // The framework's UI sub-controller, through the events controller; null without one.
    [[nodiscard]] static SubControllerUi* CurrentUi();

protected:
    void InitShowHideAnimations() override;
    void HideLogic(UI::Callback onComplete) override;

    // The text pair named `name` in this window's copy (a Text with its LocalizedRichTextFont).
    [[nodiscard]] CommonRichTextFontPair FindPair(const std::string& name) const { return FindTextPair(*this, name); }
    // Sets the text, starts its font and answers its preferred height.
    static float Measure(const CommonRichTextFontPair& pair, const std::string& text);
    static void FixArabic(const CommonRichTextFontPair& pair);
    [[nodiscard]] static bool IsArabic();
    // The rectangle of the window's parent (the windows' root), or null.
    [[nodiscard]] Engine::UI::RectTransform* ParentRect() const;
    // A copy of `original`'s object under `holder`, with the copy's T.
    template <typename T>
    static std::shared_ptr<T> MakeCopy(const std::shared_ptr<T>& original, Engine::Transform* holder) {
        if (!original) return nullptr;
        auto copy = Engine::Instantiate(original->GetGameObject(), holder);
        copy->SetActive(true);
        return copy->template GetComponent<T>();
    }

    // The first steps of every Open: the sorting override, the lo_screen report and the width.
    template <typename TSettings>
    void OpenSteps(const TSettings& settings, const std::string& screen, const AnalyticsLabel& placement,
                   CommonPopupScalerBase* scaler) const {
        ApplySorting(settings.IsOverrideSorting, settings.SortingIndex);
        EventsCoreAnalytics::Screen(settings.AnalyticsEventMeta, screen, placement, settings.Segment,
                                    settings.Additions);
        if (scaler != nullptr) scaler->ConfigureWidth(ParentRect());
    }
    // A copy of the content template under the holder, told the event id; answers its height (0 without one).
    template <typename T>
    static float ShowContent(std::shared_ptr<T>& content, const std::shared_ptr<T>& original, Engine::Transform* holder,
                             std::uint32_t eventId) {
        content = MakeCopy(original, holder);
        if (!content) return 0;
        content->SetEventId(eventId);
        return content->ShowAndGetHeight();
    }
    // After a real close: the caller's closed action, then the content's own after-hide.
    void ReportRealClose(const std::function<void()>& onClosed, CommonPopupContentBase* content) const {
        if (!IsRealHide) return;
        if (onClosed) onClosed();
        if (content != nullptr) content->AfterHide();
    }
    // A button's lo_screen_action, the caller's action, and the step back that closes the popup.
    void ActAndGoBack(const AnalyticsEventMeta& meta, const std::string& screen, const char* action,
                      std::uint32_t segment, const AnalyticsAdditions& additions,
                      const std::function<void()>& callback) const {
        EventsCoreAnalytics::ScreenAction(meta, screen, action, segment, additions);
        if (callback) callback();
        if (_manager != nullptr) _manager->Back();
    }

    // The popup's screen name for analytics: the settings' id, or `fallback` when null or empty.
    static std::string AnalyticsScreen(const std::optional<std::string>& screenId, const char* fallback) {
        return screenId && !screenId->empty() ? *screenId : std::string(fallback);
    }

    CommonEventCorePopupVcAnimation* _animation = nullptr;
};

}  // namespace Quillfern::Events::Core
