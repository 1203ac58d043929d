// The calendar window's animations: the show and hide fades, the routine
// after every showing (the star flying into the day just completed, then the
// cup of every month complete and not yet rewarded, handed to the cup
// window), and the flares behind the month's cup.

#include <cmath>
#include <cstdio>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/calendar/daily_challenge_calendar_data_controller.h"
#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/opening/daily_challenge_sound_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_month_behaviour.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window.h"
#include "sdk/dailychallenge/ui/cup_window/daily_challenge_cup_window.h"
#include "sdk/dailychallenge/ui/layout/daily_challenge_ui_utils.h"
#include "sdk/dailychallenge/ui/visuals/daily_challenge_visual_holders.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::Anim::Ease;

// The four numbers of Constants::Ui::DefaultCurve are passed on in their stored order as the
// curve's values. In this code the curve shapes the opening of the mask's hole.
Engine::Anim::CubicBezier DefaultCurve() {
    const auto* c = Constants::Ui::DefaultCurve;
    return {c[0], c[1], c[2], c[3]};
}

void PlaySound(const DailyChallengeServices& services, DailyChallengeSoundType type) {
    if (services.Sound) services.Sound->PlaySound(type);
}

// The cast gives null when the object has a plain transform, so callers have to check the result
// before using it; StarFlyAnimation() does so for the flying object and for the hole.
Engine::UI::RectTransform* RectOf(Engine::GameObject& o) {
    return dynamic_cast<Engine::UI::RectTransform*>(&o.GetTransform());
}

// A part of the star flight on or off: its canvas and its object.
void SetShown(Engine::Component* holder, const std::shared_ptr<Engine::UI::Canvas>& canvas, bool shown) {
    if (canvas) canvas->SetEnabled(shown);
    if (holder) holder->GetGameObject().SetActive(shown);
}

// The start value is the group's alpha at the moment of this call, so an older fade on the same
// group has to be stopped first or both would write the alpha. The tween keeps a raw pointer to
// the group: the flare sequences built from it are linked to the window's object for that reason.
Engine::Anim::Tween FadeGroup(Engine::UI::CanvasGroup* group, float to, float duration) {
    return Engine::Anim::Float(group->alpha, to, duration, [group](float a) { group->alpha = a; });
}

// The start position is read when the tween is made, not when it begins to run. A second move
// chained after a first must therefore be made once the first has ended, as the star flight does,
// or it would set off from the old place.
Engine::Anim::Tween MoveTo(Engine::UI::RectTransform* rect, Engine::Vector2 to, float duration) {
    const auto from = rect->AnchoredPosition();
    return Engine::Anim::Float(0, 1, duration,
                               [rect, from, to](float t) { rect->SetAnchoredPosition(from + (to - from) * t); });
}

// As in MoveTo(), the start size is fixed when the tween is made. The tween runs from 0 to 1 and
// blends: from 100 to 40, a value of 0.5 gives 70.
Engine::Anim::Tween SizeTo(Engine::UI::RectTransform* rect, Engine::Vector2 to, float duration) {
    const auto from = rect->SizeDelta();
    return Engine::Anim::Float(0, 1, duration,
                               [rect, from, to](float t) { rect->SetSizeDelta(from + (to - from) * t); });
}

// The fade image at `from`, shown, fading linearly to `to`.
Engine::Anim::Tween FadeImage(Engine::UI::Image& image, float from, float to, const Engine::GameObject& link) {
    // The start alpha is written before the object is activated, so the image does not appear for
    // a frame with the alpha left by the last fade. Red, green and blue stay as they were.
    auto color = image.GetColor();
    color.a = from;
    image.SetColor(color);
    image.GetGameObject().SetActive(true);
    auto* target = &image;
    return Engine::Anim::Float(from, to, Constants::CalendarShowHideFadeDuration,
                               [target, color](float a) {
                                   auto c = color;
                                   c.a = a;
                                   target->SetColor(c);
                               })
        .SetEase(Ease::Linear)
        .SetLink(link);
}

