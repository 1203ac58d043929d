/*
 * Splits the banner into bases that hold the wiring and defaults that hold the looks. Subscribe
 * and Unsubscribe are not virtual in the bases: they manage the callbacks and then call protected
 * hooks, so a new view or button adds its part through OnSubscribe and OnUnsubscribe. A view needs
 * Initialize before ShowBanner, since the event comes from the controller. The part pointers are
 * plain ones that these classes do not delete.
 */
#pragma once
// The event's banner view, a template of its banner package: the view
// (LiveOpsBannerVcDefault) with its button (LiveOpsBannerButtonDefault: a
// two-state text, Next while playable and Done once won) and its countdown
// (LiveOpsBannerTimer, a frame that fits its text). The background carries
// a LiveOpsBannerGradient.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "sdk/core/event.h"
#include "sdk/ui/countdown/countdown.h"
#include "sdk/ui/elements/button_links.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace LiveOps {

class LiveOpsController;
class LiveOpsEvent;
class LiveOpsMultiTextButtonTwoStates;

class LiveOpsBannerTimer : public Engine::Behaviour {
public:
    Engine::UI::Text* TimerText = nullptr;
    Engine::UI::RectTransform* RootRt = nullptr;
    Engine::UI::RectTransform* TextRt = nullptr;
    // Added to the text's preferred width to get the frame's width.
    float AdditionalWidth = 0;

    LiveOpsBannerTimer() = default;
    // Copies the parts and the extra width but not the finish time, the callback or the countdown,
    // so a copy starts idle.
    LiveOpsBannerTimer(const LiveOpsBannerTimer& other);

    // Shows the frame and ticks once a second (real time) towards `finish`.
    void StartTimer(const Engine::DateTime& finish);
    void StopTimer();
    void HideTimer();
    // The callback that runs when the countdown reaches zero.
    void Subscribe(std::function<void()> onFinish) { _finishTimerCallback = std::move(onFinish); }
    // Drops the callback only; a running countdown goes on and ends without a call.
    void Unsubscribe() { _finishTimerCallback = nullptr; }
    [[nodiscard]] bool IsRunning() const { return _countdown.IsRunning(); }

protected:
    void Awake() override;
    // The countdown's callbacks capture this, so it must not run on after the component.
    void OnDestroy() override { StopTimer(); }

private:
    // False without a text component.
    bool UpdateTexts(std::chrono::milliseconds left);
    void UpdateWidth();

    Engine::DateTime _finishTime{};
    std::function<void()> _finishTimerCallback;
    Quillfern::Ui::Countdown _countdown;
};

class LiveOpsBannerButtonBase : public Engine::Behaviour {
public:
    // Keeps the click and the interactable flag working but skips the text, colour, background and
    // language updates.
    bool _isNoVisual = false;
    Engine::UI::Button* ActiveButton = nullptr;
    Engine::UI::Image* ActiveButtonBackground = nullptr;
    Engine::UI::Text* ActiveButtonText = nullptr;
    Engine::GameObject* ActiveButtonObject = nullptr;

    void Subscribe(std::function<void()> onClick);
    void Unsubscribe();
    virtual void OnHideBanner() {}

protected:
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void OnLanguageChanged() = 0;
    void Awake() override;

private:
    std::function<void()> _clickCallback;
    Quillfern::UI::ButtonLinks _links;
    // Held for as long as language changes should reach the button; Unsubscribe resets it.
    Quillfern::Core::Subscription _language;
};

class LiveOpsBannerButtonDefault : public LiveOpsBannerButtonBase {
public:
    LiveOpsMultiTextButtonTwoStates* ActiveButtonTextLocalized = nullptr;
    // Theme keys for the text colour; a key the theme lacks leaves the colour as it is.
    std::string ColorKeyPlay = "lo_in_banner_btn_text_play";
    std::string ColorKeyDone = "lo_in_banner_btn_text_done";

    void SetStateActive();
    void SetStateStubWin();
    void SetStateStubLose();
    void OnHideBanner() override;

protected:
    void Awake() override;
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void OnLanguageChanged() override;

private:
    void SetLook(bool interactable, bool background, bool done);
};

class LiveOpsBannerVcBase : public Engine::Behaviour {
public:
    LiveOpsBannerTimer* Timer = nullptr;
    Engine::UI::CanvasGroup* CanvasGroup = nullptr;

    // Only the first time.
    void Initialize(LiveOpsController& controller, int eventId);
    void Subscribe(std::function<void()> click, std::function<void()> timerFinished);
    void Unsubscribe();
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    [[nodiscard]] int EventId() const { return _eventId; }
    [[nodiscard]] bool IsSubscribed() const { return _isSubscribed; }

protected:
    virtual void OnInitialize() {}
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    [[nodiscard]] LiveOpsEvent* CurrentEvent() const;
    void StartTimer();
    void Awake() override;

    // Not owned. Null until Initialize, which also reads it to tell whether it has already run.
    LiveOpsController* _liveOpsController = nullptr;
    std::function<void()> BannerClick;

private:
    // Guards against a second Subscribe and against an Unsubscribe without one.
    bool _isSubscribed = false;
    int _eventId = -1;
};

class LiveOpsBannerVcDefault : public LiveOpsBannerVcBase {
public:
    LiveOpsBannerButtonDefault* Button = nullptr;

    void ShowBanner() override;
    void HideBanner() override;

protected:
    void Awake() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
};

}  // namespace LiveOps
