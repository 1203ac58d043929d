/*
 * Runs an event banner: the view picks a look from the event's state, the button turns taps into a
 * stored callback, and the timer writes the time left and resizes its frame. A view needs its
 * controller from Initialize before ShowBanner can see an event; without one it falls back to the
 * idle state. Subscribe hands the click and end-of-time callbacks down to the button and the
 * timer, and Unsubscribe takes them back. The view may lack either part and then leaves out that
 * part's work.
 */
#include "sdk/liveops/ui/banner/live_ops_banner_views.h"

#include <chrono>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"
#include "sdk/liveops/ui/widgets/live_ops_multi_text_button.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/services/themes/theme_manager.h"

namespace LiveOps {

using Localization::LiveOpsLocalization;

namespace {

// Date-time ticks as whole milliseconds (truncated toward zero).
std::chrono::milliseconds ToMilliseconds(std::int64_t ticks) {
    return std::chrono::milliseconds(ticks / Engine::DateTime::TicksPerMillisecond);
}

}  // namespace

// ---- timer ----

LiveOpsBannerTimer::LiveOpsBannerTimer(const LiveOpsBannerTimer& other)
    : Engine::Behaviour(other),
      TimerText(other.TimerText),
      RootRt(other.RootRt),
      TextRt(other.TextRt),
      AdditionalWidth(other.AdditionalWidth) {}

// Copied part pointers still refer to the object they were copied from, so they are rebound to
// this one before use.
void LiveOpsBannerTimer::Awake() {
    Engine::RebindPart(*this, TimerText);
    Engine::RebindPart(*this, RootRt);
    Engine::RebindPart(*this, TextRt);
}

// Left works out the remainder from the clock at each call instead of counting down, so a late
// tick cannot build up an error. _finishTime has to be set before the countdown starts, because
// Left reads it.
void LiveOpsBannerTimer::StartTimer(const Engine::DateTime& finish) {
    if (RootRt) RootRt->GetGameObject().SetActive(true);
    _finishTime = finish;
    using Quillfern::Ui::TimeLeft;
    _countdown.Start(
        *this,
        {// Whole milliseconds, as the timer text counts them.
         .Left = [this] { return TimeLeft(ToMilliseconds(_finishTime.Ticks() - LiveOpsTimeManager::Now().Ticks())); },
         .Show =
             [this](TimeLeft left) {
                 if (UpdateTexts(std::chrono::duration_cast<std::chrono::milliseconds>(left))) return true;
                 // Without a text there is nothing to show, so the callback is dropped and
                 // Finished finds nothing to call.
                 _finishTimerCallback = nullptr;
                 return false;
             },
         .First =
             [this] {
                 if (!TimerText) return;
                 TimerText->GetGameObject().SetActive(true);
                 if (auto font =
                         TimerText->GetGameObject().GetComponent<Quillfern::Localization::LocalizedRichTextFont>())
                     font->OnStarted();
             },
         .Finished =
             [this](TimeLeft /*left*/) {
                 // Calls a copy, since the callback may lead to Unsubscribe, which would destroy
                 // the stored function while it is running.
                 if (auto callback = _finishTimerCallback) callback();
             }},
        &LiveOpsLocalization::LanguageChanged());
}

void LiveOpsBannerTimer::StopTimer() {
    _countdown.Stop();
}

void LiveOpsBannerTimer::HideTimer() {
    if (RootRt) RootRt->GetGameObject().SetActive(false);
}

bool LiveOpsBannerTimer::UpdateTexts(std::chrono::milliseconds left) {
    if (!TimerText) return false;
    TimerText->SetText(LiveOpsLocalization::FormatTimer(left));
    UpdateWidth();
    return true;
}

// Fits the text first, then the frame around it: a preferred width of 120 with an AdditionalWidth
// of 40 gives a text of 120 and a frame of 160.
void LiveOpsBannerTimer::UpdateWidth() {
    if (!TextRt || !RootRt || !TimerText) return;
    const float width = TimerText->PreferredWidth();
    TextRt->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, width);
    RootRt->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, width + AdditionalWidth);
}

// ---- button ----

void LiveOpsBannerButtonBase::Awake() {
    Engine::RebindPart(*this, ActiveButton);
    Engine::RebindPart(*this, ActiveButtonBackground);
    Engine::RebindPart(*this, ActiveButtonText);
    Engine::RebindPart(*this, ActiveButtonObject);
}

// Can be called again without Unsubscribe: the old links are cleared first, so one tap runs one
// callback. With _isNoVisual only the click is wired, and neither the language event nor
// OnSubscribe is reached.
void LiveOpsBannerButtonBase::Subscribe(std::function<void()> onClick) {
    _clickCallback = std::move(onClick);
    _links.Clear();
    _links.Add(ActiveButton, [this] {
        if (_clickCallback) _clickCallback();
    });
    if (_isNoVisual) return;
    // The language event can outlast the button, so its listener holds a handle and does nothing
    // once the button is gone.
    Engine::Handle<LiveOpsBannerButtonBase> self(*this);
    _language = LiveOpsLocalization::LanguageChanged().Subscribe([self] {
        if (auto button = self.Get()) button->OnLanguageChanged();
    });
    OnSubscribe();
}

void LiveOpsBannerButtonBase::Unsubscribe() {
    _clickCallback = nullptr;
    _links.Clear();
    if (_isNoVisual) return;
    _language.Reset();
    OnUnsubscribe();
}