void KillNow(std::optional<Engine::Anim::Sequence>& sequence) {
    // The member is emptied before the kill, so code that runs because of the kill finds no
    // sequence left to kill again. There is no completion here, unlike in KillStarSequence(): the
    // alphas stay where the fade had brought them, and the next fade goes on from there without a
    // jump.
    auto running = std::move(sequence);
    sequence.reset();
    if (running && running->IsActive()) running->Kill();
}

}  // namespace

// Needs to run before any flare changes, because the alpha a dynamic flare has in the template is
// recorded as its full glow and then set to 0. _dynamicFlares and _dynamicFlaresDefaultValues are
// parallel lists, one value per group at the same index. A second run would append the groups
// again and record the 0 as their glow.
void DailyChallengeCalendarWindow::FindAnimationParts() {
    _fadeImage = UI::FindPart<Engine::UI::Image>(*this, "Fade");
    _flaresRect = UI::FindRect(*this, "Flares");
    _gradientRect = UI::FindRect(*this, "FlaresGradient");
    _flares1Rect = UI::FindRect(*this, "Flares1");
    _flares2Rect = UI::FindRect(*this, "Flares2");
    if (_flaresRect) {
        for (const auto& group : _flaresRect->GetGameObject().GetComponentsInChildren<Engine::UI::CanvasGroup>(
                 Engine::IncludeInactive::Yes)) {
            const auto& name = group->GetGameObject().Name();
            if (name == "BackFlare") _flares.push_back(group.get());
            if (name == "DynamicFlare") {
                _dynamicFlares.push_back(group.get());
                _dynamicFlaresDefaultValues.push_back(group->alpha);
                group->alpha = 0;
            }
        }
    }
    _animationParent = UI::FindRect(*this, "Animation");
    _starTemplate = UI::FindObject(*this, "StarTemplate");
    _pictureTemplate = UI::FindObject(*this, "PictureTemplate");
    _maskTemplate = UI::FindObject(*this, "MaskTemplate");
}

// The size comes from the windows manager's rectangle, or from the window's own when the manager
// has none, and is zero by zero when neither exists. The corner conversions and the opening of the
// hole are measured against it.
Engine::Vector2 DailyChallengeCalendarWindow::RootCanvasSize() const {
    Engine::UI::RectTransform* rect = nullptr;
    if (auto* manager = dynamic_cast<Engine::Component*>(_manager)) {
        rect = dynamic_cast<Engine::UI::RectTransform*>(&manager->GetTransform());
    }
    if (!rect) rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    const auto r = rect ? rect->GetRect() : Engine::Rect{};
    return {r.width, r.height};
}

// Null covers an index outside the data, such as the -1 used for no month, as well as an index for
// which the list has no month page at present. Pages are recycled, so fetch the pointer again
// after each wait instead of keeping it.
DailyChallengeCalendarMonthBehaviour* DailyChallengeCalendarWindow::MonthViewAt(int index) const {
    if (!_list || index < 0 || index >= static_cast<int>(_scrollData.size())) return nullptr;
    return dynamic_cast<DailyChallengeCalendarMonthBehaviour*>(_list->GetCellViewAtDataIndex(index));
}

// During a jump the record is taken from _scrollMoveDirectionDataIndex instead of the current
// month index. The flares that depend on this record then do not follow each month passed on the
// way.
const DailyChallengeCalendarMonthViewData* DailyChallengeCalendarWindow::RecordInView() const {
    const int index = _isJumpActive ? _scrollMoveDirectionDataIndex : CurrentMonthIndex();
    if (index < 0 || index >= static_cast<int>(_scrollData.size())) return nullptr;
    return dynamic_cast<const DailyChallengeCalendarMonthViewData*>(_scrollData[static_cast<size_t>(index)].get());
}

// ---- show and hide

