/*
 * Runs the smaller pieces of the event screen: a countdown that hides itself, a width fitter, a
 * progress panel and a fading cover. After Initialize the countdown listens on two channels, the
 * event's state change and a callback scheduled for the finish date, and both can end in
 * StopAndHide. The fader's two launches share one tween, which moves the alpha of the "Fade" part.
 * Callbacks that may outlive their component hold a handle to it and check that it still exists.
 */
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_parts.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/q_time.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"
#include "sdk/events/types/quest/ui/screen/bramble_animation_utils.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screen_constants.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_ui_timer.h"

namespace Quillfern::Events::Bramblerun {

namespace K = ScreenConstants::Keys;

// ---- countdown --------------------------------------------------------------------------------

Core::CommonUiTimer* BramblerunEventScreenTimer::Timer() const {
    return GetGameObject().GetComponent<Core::CommonUiTimer>().get();
}

// Has to run before InternalSubscribe and ConfigureTimers, which do nothing without an event.
void BramblerunEventScreenTimer::Initialize(const std::shared_ptr<BramblerunEvent>& ev,
                                            BramblerunController* controller) {
    _ev = ev;
    _controller = controller;
    auto* timer = Timer();
    if (timer == nullptr || ev == nullptr) return;
    // The copy's own parts, not the template's.
    timer->_root = Engine::Handle<Engine::UI::RectTransform>(
        static_cast<Engine::UI::RectTransform&>(GetGameObject().GetTransform()));
    if (auto* label = Engine::FindPartObject(*this, "TimerText")) {
        timer->_text.Text = label->GetComponent<Engine::UI::Text>();
        timer->_textRt = dynamic_cast<Engine::UI::RectTransform*>(&label->GetTransform());
    }
    const auto type = Constants::Common::EventTypeId;
    timer->Initialize(type, ev->EventId(), K::TimerDays, K::TimerHours, K::TimerMinutes, K::TimerSeconds, nullptr);
    for (const auto& caption :
         GetGameObject().GetComponentsInChildren<Core::CommonEventsLocalizedRichText>(Engine::IncludeInactive::Yes))
        caption->Initialize(type, ev->EventId());
}

void BramblerunEventScreenTimer::InternalSubscribe() {
    // A token already held means the subscription is in place, so a repeated call does not add a
    // second one.
    if (_ev == nullptr || _stateToken) return;
    Engine::Handle<BramblerunEventScreenTimer> self(*this);
    _stateToken = _ev->EventStateChanged().Subscribe([self] {
        if (auto timer = self.Get()) timer->OnEventStateChanged();
    });
}

void BramblerunEventScreenTimer::InternalUnsubscribe() {
    _stateToken.Reset();
}

// Can be called again: it drops the earlier schedule, then either hides the countdown or shows and
// restarts it.
void BramblerunEventScreenTimer::ConfigureTimers() {
    auto* timer = Timer();
    if (timer == nullptr || _ev == nullptr) return;
    // A callback left from an earlier call would hide the countdown at the old date.
    CancelSchedule();
    const auto finish = Core::DateTimeExt::FromUnixTimestamp(_ev->FinishDate());
    const auto* meta = _ev->MetaData();
    // An event completed early keeps its countdown until the finish date, while one finished for
    // another reason hides it now. Without meta data only the date decides.
    const bool timedOut = _ev->GeneralState() == BramblerunGeneralState::Finished && meta != nullptr &&
                          meta->FinishReasonEnum() != BramblerunFinishReason::Complete;
    if (timedOut || Quillfern::Core::QTime::Now() >= finish) {
        StopAndHide();
        return;
    }
    // Brings back an object that an earlier StopAndHide switched off.
    GetGameObject().SetActive(true);
    timer->StartTimer(finish, false);
    if (auto host = Core::EventsTimerBehaviour::Instance()) {
        Engine::Handle<BramblerunEventScreenTimer> self(*this);
        // The timer started above serves the display; this separate callback does the hiding at
        // the finish date.
        _timerData = host->SetupTimer(finish, [self] {
            if (auto t = self.Get()) t->TimerElapsed();
        });
    }
}

void BramblerunEventScreenTimer::OnEventStateChanged() {
    if (_ev == nullptr || _ev->GeneralState() != BramblerunGeneralState::Finished) return;
    const auto* meta = _ev->MetaData();
    // Completion is the one finish that leaves the countdown running; missing meta data is treated
    // like the other reasons.
    if (meta != nullptr && meta->FinishReasonEnum() == BramblerunFinishReason::Complete) return;
    StopAndHide();
}

void BramblerunEventScreenTimer::TimerElapsed() {
    // The callback has fired, so its data is dropped first and StopAndHide finds no schedule left
    // to cancel.
    _timerData.reset();
    StopAndHide();
}

void BramblerunEventScreenTimer::ManualHide() {
    StopAndHide();
}

// Stops the work but leaves the object active, unlike StopAndHide. To run again the countdown
// needs both InternalSubscribe and ConfigureTimers.
void BramblerunEventScreenTimer::OnHide() {
    InternalUnsubscribe();
    CancelSchedule();
    if (auto* timer = Timer()) timer->StopTimer(false);
}

void BramblerunEventScreenTimer::OnDestroy() {
    InternalUnsubscribe();
    if (auto* timer = Timer()) timer->StopTimer(false);
    CancelSchedule();
}

void BramblerunEventScreenTimer::CancelSchedule() {
    // Nothing scheduled is a normal case, so callers need not check first.
    if (!_timerData) return;
    if (auto host = Core::EventsTimerBehaviour::Existing()) host->StopTimer(_timerData);
    _timerData.reset();
}

void BramblerunEventScreenTimer::StopAndHide() {
    CancelSchedule();
    if (auto* timer = Timer()) timer->StopTimer(true);
    GetGameObject().SetActive(false);
}

// ---- width fitter -----------------------------------------------------------------------------

void BramblerunEventScreenElementWidthConfigurator::Configure() {
    if (!_isNeedConfigure) return;
    auto* content = dynamic_cast<Engine::UI::RectTransform*>(&GetGameObject().GetTransform());
    auto* parent = content != nullptr ? content->ParentRect() : nullptr;
    if (parent == nullptr) return;
    // With a maximum of 900 and offsets of 40, a parent 1080 wide gives min(900, 1000) = 900 and
    // one 600 wide gives 520. A parent 60 wide would give -20, which the next step raises to 0.
    const float width = std::min(_maxSize, parent->Size().x - 2 * _minOffset);
    content->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, std::max(width, 0.0f));
}

