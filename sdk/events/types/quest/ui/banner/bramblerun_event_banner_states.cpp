/*
 * Binds a newly made banner view to its event and runs its countdown. The base Configure passes
 * the event's type and id to the texts and themed lists below the view and wires up the timer; the
 * active and pause views call it first, then set up their own parts and choose the countdown's
 * target. The gradient and the play label also repeat their work when the theme or the text
 * changes. Callbacks reach their component through a handle and do nothing once it no longer
 * resolves.
 */
#include "sdk/events/types/quest/ui/banner/bramblerun_event_banner_states.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/gradient.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/q_time.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_events_themed_lists.h"
#include "sdk/events/ui/common/common_ui_timer.h"
#include "sdk/events/ui/common/themed_ui_targets.h"

namespace Quillfern::Events::Bramblerun {

namespace {

// Passed to the timer in the order days, hours, minutes, seconds. All four have the same type, so
// a swapped pair would still compile.
constexpr const char* KeyDays = "um_bramble_timer_d";
constexpr const char* KeyHours = "um_bramble_timer_h";
constexpr const char* KeyMinutes = "um_bramble_timer_m";
constexpr const char* KeySeconds = "um_bramble_timer_s";

// Null both when the part is missing and when it carries no graphic.
std::shared_ptr<Engine::UI::Graphic> GraphicOf(const Engine::Component& owner, const char* name) {
    auto* part = Engine::FindPartObject(owner, name);
    return part != nullptr ? part->GetComponent<Engine::UI::Graphic>() : nullptr;
}

}  // namespace

// ---- gradient ---------------------------------------------------------------------------------

void BramblerunEventBannerGradient::Configure(BramblerunController* controller, std::uint32_t eventId) {
    _controller = controller;
    _eventId = eventId;
    auto* themes = _controller != nullptr ? _controller->Ui.Themes() : nullptr;
    // Subscribes once, however often Configure runs: the handler reads the controller and event id
    // at call time, so new values need no new subscription. If there were no themes before, a
    // later call can still subscribe.
    if (!_themeToken && themes != nullptr) {
        Engine::Handle<BramblerunEventBannerGradient> self(*this);
        _themeToken = themes->ThemeChanged().Subscribe([self] {
            if (auto g = self.Get()) g->ApplyColors();
        });
    }
    ApplyColors();
}

void BramblerunEventBannerGradient::ApplyColors() {
    auto* themes = _controller != nullptr ? _controller->Ui.Themes() : nullptr;
    auto gradient = GetGameObject().GetComponent<Engine::UI::Gradient>();
    if (themes == nullptr || gradient == nullptr) return;
    Themes::Color top, bottom;
    const auto type = Constants::Common::EventTypeId;
    // Both colours are read into locals before the gradient is touched, so a theme with only one
    // of the keys cannot leave a mix of new and old colours.
    if (!themes->GetColor(type, _eventId, 0, _colorKeyTop, top, false, false) ||
        !themes->GetColor(type, _eventId, 0, _colorKeyBottom, bottom, false, false)) {
        return;
    }
    gradient->direction = Engine::UI::Gradient::Direction::Vertical;
    // The vertical gradient runs from bottom to top, so the top colour is its end and the bottom
    // colour its start.
    gradient->to = Core::ToEngineColor(top);
    gradient->from = Core::ToEngineColor(bottom);
    gradient->SetEnabled(true);
    // Comes last so that it works with the new direction and both new colours.
    gradient->Refresh();
}

// ---- play label -------------------------------------------------------------------------------

void BramblerunEventBannerPlayButtonConfigurator::Configure() {
    auto localized = GetGameObject().GetComponentInChildren<Core::CommonEventsLocalizedRichText>();
    if (localized != nullptr) {
        // The text is brought up to date before the size is measured at the end; the subscription
        // then covers later changes.
        localized->ManualUpdateLocalization();
        if (!_changedToken) {
            Engine::Handle<BramblerunEventBannerPlayButtonConfigurator> self(*this);
            _changedToken = localized->Changed().Subscribe([self] {
                if (auto c = self.Get()) c->UpdateSize();
            });
        }
    }
    // Runs even without a localized text, so a plain label is sized too.
    UpdateSize();
}

void BramblerunEventBannerPlayButtonConfigurator::UpdateSize() {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetGameObject().GetTransform());
    auto text = GetGameObject().GetComponentInChildren<Engine::UI::Text>();
    if (rect == nullptr || text == nullptr) return;
    // With the default 72 and 10, a text 40 wide needs 60 and gets the minimum of 72, while a text
    // 90 wide gets 110. The height is kept.
    const float width = std::max(_minSize, text->PreferredWidth() + 2 * _offset);
    rect->SetSizeDelta({width, rect->SizeDelta().y});
}

// ---- state views ------------------------------------------------------------------------------

Engine::UI::RectTransform* BramblerunEventBannerStateBase::Root() const {
    return dynamic_cast<Engine::UI::RectTransform*>(&GetGameObject().GetTransform());
}

// Looked up on each call; null when the view has no such part, which callers must check.
Core::CommonUiTimer* BramblerunEventBannerStateBase::Timer() const {
    return Engine::FindPart<Core::CommonUiTimer>(*this, "Timer");
}