void DailyChallengeCalendarWindow::PlayShow(UI::Callback showLogic, UI::Callback onComplete) {
    // Autorotation is off while the animations run, since the flight works with positions computed
    // beforehand; UpdateDataAndShowAnimations() turns it on again as its last step.
    if (_controller) _controller->DisableAutorotation();
    if (_fade) _fade->Kill();
    _fade.reset();
    if (_fadeImage) {
        auto* image = _fadeImage;
        // With star corners the window appears without a fade, so the image is hidden at once.
        // Otherwise it is hidden through OnKill and not OnComplete, which also covers a fade cut
        // short by the next showing or hiding.
        if (_settings.StarCorners) {
            image->GetGameObject().SetActive(false);
        } else {
            _fade =
                FadeImage(*image, 1, 0, GetGameObject()).OnKill([image] { image->GetGameObject().SetActive(false); });
        }
    }
    UpdateScrollData();
    // The refresh made new records: without a show logic to place them, the list takes them here.
    if (!showLogic) SetDataToScroll(false);
    auto calendar = _controller ? _controller->CalendarDataController() : nullptr;
    if (calendar) {
        // Date and flag are copied before the calendar's own values are cleared below. The routine
        // receives the copies, so it can still fly the star although the calendar has already
        // forgotten the completion.
        _currentDateForAnimation = calendar->CurrentLevelDate;
        _isLevelCompleted = calendar->IsLevelCompleted;
    }
    if (showLogic) showLogic();
    if (_isStarFlyAnimationPlayed) CompletedStarFlyAnimation();
    // A later showing flies no star for the same completion.
    if (calendar) {
        calendar->CurrentLevelDate = Engine::DateTime();
        calendar->IsLevelCompleted = false;
    }
    // The routine of an earlier showing is stopped first, so that two of them never move the list
    // or play cups at the same time.
    _showAnimations.Stop();
    if (GetGameObject().ActiveInHierarchy()) {
        _showAnimations = StartRoutine(
            UpdateDataAndShowAnimations(_currentDateForAnimation, _isLevelCompleted, std::move(onComplete)));
    } else if (onComplete) {
        // Nothing can run on an inactive window: it is shown without its animations.
        onComplete();
    }
}

void DailyChallengeCalendarWindow::PlayHide(UI::Callback hideLogic, UI::Callback onComplete) {
    _isLevelCompleted = false;
    // The old fade is killed before FadeImage() runs, because the kill callback of a show fade
    // deactivates the image. In the reverse order it would hide the image the new fade had just
    // activated.
    if (_fade) _fade->Kill();
    _fade.reset();
    // The callbacks hold the window's owners: the finished fade lets go of them.
    auto callbacks =
        std::make_shared<std::pair<UI::Callback, UI::Callback>>(std::move(hideLogic), std::move(onComplete));
    auto finish = [callbacks] {
        // The pair is moved out and emptied before either callback runs. The tween may keep its
        // copy of this function, but by then it holds an empty pair, and a second call would do
        // nothing. The hide logic runs before the completion.
        auto [hide, complete] = std::move(*callbacks);
        *callbacks = {};
        if (hide) hide();
        if (complete) complete();
    };
    // Without a fade image there is nothing to wait for, and both callbacks run inside this call,
    // before PlayHide() returns.
    if (!_fadeImage) {
        finish();
        return;
    }
    // The fade stays on until the next showing.
    _fade = FadeImage(*_fadeImage, 0, 1, GetGameObject()).OnComplete(std::move(finish));
}