void LiveOpsBannerButtonDefault::Awake() {
    LiveOpsBannerButtonBase::Awake();
    Engine::RebindPart(*this, ActiveButtonTextLocalized);
}

// Interactable is set before the _isNoVisual check, so a button without visuals still stops taking
// taps in the stub states. As (interactable, background, done), active is (true, true, false), won
// is (false, false, true) and lost is (false, true, false), so a lost event keeps the Next text.
void LiveOpsBannerButtonDefault::SetLook(bool interactable, bool background, bool done) {
    if (ActiveButton) ActiveButton->SetInteractable(interactable);
    if (_isNoVisual) return;
    if (ActiveButtonObject) ActiveButtonObject->SetActive(true);
    if (ActiveButtonBackground) ActiveButtonBackground->SetEnabled(background);
    using S = LiveOpsMultiTextButtonTwoStates::States;
    if (ActiveButtonTextLocalized) ActiveButtonTextLocalized->SetState(done ? S::Done : S::Next);
    Quillfern::Themes::Color color;
    if (ActiveButtonText && Quillfern::Themes::ThemeManager::GetColorStatic(done ? ColorKeyDone : ColorKeyPlay, color))
        ActiveButtonText->SetColor({color.r, color.g, color.b, color.a});
}

void LiveOpsBannerButtonDefault::SetStateActive() {
    SetLook(true, true, false);
}
void LiveOpsBannerButtonDefault::SetStateStubWin() {
    SetLook(false, false, true);
}
void LiveOpsBannerButtonDefault::SetStateStubLose() {
    SetLook(false, true, false);
}

void LiveOpsBannerButtonDefault::OnHideBanner() {
    // Back to None without touching the text, so the next look sets it again.
    if (ActiveButtonTextLocalized) ActiveButtonTextLocalized->ResetState();
}

// New wording can change the text's width, so the parent's layout is marked for a rebuild after
// the text is updated.
void LiveOpsBannerButtonDefault::OnLanguageChanged() {
    if (ActiveButtonTextLocalized) ActiveButtonTextLocalized->ManualUpdate();
    if (ActiveButtonText)
        if (auto* parent = dynamic_cast<Engine::UI::RectTransform*>(ActiveButtonText->GetTransform().Parent()))
            Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

// ---- view ----

void LiveOpsBannerVcBase::Awake() {
    Engine::RebindPart(*this, Timer);
    Engine::RebindPart(*this, CanvasGroup);
}

// The controller is not owned and has to outlive the view. A later call returns before it touches
// the event id, even when it brings another controller.
void LiveOpsBannerVcBase::Initialize(LiveOpsController& controller, int eventId) {
    if (_liveOpsController) return;
    _liveOpsController = &controller;
    _eventId = eventId;
    if (!CanvasGroup) CanvasGroup = GetComponent<Engine::UI::CanvasGroup>().get();
    OnInitialize();
}

// A second call before Unsubscribe is ignored and its callbacks are dropped; to change them,
// unsubscribe first.
void LiveOpsBannerVcBase::Subscribe(std::function<void()> click, std::function<void()> timerFinished) {
    if (_isSubscribed) return;
    _isSubscribed = true;
    BannerClick = std::move(click);
    if (Timer) Timer->Subscribe(std::move(timerFinished));
    OnSubscribe();
}

void LiveOpsBannerVcBase::Unsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    BannerClick = nullptr;
    if (Timer) Timer->Unsubscribe();
    OnUnsubscribe();
}

LiveOpsEvent* LiveOpsBannerVcBase::CurrentEvent() const {
    return _liveOpsController ? _liveOpsController->CurrentEvent().get() : nullptr;
}

// Stops the old countdown even when there is no event, so it cannot go on towards an earlier
// finish date.
void LiveOpsBannerVcBase::StartTimer() {
    if (!Timer) return;
    Timer->StopTimer();
    if (auto* event = CurrentEvent()) Timer->StartTimer(event->FinishDate());
}

void LiveOpsBannerVcDefault::Awake() {
    LiveOpsBannerVcBase::Awake();
    Engine::RebindPart(*this, Button);
}

void LiveOpsBannerVcDefault::OnSubscribe() {
    if (Button)
        Button->Subscribe([this] {
            if (BannerClick) BannerClick();
        });
}

void LiveOpsBannerVcDefault::OnUnsubscribe() {
    if (Button) Button->Unsubscribe();
}

// Any state but Started gets a stub look, and only Won gets the winning one; a missing event
// counts as Idle and so looks lost. The stub also hides the timer's frame, which StartTimer shows
// again.
void LiveOpsBannerVcDefault::ShowBanner() {
    GetGameObject().SetActive(true);
    auto* event = CurrentEvent();
    const auto state = event ? event->State() : LiveOpsEventState::Idle;
    if (state == LiveOpsEventState::Started) {
        if (Button) Button->SetStateActive();
        StartTimer();
        return;
    }
    if (Button) state == LiveOpsEventState::Won ? Button->SetStateStubWin() : Button->SetStateStubLose();
    if (Timer) {
        Timer->StopTimer();
        Timer->HideTimer();
    }
}

void LiveOpsBannerVcDefault::HideBanner() {
    if (Timer) Timer->StopTimer();
    if (Button) Button->OnHideBanner();
}

}  // namespace LiveOps