void BramblerunEventBannerStateBase::Configure(BramblerunEvent& event, BramblerunController* controller) {
    // The view does not own the event or the controller; it only keeps plain pointers to them.
    _event = &event;
    _controller = controller;
    const auto type = Constants::Common::EventTypeId;
    const auto id = event.EventId();
    // Inactive children are included, since a part that is hidden now and turned on later would
    // otherwise stay unbound.
    const auto all = Engine::IncludeInactive::Yes;
    for (const auto& text : GetGameObject().GetComponentsInChildren<Core::CommonEventsLocalizedRichText>(all))
        text->Initialize(type, id);
    for (const auto& colors : GetGameObject().GetComponentsInChildren<Core::CommonEventsThemedColorList>(all)) {
        colors->Initialize(type, id);
        colors->SetEnabled(true);
    }
    for (const auto& sprites : GetGameObject().GetComponentsInChildren<Core::CommonEventsThemedSpriteList>(all)) {
        sprites->Initialize(type, id);
        sprites->SetEnabled(true);
    }
    // The countdown's parts.
    if (auto* timer = Timer()) {
        // The cast is unchecked, so the "Timer" part must have a RectTransform. The label below
        // may lack one and then gives null.
        if (auto* root = Engine::FindPartObject(*this, "Timer"))
            timer->_root = Engine::Handle<Engine::UI::RectTransform>(
                static_cast<Engine::UI::RectTransform&>(root->GetTransform()));
        if (auto* label = Engine::FindPartObject(*this, "TimerText")) {
            timer->_text.Text = label->GetComponent<Engine::UI::Text>();
            timer->_textRt = dynamic_cast<Engine::UI::RectTransform*>(&label->GetTransform());
        }
        timer->Initialize(type, id, KeyDays, KeyHours, KeyMinutes, KeySeconds, nullptr);
    }
}

void BramblerunEventBannerStateBase::CancelSchedule() {
    if (!_timerData) return;
    if (auto host = Core::EventsTimerBehaviour::Existing()) host->StopTimer(_timerData);
    // Forgotten even when there is no host, so a later cancel returns at once.
    _timerData.reset();
}

// Also the end of a countdown that ran out: the host's callback calls it at the target, and the
// spent entry is dropped here.
void BramblerunEventBannerStateBase::StopTimer() {
    CancelSchedule();
    if (auto* timer = Timer()) timer->StopTimer(true);
}

void BramblerunEventBannerStateBase::ConfigureTimer(const Engine::DateTime& target, bool stopped) {
    auto* timer = Timer();
    if (timer == nullptr) return;
    // The previous target's callback must go first, or it would stop the new countdown at the old
    // time.
    CancelSchedule();
    // A target equal to the present moment counts as passed: at 12:00:00 a countdown to 12:00:00
    // is not started.
    if (stopped || Quillfern::Core::QTime::Now() >= target) {
        StopTimer();
        return;
    }
    // An earlier stop may have hidden the timer, so it is turned on again before starting.
    timer->GetGameObject().SetActive(true);
    timer->StartTimer(target, true);
    if (auto host = Core::EventsTimerBehaviour::Instance()) {
        Engine::Handle<BramblerunEventBannerStateBase> self(*this);
        _timerData = host->SetupTimer(target, [self] {
            if (auto view = self.Get()) view->StopTimer();
        });
    }
}

std::shared_ptr<Engine::UI::Graphic> BramblerunEventBannerStateActive::ButtonTargetGraphic() const {
    return GraphicOf(*this, "Background");
}

void BramblerunEventBannerStateActive::Configure(BramblerunEvent& event, BramblerunController* controller) {
    // Must come first: it gives the play label's text its event before the label is measured, and
    // the timer its keys and parts before the countdown starts.
    BramblerunEventBannerStateBase::Configure(event, controller);
    if (auto* gradient = Engine::FindPart<BramblerunEventBannerGradient>(*this, "Background"))
        gradient->Configure(controller, event.EventId());
    if (auto* play = Engine::FindPart<BramblerunEventBannerPlayButtonConfigurator>(*this, "PlayButton"))
        play->Configure();
    // The finish date is a Unix timestamp and is converted first. A finished event shows no
    // countdown even if that date is still ahead.
    ConfigureTimer(Core::DateTimeExt::FromUnixTimestamp(event.FinishDate()),
                   event.GeneralState() == BramblerunGeneralState::Finished);
}

std::shared_ptr<Engine::UI::Graphic> BramblerunEventBannerStatePause::ButtonTargetGraphic() const {
    return GraphicOf(*this, "Background");
}

// Follows the active view's order, but has no gradient to set up.
void BramblerunEventBannerStatePause::Configure(BramblerunEvent& event, BramblerunController* controller) {
    BramblerunEventBannerStateBase::Configure(event, controller);
    if (auto* play = Engine::FindPart<BramblerunEventBannerPlayButtonConfigurator>(*this, "PlayButton"))
        play->Configure();
    // The wait's end is already a date and needs no conversion. When it comes, the host's callback
    // only hides the countdown; the banner swaps the view on the timer's own signal.
    ConfigureTimer(event.NextTryTimer().GetNextTryTimeoutFinishDate(),
                   event.GeneralState() == BramblerunGeneralState::Finished);
}

}  // namespace Quillfern::Events::Bramblerun