Engine::Routine DailyChallengeCalendarWindow::UpdateDataAndShowAnimations(Engine::DateTime date, bool isCompleted,
                                                                          UI::Callback onComplete) {
    auto calendar = _controller ? _controller->CalendarDataController() : nullptr;
    auto starFlight = StarFlyAnimation(date, isCompleted, calendar ? calendar->OpeningMonthIndex : -1);
    co_await std::move(starFlight);
    co_await Engine::Wait::EndOfFrame();
    // A copy, because the loop below suspends many times and the calendar's own list could change
    // in between, which would break the iterators.
    const auto indices = calendar ? calendar->MonthIndicesForAnimation : std::vector<int>{};
    const float w = _calendarRect ? _calendarRect->GetRect().width : 0;
    // Runs from the back of the list: with indices 2 and 5 the page of 5 is played first, then
    // that of 2. Each cup routine has ended before the list moves on to the next month.
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        const int m = *it;
        // Page m is expected at the scroll position page width times m. With a width of 1000 and m
        // = 3, a list standing at 3000 is already there and is not moved; one at 2000 is moved and
        // the loop below waits for the jump to end.
        if (_list && std::abs(w * static_cast<float>(m) - _list->ScrollPosition()) > Constants::Epsilon) {
            MoveToPage(m, CalendarMoving::show_calendar);
        }
        while (_isJumpActive) co_await Engine::Wait::EndOfFrame();
        auto cup = CupAnimation(m, onComplete);
        co_await std::move(cup);
    }
    // The flag has to fall before the flares are updated: while it is set,
    // UpdateFlaresAlphaAnimated() keeps even a completed month at the level of a locked one. The
    // month just completed lights up here, after its star and cup.
    _isLevelCompleted = false;
    if (const auto* record = RecordInView()) UpdateFlaresAlphaAnimated(*record, false);
    // Only for a showing without cups. When months were listed, CupAnimation() was given
    // onComplete and has dealt with it already.
    if (indices.empty() && onComplete) onComplete();
    if (calendar) calendar->MonthIndicesForAnimation.clear();
    co_await Engine::Wait::EndOfFrame();
    if (_controller) _controller->EnableAutorotation();
}

// ---- the star flight

void DailyChallengeCalendarWindow::InitializeAnimationInstances() {
    if (!_animationParent) return;
    // The copies are made at the first flight and kept for later ones, hidden in between. The
    // picture template is used only when the days have custom images and the template exists;
    // otherwise the star is. If the copy lacks its component, _flyingObject stays null and
    // StarFlyAnimation() marks the day without a flight.
    if (!_flyingObject) {
        const bool pictures = _controller && _controller->UseCustomImageForDays();
        auto* source = pictures && _pictureTemplate ? _pictureTemplate : _starTemplate;
        if (source) {
            auto copy = Engine::Instantiate(*source, &_animationParent->GetTransform());
            copy->SetName("FlyingObject");
            // A copy's holder still names the template's parts: it takes its own.
            if ((_flyingObject = copy->GetComponent<DailyChallengeAnimationBehaviour>())) {
                _flyingObject->Rect = RectOf(*copy);
                _flyingObject->Canvas = copy->GetComponent<Engine::UI::Canvas>();
                _flyingObject->Image = copy->GetComponentInChildren<Engine::UI::Image>(Engine::IncludeInactive::Yes);
            }
            SetShown(_flyingObject.get(), _flyingObject ? _flyingObject->Canvas : nullptr, false);
        }
    }
    if (!_invertedMask && _maskTemplate) {
        auto copy = Engine::Instantiate(*_maskTemplate, &_animationParent->GetTransform());
        copy->SetName("InvertedMask");
        // The mask is made after the flying object, so it has to be moved to the front of the
        // parent's children to come before the star in their order.
        copy->GetTransform().SetAsFirstSibling();
        if ((_invertedMask = copy->GetComponent<DailyChallengeAnimationInvertedMask>())) {
            _invertedMask->Canvas = copy->GetComponent<Engine::UI::Canvas>();
            _invertedMask->CanvasGroup = copy->GetComponent<Engine::UI::CanvasGroup>();
            auto* hole = UI::FindObject(*_invertedMask, "Hole");
            _invertedMask->MaskImageRect = hole ? RectOf(*hole) : nullptr;
            _invertedMask->MaskImage =
                hole ? hole->GetComponentInChildren<Engine::UI::Image>(Engine::IncludeInactive::Yes) : nullptr;
        }
        SetShown(_invertedMask.get(), _invertedMask ? _invertedMask->Canvas : nullptr, false);
    }
}

// Both sequences are brought to their end, so their completion callbacks run during the kill; the
// mask hides itself this way. The member is emptied first because such a callback may lead back
// here. A caller that wants no second leg of the flight must clear _isStarFlyAnimationPlayed
// beforehand, as CompletedStarFlyAnimation() does.
void DailyChallengeCalendarWindow::KillStarSequence() {
    for (auto* sequence : {&_starFlySequence, &_starMaskSequence}) {
        auto running = std::move(*sequence);
        sequence->reset();
        if (running && running->IsActive()) running->Kill(Engine::Anim::Complete::Yes);
    }
}

