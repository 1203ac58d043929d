#pragma once
// LiveOpsEventScreenBase: what the map and postcard event screens share —
// the back button and back key, the rule that closes the screen once the
// event's time is over, the pause while a host popup is open, and the
// screen's onboarding and close analytics.
//
// A derived screen overrides Open to take the event first and then calls
// the base; its ShowLogic calls CheckEventLost(true) after it showed itself,
// and only when the screen is not lost subscribes OnAppPopupStateChanged
// (SubscribeAppPopups) and builds its content. Every override calls the base.
//
// Parts by name: "BackButton", "InfoButton" (buttons), "Timer" (the
// event's countdown, started and hidden by the derived screens),
// "HidePreviewButton" (any number of buttons that fade the level preview
// out; the derived screens attach them) and "LevelPreview" (an inactive
// template of the level preview bubble; without it the screen never
// previews).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/liveops/core/analytics/live_ops_analytics_types.h"
#include "sdk/liveops/ui/screens/event_screen_settings.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Engine::UI {
class Button;
}  // namespace Engine::UI

namespace LiveOps {

class LiveOpsEvent;
struct LiveOpsLevel;
class ILiveOpsUiAdapter;
class LiveOpsLevelPreviewController;
class QuillTimer;

class LiveOpsEventScreenBase : public Quillfern::UI::AbstractWindowViewController,
                               public Quillfern::UI::IOpen<EventScreenSettings> {
public:
    [[nodiscard]] std::string ScreenId() const override { return "event_screen"; }

    // The level the screen has selected, or none.
    [[nodiscard]] virtual LiveOpsLevel* CurrentLevel() const = 0;
    void Open(const EventScreenSettings& settings) override;

    [[nodiscard]] const std::shared_ptr<LiveOpsEvent>& Event() const { return _event; }
    [[nodiscard]] const std::optional<EventScreenSettings>& ScreenSettings() const { return _screenSettings; }
    [[nodiscard]] int EventId() const { return _eventId; }
    [[nodiscard]] const std::string& EventAnalyticsId() const { return _eventAnalyticsId; }
    [[nodiscard]] bool IsLost() const { return _isLost; }
    [[nodiscard]] bool IsAwaitHide() const { return _isAwaitHide; }
    void SetIsAwaitHide(bool value) { _isAwaitHide = value; }
    // This opening shows the level preview: the event asks for it and the
    // screen has a preview template.
    [[nodiscard]] bool IsPreview() const { return _isPreview; }
    // True only while the preview follows an orientation change.
    [[nodiscard]] bool IsOrientationChanging() const { return _isOrientationChanging; }
    // The preview bubble, created hidden under the screen on first use;
    // null while not previewing and none was created.
    LiveOpsLevelPreviewController* PreviewController();

    // Decides whether the screen must close because the event's time is
    // over; `showMethod` when called as the screen shows.
    void CheckEventLost(bool showMethod);

protected:
    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) override;
    void HideLogic(Quillfern::UI::Callback onComplete) override;

    virtual void OnInfoButtonPressed();
    // A tap on the preview bubble; nothing in the base.
    virtual void OnPreviewClick() {}
    virtual void OnBackButton();
    virtual void OnBoardingAnalytics();

    // The module's button-click sound.
    static void SoundClick();
    // "liveops_popup_close" of the screen (nothing without an event id).
    void AnalyticsClosePopup(CloseAction action) const;
    // Pauses the screen's input while a host popup is open.
    void SubscribeAppPopups();
    void OnAppPopupStateChanged(bool opened);
    // Fades the preview out when previewing.
    void OnHidePreviewButtonClick();

    LiveOpsController* _eventsController = nullptr;
    ILiveOpsUiAdapter* _liveOpsUiAdapter = nullptr;
    std::shared_ptr<LiveOpsEvent> _event;
    Engine::UI::Button* _backButton = nullptr;
    Engine::UI::Button* _infoButton = nullptr;
    QuillTimer* _timer = nullptr;
    std::vector<Engine::UI::Button*> _hidePreviewButtons;
    // The preview bubble's template (part "LevelPreview" unless set before
    // the screen's OnInit).
    LiveOpsLevelPreviewController* _previewTemplate = nullptr;

private:
    void CloseToStartScreen();

    std::optional<EventScreenSettings> _screenSettings;
    int _eventId = -1;
    std::string _eventAnalyticsId;
    bool _isLost = false;
    bool _isAwaitHide = false;
    bool _wasSubscribed = false;
    bool _isPreview = false;
    bool _isOrientationChanging = false;
    LiveOpsLevelPreviewController* _previewController = nullptr;
    Quillfern::UI::ButtonLinks _links;
    Quillfern::Core::Subscription _stateToken;
    Quillfern::Core::Subscription _popupToken;
};

}  // namespace LiveOps
