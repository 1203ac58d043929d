/*
 * Drives one card through its three looks. BramblerunBaseWidgetController::Initialize first puts
 * the card's button, timer and button group into the shared content data; OnInit then reads the
 * event from that data, picks the look and starts the countdown, and ShowLogic subscribes to the
 * event's end and the wait's end. From there LaunchAnimation and OnPauseTimerFinished change the
 * look by tweens. Both keep their tween in the one _sequence, and each finishes the previous one
 * before storing its own, so two look changes do not run against each other.
 */
#include "sdk/events/types/quest/ui/widgets/bramblerun_win_screen_widget_content.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"
#include "sdk/events/types/quest/ui/widgets/bramblerun_win_screen_widget_progress.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_events_themed_lists.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/widgets/quill_widget_timer.h"

namespace Quillfern::Events::Bramblerun {

namespace {

namespace Tweens = Engine::UI::Tweens;
using Engine::Anim::Ease;
using State = BramblerunWinScreenWidgetState;

// A missing group is skipped, so callers can pass the results of part lookups without checking
// them.
void SetAlpha(Engine::UI::CanvasGroup* group, float alpha) {
    if (group != nullptr) group->alpha = alpha;
}

// Switches the whole game object, apart from its alpha: a look can be active at alpha 0, which is
// how the fade-ins begin.
void SetShown(Engine::UI::CanvasGroup* group, bool shown) {
    if (group != nullptr) group->GetGameObject().SetActive(shown);
}

// A fade of the group (nothing without one) with the looks' back-out ease.
Engine::Anim::Tween Fade(Engine::UI::CanvasGroup* group, float to) {
    // An empty interval of the same length stands in for the missing group, so later steps of a
    // sequence keep their times.
    if (group == nullptr)
        return Engine::Anim::Sequence::Create().AppendInterval(WidgetAnimations::WidgetChangeStateDuration);
    // OutBack runs past its target before settling, so the finish handlers below set the exact
    // alphas again.
    return Tweens::Fade(*group, to, WidgetAnimations::WidgetChangeStateDuration).SetEase(Ease::OutBack);
}

}  // namespace

// Searches once. The flag is set before the lookups, so a part that was not found stays null and
// is not searched for again; the code using these parts checks for null.
void BramblerunWinScreenWidgetContent::FindParts() {
    if (_found) return;
    _found = true;
    _active = Engine::FindPart<Engine::UI::CanvasGroup>(*this, "ActiveState");
    _inactive = Engine::FindPart<Engine::UI::CanvasGroup>(*this, "InactiveState");
    _completed = Engine::FindPart<Engine::UI::CanvasGroup>(*this, "CompletedState");
    _progress = Engine::FindPart<BramblerunWinScreenWidgetProgress>(*this, "Progress");
}

// Reads the size set on the rect, or 0 when the transform is not a RectTransform.
float BramblerunWinScreenWidgetContent::GetContentHeight() const {
    const auto* rect = dynamic_cast<const Engine::UI::RectTransform*>(&GetTransform());
    return rect != nullptr ? rect->SizeDelta().y : 0;
}

// Returns false, leaving the looks untouched, when the controller or event is missing or the event
// is already terminated.
bool BramblerunWinScreenWidgetContent::OnInit(
    const std::shared_ptr<Ui::Widgets::QuillAbstractWidgetContentData>& data) {
    _controller = BramblerunController::Instance();
    // Data of another type casts to null; Ev() then gives null too, and the next check ends the
    // set-up.
    _data = std::dynamic_pointer_cast<BramblerunWinScreenWidgetContentData>(data);
    if (_controller == nullptr || Ev() == nullptr) return false;
    if (Ev()->IsTerminated()) {
        HideLogic();
        return false;
    }
    FindParts();
    // The cast is unchecked, so each look found must sit on a RectTransform.
    for (auto* look : {_active, _inactive, _completed})
        if (look != nullptr)
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(
                static_cast<Engine::UI::RectTransform&>(look->GetTransform()));
    const auto type = Constants::Common::EventTypeId;
    const auto id = Ev()->EventId();
    // At most one look is active at a time. Without the inactive parts, the texts of the other
    // looks would be passed over here and appear later without their event.
    const auto all = Engine::IncludeInactive::Yes;
    if (auto colors = GetGameObject().GetComponentInChildren<Core::CommonEventsThemedColorList>(all)) {
        colors->Initialize(type, id);
        colors->SetEnabled(true);
    }
    for (const auto& text : GetGameObject().GetComponentsInChildren<Core::CommonEventsLocalizedRichText>(all))
        text->Initialize(type, id);
    for (const auto& font : GetGameObject().GetComponentsInChildren<Localization::LocalizedRichTextFont>(all))
        font->OnStarted();
    UpdateState();
    _isInitialized = true;
    return true;
}

// The button is not part of this content: it is reached through the data the card controller
// filled. The alpha is set even when the button is hidden.
void BramblerunWinScreenWidgetContent::ShowButton(bool shown, float alpha) {
    if (_data == nullptr) return;
    if (_data->Button != nullptr) {
        _data->Button->GetGameObject().SetActive(shown);
        if (shown) _data->Button->UpdateText();
    }
    SetAlpha(_data->ButtonCanvasGroup, alpha);
}

// After a loss the end is the finish of the wait, otherwise the event's finish date. Calling it
// again once the wait is over therefore moves the countdown from the first to the second.
void BramblerunWinScreenWidgetContent::StartCountdown() {
    auto* event = Ev();
    if (event == nullptr || _data->Timer == nullptr) return;
    const auto end = event->NextTryTimer().IsInNextTryTimeout()
                         ? event->NextTryTimer().GetNextTryTimeoutFinishDate()
                         : Core::DateTimeExt::FromUnixTimestamp(event->FinishDate());
    _data->Timer->Initialize(std::make_shared<Ui::Widgets::QuillWidgetTimerData>(end));
    _data->Timer->StartTimer();
}

// Needs a non-null event, which OnInit has checked before calling.
void BramblerunWinScreenWidgetContent::UpdateState() {
    auto& progress = Ev()->Progress();
    _state = progress.GetWidgetState();
    // Full alpha for all three first, since a look left faded would be active but unseen.
    for (auto* group : {_active, _inactive, _completed}) SetAlpha(group, 1);
    SetShown(_active, _state == State::Active);
    SetShown(_inactive, _state == State::Pause);
    SetShown(_completed, _state == State::Completed);
    // The state can still be Active with every level won, just before the completed look is
    // animated in; the button is already hidden then.
    ShowButton(_state == State::Active && !progress.IsComplete(), 1);
    StartCountdown();
    // Only the active look has a bar to grow, so a paused card reports no animation.
    _hasAnimation = _state == State::Active && progress.HasProgressToShowOnWidget();
    if (_state == State::Active) ConfigureProgressBar();
}

// With the mask "Level {0} of {1}", 1 and 3 give "Level 1 of 3". The mask is known only at run
// time, so a malformed one throws and is shown unformatted; no mask gives an empty line.
std::string BramblerunWinScreenWidgetContent::GetProgressText(std::uint32_t progress, std::uint32_t total) const {
    if (_controller == nullptr || Ev() == nullptr) return {};
    const auto mask = _controller->Localization.GetWidgetProgressText(Ev()->EventId());
    if (!mask) return {};
    std::string text;
    try {
        text = fmt::format(fmt::runtime(*mask), progress, total);
    } catch (const fmt::format_error&) {
        text = *mask;
    }
    return _controller->Localization.FixArabicIfNeeded(text);
}

void BramblerunWinScreenWidgetContent::ConfigureProgressBar() {
    if (_progress == nullptr || Ev() == nullptr) return;
    auto& progress = Ev()->Progress();
    // While a change waits to be shown the bar stays at the earlier count: after the first win of
    // three it stands at 0 of 3, and LaunchAnimation takes it to 1.
    const auto shown = progress.HasProgressToShowOnWidget() ? progress.ProgressPrevious().LevelsFinished
                                                            : progress.ProgressActual().LevelsFinished;
    const auto total = progress.LevelsTotal();
    _progress->Configure(shown, total, GetProgressText(shown, total));
}

void BramblerunWinScreenWidgetContent::ShowLogic() {
    auto* event = Ev();
    if (_controller == nullptr || event == nullptr) return;
    if (event->IsTerminated()) {
        HideLogic();
        return;
    }
    ConfigureProgressBar();
    // The bar is refreshed on every show, but a second show without a hide must not subscribe
    // twice.
    if (_isInternalSubscribed) return;
    _isInternalSubscribed = true;
    // The callbacks hold a handle instead of a plain pointer and check it on each call, so a
    // content that is gone is skipped.
    Engine::Handle<BramblerunWinScreenWidgetContent> self(*this);
    _terminatedToken = event->EventTerminated().Subscribe([self] {
        if (auto content = self.Get()) content->OnEventTerminated();
    });
    _pauseToken = event->NextTryTimer().Finished().Subscribe([self] {
        if (auto content = self.Get()) content->OnPauseTimerFinished();
    });
}

// Clearing the flag lets the next ShowLogic subscribe again.
void BramblerunWinScreenWidgetContent::Unsubscribe() {
    _terminatedToken.Reset();
    _pauseToken.Reset();
    _isInternalSubscribed = false;
}

void BramblerunWinScreenWidgetContent::CompleteSequence() {
    if (_sequence && _sequence->IsActive()) _sequence->Kill(Engine::Anim::Complete::Yes);
    _sequence.reset();
}

// Does nothing without an event, unlike OnUnload and OnDestroy, which clean up in any case.
void BramblerunWinScreenWidgetContent::HideLogic() {
    if (_controller == nullptr || Ev() == nullptr) return;
    CompleteSequence();
    Unsubscribe();
}

void BramblerunWinScreenWidgetContent::OnUnload() {
    // Must come before _state is read: the finish handler of the last level's animation is what
    // sets Completed.
    CompleteSequence();
    Unsubscribe();
    if (_state == State::Completed && Ev() != nullptr) {
        if (auto* meta = Ev()->MetaData()) meta->SetFlag(BramblerunEventFlags::WidgetCompletedStateShown, true);
    }
}

void BramblerunWinScreenWidgetContent::OnDestroy() {
    CompleteSequence();
    Unsubscribe();
}

void BramblerunWinScreenWidgetContent::OnEventTerminated() {
    // Set before hiding, so a repeated notice does not raise the hide a second time.
    if (_isTerminated) return;
    _isTerminated = true;
    HideLogic();
    OnHide();
}

void BramblerunWinScreenWidgetContent::LaunchAnimation(std::function<void()> onComplete) {
    _hasAnimation = false;
    CompleteSequence();
    auto* event = Ev();
    // With no bar to move, the caller is still told at once, so it does not wait for an animation
    // that never starts.
    if (event == nullptr || _progress == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    auto& progress = event->Progress();
    const auto n = progress.ProgressActual().LevelsFinished;
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(_progress->GetProgressSequence(n, WidgetAnimations::WidgetProgressDuration,
                                                   GetProgressText(n, progress.LevelsTotal())));
    // When the last level is won, the bar ends at 0.5 s, the pause at 1.2 s, the fade-out at 1.5 s
    // and the fade-in at 1.8 s.
    const bool toCompleted = progress.GetWidgetState() == State::Active && progress.IsComplete();
    Engine::Handle<BramblerunWinScreenWidgetContent> self(*this);
    if (toCompleted) {
        sequence.AppendInterval(WidgetAnimations::WidgetBeforeCompletedDelay);
        sequence.Append(Fade(_active, 0));
        sequence.AppendCallback([self] {
            auto content = self.Get();
            if (!content) return;
            // UpdateState left this look at full alpha, so it is cleared before activation to
            // avoid a flash.
            SetAlpha(content->_completed, 0);
            SetShown(content->_completed, true);
        });
        sequence.Append(Fade(_completed, 1));
    }
    sequence.OnComplete([self, toCompleted, onComplete = std::move(onComplete)] {
        if (auto content = self.Get(); content && toCompleted) {
            content->_state = State::Completed;
            SetAlpha(content->_completed, 1);
            // The active look goes back to full alpha although it is switched off next, so no
            // faded value stays behind.
            SetAlpha(content->_active, 1);
            SetShown(content->_active, false);
            SetShown(content->_completed, true);
        }
        // Runs even when the content is gone, as the caller's callback does not depend on it.
        if (onComplete) onComplete();
    });
    _sequence = sequence;
    // Marked at launch, after the new count was read, so an animation cut short is not offered
    // again.
    progress.SetProgressShownOnWidget();
}

void BramblerunWinScreenWidgetContent::OnPauseTimerFinished() {
    if (_isTerminated) return;
    auto* event = Ev();
    if (event == nullptr) return;
    if (event->IsTerminated()) {
        _isTerminated = true;
        HideLogic();
        return;
    }
    ConfigureProgressBar();
    SetShown(_active, true);
    // Active but invisible until the paused look has faded out; the button likewise.
    SetAlpha(_active, 0);
    ShowButton(true, 0);
    _state = State::Active;
    StartCountdown();
    CompleteSequence();
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(Fade(_inactive, 0));
    sequence.Append(Fade(_active, 1));
    // Join runs beside the tween appended last, so the button and the active look come in
    // together, 0.3 s after the start.
    if (_data->ButtonCanvasGroup != nullptr) sequence.Join(Fade(_data->ButtonCanvasGroup, 1));
    Engine::Handle<BramblerunWinScreenWidgetContent> self(*this);
    sequence.OnComplete([self] {
        auto content = self.Get();
        if (!content) return;
        SetAlpha(content->_active, 1);
        SetAlpha(content->_inactive, 1);
        if (content->_data) SetAlpha(content->_data->ButtonCanvasGroup, 1);
        SetShown(content->_inactive, false);
        SetShown(content->_active, true);
    });
    _sequence = sequence;
}

void BramblerunBaseWidgetController::Initialize(
    const std::shared_ptr<Ui::Widgets::QuillAbstractWidgetControllerData>& data) {
    auto base = std::dynamic_pointer_cast<Ui::Widgets::QuillBaseWidgetData>(data);
    auto content =
        base ? std::dynamic_pointer_cast<BramblerunWinScreenWidgetContentData>(base->ContentData.Data) : nullptr;
    // The parts must be in the data before the content's OnInit, whose ShowButton and
    // StartCountdown use them. Other data goes to the base unchanged.
    if (content != nullptr) {
        content->Button = UI::FindPart<Ui::Widgets::QuillWidgetButton>(*this, "Button");
        content->Timer = UI::FindPart<Ui::Widgets::QuillWidgetTimer>(*this, "Timer");
        content->ButtonCanvasGroup = UI::FindPart<Engine::UI::CanvasGroup>(*this, "Button");
    }
    QuillBaseWidgetController::Initialize(data);
}

}  // namespace Quillfern::Events::Bramblerun