Engine::Routine DailyChallengeCalendarWindow::StarFlyAnimation(Engine::DateTime date, bool isCompleted,
                                                               int monthIndex) {
    if (!isCompleted) co_return;
    _currentDateForAnimation = date;
    _currentMonthIndex = monthIndex;
    auto* view = MonthViewAt(monthIndex);
    if (!view) co_return;
    // Without corners there is no place to fly from, so the page and the calendar's records show
    // the day as completed at once and the routine ends.
    if (!_settings.StarCorners) {
        MarkDayShown(view, date);
        co_return;
    }
    _isStarFlyAnimationPlaying = true;
    KillStarSequence();
    PlaySound(*Services(), DailyChallengeSoundType::StarFlyAnimation);
    InitializeAnimationInstances();
    if (!_flyingObject || !_flyingObject->Rect) {
        _isStarFlyAnimationPlaying = false;
        MarkDayShown(view, date);
        co_return;
    }
    const auto canvas = RootCanvasSize();
    Engine::Vector2 start, size;
    // Turns the two corners from the win screen into a position and a size for this canvas,
    // written to start and size. The star begins exactly where the win screen showed it.
    DailyChallengeUiUtils::SetRectByCorners(*_settings.StarCorners, start, size, canvas);
    auto* flying = _flyingObject->Rect;
    flying->SetAnchoredPosition(start);
    flying->SetSizeDelta(size);
    auto* hole = _invertedMask ? _invertedMask->MaskImageRect : nullptr;
    if (hole) {
        hole->SetAnchoredPosition(start);
        // The hole is a tenth smaller than the star: a star 100 units wide gets a hole of 90.
        hole->SetSizeDelta(size * 0.9F);
    }
    if (_controller && _controller->UseCustomImageForDays()) {
        if (auto previews = Services()->Previews) {
            // The preview may arrive when the flying object is already gone, so the callback holds
            // a handle and checks it. If no sprite comes, the object keeps the image it has.
            Engine::Handle<DailyChallengeAnimationBehaviour> target(*_flyingObject);
            previews->GetWinScreenLevelPreview(date, [target](std::shared_ptr<Engine::Sprite> sprite) {
                auto object = target.Get();
                if (sprite && object && object->Image) object->Image->SetSprite(std::move(sprite));
            });
        }
    }
    SetShown(_flyingObject.get(), _flyingObject->Canvas, true);
    if (_invertedMask) {
        SetShown(_invertedMask.get(), _invertedMask->Canvas, true);
        if (_invertedMask->CanvasGroup) _invertedMask->CanvasGroup->alpha = 1;
    }
    co_await Engine::Wait::EndOfFrame();

    // From here on CompletedStarFlyAnimation() can finish the flight, whoever calls it. Before
    // this point such a call would only end the sequences, without hiding the parts or marking the
    // day.
    _isStarFlyAnimationPlayed = true;
    if (hole) {
        // The hole opens until the dark covers nothing.
        const float diagonal = std::hypot(canvas.x, canvas.y);
        // The side of the fully opened square hole. On a canvas of 900 by 1200 the diagonal is
        // 1500; with a hole 90 high this gives (1500 + 90) * 1.2 = 1908.
        const float a = (diagonal + std::abs(hole->SizeDelta().y)) * 1.2F;
        Engine::Handle<DailyChallengeAnimationInvertedMask> mask(*_invertedMask);
        auto sequence = Engine::Anim::Sequence::Create();
        sequence.Append(SizeTo(hole, {a, a}, Constants::StarFlyBackResizeDuration).SetEase(DefaultCurve()))
            .SetLink(GetGameObject())
            .OnComplete([mask] {
                if (auto m = mask.Get()) SetShown(m.get(), m->Canvas, false);
            });
        _starMaskSequence = sequence;
    }
    // Waits as long as the hole takes to open, even when there is no mask, so the star sets off
    // after the same delay either way.
    co_await Engine::Wait::Seconds(Constants::StarFlyBackResizeDuration);

    // The list may have recycled the page meanwhile.
    view = MonthViewAt(monthIndex);
    if (view && view->Data() &&
        (view->Data()->MonthDate.Month() != date.Month() || view->Data()->MonthDate.Year() != date.Year())) {
        view = MonthViewAt(monthIndex);
    }
    // With no page to land on, the flight ends here: the parts are hidden and the day is marked in
    // the calendar's records only, so the page shows it when it is next drawn from them.
    if (!view) {
        CompletedStarFlyAnimation();
        co_return;
    }
    Engine::Vector2 end, endSize;
    // The cell's corners are read only now, after the wait, because the page may have moved or
    // been replaced since the routine began.
    DailyChallengeUiUtils::SetRectByCorners(view->GetDayCorners(date), end, endSize, canvas);
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.SetLink(view->GetGameObject()).SetEase(Ease::Linear);
    Engine::Handle<DailyChallengeCalendarWindow> self(*this);
    auto& flyingObject = _flyingObject->GetGameObject();
    // The top of the rise: the same x, half the star's height further up. A star 80 high at y =
    // -100 rises to -60.
    const Engine::Vector2 middle{start.x, start.y + flying->SizeDelta().y / 2};
    sequence.Append(MoveTo(flying, middle, Constants::StarFlyMiddleAnimationDuration)
                        .SetEase(Ease::OutCubic)
                        .OnComplete([self, flying, end, &flyingObject] {
                            auto window = self.Get();
                            // Killing the sequence with completion also runs this callback. The
                            // flag is already cleared when the flight was ended early, and the
                            // check then keeps the second leg from starting.
                            if (!window || !window->_isStarFlyAnimationPlayed) return;
                            MoveTo(flying, end, Constants::StarFlyAnimationDuration)
                                .SetEase(Ease::InSine)
                                .SetLink(flyingObject)
                                .OnComplete([self] {
                                    if (auto w = self.Get()) w->CompletedStarFlyAnimation();
                                });
                        }));
    // Joined, so the resizing starts together with the rise and lasts 0.2 + 0.6 = 0.8 seconds. It
    // spans both legs, and the star reaches the cell's size as it lands, although the second leg
    // is a tween outside this sequence.
    sequence.Join(
        SizeTo(flying, endSize, Constants::StarFlyMiddleAnimationDuration + Constants::StarFlyAnimationDuration)
            .SetEase(Ease::InSine));
    _starFlySequence = sequence;
    co_await Engine::Wait::Seconds(Constants::StarFlyMiddleAnimationDuration + Constants::StarFlyAnimationDuration);
}