// ---- progress panel ---------------------------------------------------------------------------

void BramblerunEventScreenProgressPanel::Initialize(std::uint32_t typeId, std::uint32_t eventId) {
    for (const char* name : {"LevelsCaption", "PlayersCaption"})
        if (auto* caption = Engine::FindPart<Core::CommonEventsLocalizedRichText>(*this, name))
            caption->Initialize(typeId, eventId);
}

Engine::UI::Text* BramblerunEventScreenProgressPanel::LevelText() const {
    return Engine::FindPart<Engine::UI::Text>(*this, "LevelsText");
}

Engine::UI::Text* BramblerunEventScreenProgressPanel::PlayersText() const {
    return Engine::FindPart<Engine::UI::Text>(*this, "PlayersText");
}

void BramblerunEventScreenProgressPanel::SetData(const std::string& levels, const std::string& players) {
    if (auto* text = LevelText()) text->SetText(levels);
    if (auto* text = PlayersText()) text->SetText(players);
}

// A panel without the configurator keeps its width.
void BramblerunEventScreenProgressPanel::FitWidth() {
    if (auto fitter = GetGameObject().GetComponent<BramblerunEventScreenElementWidthConfigurator>())
        fitter->Configure();
}

// ---- fader ------------------------------------------------------------------------------------

Engine::GameObject* BramblerunEventScreenFader::FadeObj() const {
    return Engine::FindPartObject(*this, "Fade");
}

Engine::UI::Graphic* BramblerunEventScreenFader::FadeGraphic() const {
    auto* fade = FadeObj();
    return fade != nullptr ? fade->GetComponent<Engine::UI::Graphic>().get() : nullptr;
}

void BramblerunEventScreenFader::SetAlpha(float alpha) {
    if (auto* graphic = FadeGraphic()) {
        auto color = graphic->GetColor();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

float BramblerunEventScreenFader::Alpha() const {
    auto* graphic = FadeGraphic();
    return graphic != nullptr ? graphic->GetColor().a : 0;
}

// Goes by whether the object is active, not by its alpha, so it holds throughout a fade in either
// direction.
bool BramblerunEventScreenFader::IsCovering() const {
    auto* fade = FadeObj();
    return fade != nullptr && fade->ActiveSelf();
}

// Recomputes both curves from their ease settings; LaunchShow does not, and uses the show curve as
// it stands. With `useFader` the cover becomes opaque before it is switched on, so it does not
// appear with an old alpha; otherwise it is switched off.
void BramblerunEventScreenFader::PrepareToHide(bool useFader) {
    _hideEase = BrambleAnimationUtils::CreateCurve(_hideFadeEase);
    _showEase = BrambleAnimationUtils::CreateCurve(_showFadeEase);
    auto* fade = FadeObj();
    if (fade == nullptr) return;
    if (useFader) SetAlpha(1);
    fade->SetActive(useFader);
}

void BramblerunEventScreenFader::LaunchHide(std::function<void()> done) {
    // An earlier fade still running would write the same alpha against the new one.
    _tween.Kill();
    PrepareToHide(true);
    Fade(0, _hideFadeDuration, _hideEase, true, std::move(done));
}

void BramblerunEventScreenFader::LaunchShow(std::function<void()> done) {
    _tween.Kill();
    auto* fade = FadeObj();
    // With nothing to fade, `done` runs within this call, so the caller's next step still happens.
    if (fade == nullptr) {
        if (done) done();
        return;
    }
    // Fade starts from the current alpha, so it has to be 0 here. The cover stays active when the
    // fade ends, until a hide switches it off.
    SetAlpha(0);
    fade->SetActive(true);
    Fade(1, _showFadeDuration, _showEase, false, std::move(done));
}

void BramblerunEventScreenFader::Fade(float to, float seconds, const Engine::Anim::CubicBezier& ease, bool switchOff,
                                      std::function<void()> done) {
    Engine::Handle<BramblerunEventScreenFader> self(*this);
    _tween = Engine::Anim::Float(Alpha(), to, seconds,
                                 [self](float a) {
                                     if (auto f = self.Get()) f->SetAlpha(a);
                                 })
                 .SetEase(ease)
                 .SetLink(GetGameObject())
                 .OnComplete([self, switchOff, done = std::move(done)] {
                     if (auto f = self.Get()) {
                         // The tween is cleared and the cover switched off before `done` runs. If
                         // `done` launches the next fade, doing this afterwards would discard the
                         // new tween and could switch off its cover.
                         f->_tween = {};
                         if (auto* fade = f->FadeObj(); fade != nullptr && switchOff) fade->SetActive(false);
                     }
                     // This stands outside the handle's check because `done` belongs to the caller
                     // and does not depend on the fader.
                     if (done) done();
                 });
}

}  // namespace Quillfern::Events::Bramblerun