// May be called more than once: the flag lets the hiding and marking happen a single time per
// flight. It is cleared before KillStarSequence(), whose completion callbacks would otherwise
// start the second leg.
void DailyChallengeCalendarWindow::CompletedStarFlyAnimation() {
    if (_isStarFlyAnimationPlayed) {
        _isStarFlyAnimationPlaying = false;
        auto* view = MonthViewAt(_currentMonthIndex);
        _isStarFlyAnimationPlayed = false;
        if (_flyingObject) SetShown(_flyingObject.get(), _flyingObject->Canvas, false);
        if (_invertedMask) SetShown(_invertedMask.get(), _invertedMask->Canvas, false);
        MarkDayShown(view, _currentDateForAnimation);
    }
    KillStarSequence();
}

void DailyChallengeCalendarWindow::MarkDayShown(DailyChallengeCalendarMonthBehaviour* view,
                                                const Engine::DateTime& date) {
    // The page may be null when it has been recycled; the calendar's record is updated all the
    // same.
    if (view) view->UpdateDayStateAfterStarAnimation(date);
    if (auto calendar = _controller ? _controller->CalendarDataController() : nullptr) calendar->MarkDayShown(date);
}

// ---- the cups

Engine::Routine DailyChallengeCalendarWindow::CupAnimation(int monthIndex, UI::Callback onComplete) {
    auto calendar = _controller ? _controller->CalendarDataController() : nullptr;
    // Without a calendar the count is 0, so the range check below already returns and the calendar
    // pointer is not used.
    const int months = calendar ? static_cast<int>(calendar->GetMonthsData().size()) : 0;
    if (monthIndex < 0 || monthIndex >= months || !calendar->GetMonthByIndex(monthIndex).IsCompletedMonth ||
        calendar->GetMonthByIndex(monthIndex).IsAwardReceived) {
        if (onComplete) onComplete();
        co_return;
    }
    // Both flags are reset before the page's animation starts, as the two waits below depend on
    // them. OnHideCup() sets the first and OnCloseCupWindow() the second; resetting them later
    // could wipe out a signal already given and leave the routine waiting.
    _isOpenCupScreenAndLoadCup = _isCloseCupScreen = false;
    // No toast from now until the window shows again.
    _isToastOfflineAvailable = _isToastErrorAvailable = false;
    auto* found = MonthViewAt(monthIndex);
    if (!found) {
        if (onComplete) onComplete();
        co_return;
    }
    // The page can disappear during the waits below, so it is held by a handle and looked up again
    // after each one.
    Engine::Handle<DailyChallengeCalendarMonthBehaviour> view(*found);
    PlaySound(*Services(), DailyChallengeSoundType::CalendarMonthAnimation);
    // The back key is ignored through the cup sequence.
    if (_manager) _manager->SetOnEscape([] {});
    Engine::Handle<DailyChallengeCalendarWindow> self(*this);
    // Named, not a temporary of the awaited call: the compiler keeps such
    // temporaries badly across the suspension.
    DailyChallengeCalendarMonthBehaviour::OpenCupScreen openCupScreen =
        [self](DailyChallengeCalendarMonthViewData& month, std::array<Engine::Vector2, 2> c) {
            if (auto window = self.Get()) window->OpenCupWindow(month, c);
        };
    auto cupAnimation = found->CupAnimation(onComplete, openCupScreen);
    co_await std::move(cupAnimation);
    while (!_isOpenCupScreenAndLoadCup) co_await Engine::Wait::EndOfFrame();
    if (auto page = view.Get()) page->DisableCupForCupAnimation();
    while (!_isCloseCupScreen) co_await Engine::Wait::EndOfFrame();
    if (auto page = view.Get()) page->EnableCupAfterCupAnimation();
    co_await Engine::Wait::EndOfFrame();
}

void DailyChallengeCalendarWindow::OpenCupWindow(DailyChallengeCalendarMonthViewData& month,
                                                 std::array<Engine::Vector2, 2> corners) {
    // The window stops taking input before the popup opens. If the popup cannot be opened, the end
    // of this method subscribes again.
    Unsubscribe();
    // The award is recorded before the popup opens, both in the stored data and in the record at
    // hand. CupAnimation() returns early for a rewarded month, so a showing interrupted at the
    // popup does not play the same cup again.
    if (auto data = _controller ? _controller->DataController() : nullptr) {
        data->UpdateAwardStateForMonth(month.MonthDate, true);
    }
    month.IsAwardReceived = true;
    Engine::Handle<DailyChallengeCalendarWindow> self(*this);
    DailyChallengeCupWindowSettings settings(
        month.MonthDate, corners,
        [self] {
            if (auto window = self.Get()) window->OnHideCup();
        },
        [self] {
            if (auto window = self.Get()) window->OnCloseCupWindow();
        });
    SendCupGotEvent(month.MonthDate);
    auto* manager = dynamic_cast<UI::WindowsManager*>(_manager);
    if (manager == nullptr || manager->Open<DailyChallengeCupWindow>(settings, true) == nullptr) {
        // No cup window to wait for: the cup routine goes on and the window takes input again.
        _isOpenCupScreenAndLoadCup = _isCloseCupScreen = true;
        Subscribe();
    }
}

void DailyChallengeCalendarWindow::SendCupGotEvent(const Engine::DateTime& month) {
    auto data = _controller ? _controller->DataController() : nullptr;
    auto sender = _controller ? _controller->AppStateSender() : nullptr;
    const auto today = DailyChallengeTimeManager::Today();
    // Whole calendar months between the cup's month and today, days ignored. In March 2024 a cup
    // for November 2023 gives (2024 - 2023) * 12 + 3 - 11 = 4, sent as -4 together with the text
    // 2023_11. The current month gives 0.
    const int months = (today.Year() - month.Year()) * 12 + today.Month() - month.Month();
    char text[16];
    std::snprintf(text, sizeof text, "%04d_%02d", month.Year(), month.Month());
    DailyChallengeAnalytics::DailyChallengeCupGot(data ? data->GetCompletedCupsCount() : 0, -months, text,
                                                  sender ? sender->UserLevel() : "");
}

// ---- flares

void DailyChallengeCalendarWindow::UpdateBackFlaresAlpha(bool immediate) {
    // Only the back flares are taken to the locked level; the dynamic ones and their sequence are
    // left alone.
    KillNow(_backFlaresSequence);
    if (immediate) {
        for (auto* flare : _flares) flare->alpha = Constants::CalendarFlaresForLockedMonths;
        return;
    }
    auto sequence = Engine::Anim::Sequence::Create();
    for (auto* flare : _flares) {
        sequence.Join(FadeGroup(flare, Constants::CalendarFlaresForLockedMonths, Constants::CalendarPagesMovingDuration)
                          .SetEase(Ease::InOutSine));
    }
    sequence.SetLink(GetGameObject());
    _backFlaresSequence = sequence;
}

void DailyChallengeCalendarWindow::OnCupImageStateChanged(const Engine::DateTime& month, bool /*state*/,
                                                          bool immediate) {
    // The state argument is not read: the flares follow CupImageState in the record, which must
    // hold the new state before this call. Changes on months other than the one in view are
    // ignored.
    const auto* record = RecordInView();
    if (record && record->MonthDate == month) UpdateFlaresAlphaAnimated(*record, immediate);
}

void DailyChallengeCalendarWindow::UpdateFlaresAlphaAnimated(const DailyChallengeCalendarMonthViewData& record,
                                                             bool immediate) {
    // Both running fades are stopped first, since they write the same alphas as the code below,
    // and in the immediate case would overwrite the values set there.
    KillNow(_flaresStateChangeSequence);
    KillNow(_backFlaresSequence);
    // The higher level needs a completed month and no completion still being shown. A month
    // finished by today's star therefore stays at the lower level until the show routine clears
    // _isLevelCompleted.
    const float level = record.IsCompletedMonth && !_isLevelCompleted ? Constants::CalendarFlaresForUnlockedMonths
                                                                      : Constants::CalendarFlaresForLockedMonths;
    if (immediate) {
        for (size_t i = 0; i < _dynamicFlares.size(); ++i) {
            _dynamicFlares[i]->alpha = record.CupImageState ? _dynamicFlaresDefaultValues[i] : 0;
        }
        for (auto* flare : _flares) flare->alpha = level;
        return;
    }
    const float d = Constants::CalendarPagesMovingDuration;
    auto flares = Engine::Anim::Sequence::Create();
    for (size_t i = 0; i < _dynamicFlares.size(); ++i) {
        flares.Join(FadeGroup(_dynamicFlares[i], record.CupImageState ? _dynamicFlaresDefaultValues[i] : 0, d)
                        .SetEase(Ease::Linear));
    }
    // A finished sequence is inactive: the next update kills nothing of it.
    flares.SetLink(GetGameObject());
    _flaresStateChangeSequence = flares;
    // The back flares get a sequence of their own so that UpdateBackFlaresAlpha() can replace it
    // without stopping the glow of the dynamic ones.
    auto back = Engine::Anim::Sequence::Create();
    for (auto* flare : _flares) back.Join(FadeGroup(flare, level, d).SetEase(Ease::InOutSine));
    back.SetLink(GetGameObject());
    _backFlaresSequence = back;
}

}  // namespace Quillfern::DailyChallenge
