/*
 * Runs the win screen card of one event, from reading its numbers to the timeline that plays a
 * win. OnInit must come first: it takes the data and notes whether a win waits to be shown.
 * ShowLogic then consumes the event's flag, picks the numbers and sets the parts, and
 * LaunchAnimation plays from those numbers, starting at the count before the win and adding one.
 * The kill handler of the animation brings the parts back to rest and reports completion;
 * HideLogic ends both the animation and the state subscription.
 */
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widget_content.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/events/types/preparation/ui/widgets/bezier_curve_helper.h"
#include "sdk/events/types/preparation/ui/widgets/event_preparation_widget_progress.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_events_themed_lists.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::Event::Preparation {

namespace {

namespace Tweens = Engine::UI::Tweens;
using Engine::Anim::Ease;
using State = PreparationEventState;

// The module's animation curve: a cubic ease through (0.25, 0.1) and (0.25, 1).
const Engine::Anim::CubicBezier FlightCurve{0.25f, 0.1f, 0.25f, 1.0f};

// Null without a controller or when its localization is of another type; callers then go without a
// text or without the Arabic handling.
Events::Core::SubControllerLocalization* Texts(EventPreparationController* controller) {
    return controller ? dynamic_cast<Events::Core::SubControllerLocalization*>(controller->Localization()) : nullptr;
}

void SetAlpha(Engine::UI::CanvasGroup* group, float alpha) {
    if (group != nullptr) group->alpha = alpha;
}

void SetActive(Engine::Component* part, bool active) {
    if (part != nullptr) part->GetGameObject().SetActive(active);
}

}  // namespace

// Looks the event up again on each call instead of keeping a pointer. A non-null result also
// proves that _data is set, which OnInit and ShowLogic rely on when they use _data unchecked.
PreparationEvent* EventPreparationWidgetContent::Event() const {
    if (Controller == nullptr || !_data) return nullptr;
    return Controller->Processor.GetEvent(_data->EventId);
}

void EventPreparationWidgetContent::FindParts() {
    // The flag is set before the search, so absent parts are not searched for again. A copied card
    // starts with the flag unset, because the copy constructor passes on just the base, and so
    // finds its own parts.
    if (_found) return;
    _found = true;
    _giftBox = Engine::FindPart<Engine::UI::Image>(*this, "GiftBox");
    _checkbox = Engine::FindPart<Engine::UI::CanvasGroup>(*this, "Checkbox");
    _completed = Engine::FindPart<Engine::UI::CanvasGroup>(*this, "Completed");
    _progress = Engine::FindPart<EventPreparationWidgetProgress>(*this, "Progress");
}

float EventPreparationWidgetContent::GetContentHeight() const {
    const auto* rect = dynamic_cast<const Engine::UI::RectTransform*>(&GetTransform());
    return rect ? rect->SizeDelta().y : 0;
}

bool EventPreparationWidgetContent::OnInit(const std::shared_ptr<Ui::Widgets::QuillAbstractWidgetContentData>& data) {
    // Data of another type leaves _data null, which makes Event() null and the call return false.
    _data = std::dynamic_pointer_cast<EventPreparationWidgetContentData>(data);
    if (Controller == nullptr) Controller = EventPreparationController::Instance();
    auto* event = Event();
    if (event == nullptr) {
        _hasAnimation = false;
        return false;
    }
    FindParts();
    const auto type = Constants::Common::TypeId;
    // Inactive children are included because the completed mark or the progress part may be
    // switched off at this point and be shown later.
    for (const auto& text : GetGameObject().GetComponentsInChildren<Events::Core::CommonEventsLocalizedRichText>(
             Engine::IncludeInactive::Yes))
        text->Initialize(type, _data->EventId);
    for (const auto& colors : GetGameObject().GetComponentsInChildren<Events::Core::CommonEventsThemedColorList>(
             Engine::IncludeInactive::Yes)) {
        colors->Initialize(type, _data->EventId);
        colors->SetEnabled(true);
    }
    _isInitialized = true;
    // Read here, before ShowLogic clears the event's flag; this copy is what LaunchAnimation
    // tests.
    _hasAnimation = event->EventData().NeedWidgetAnimation();
    return true;
}

// Puts the two numbers into the translated mask: "{0}/{1} to the next decoration" with 1 and 3
// gives "1/3 to the next decoration". Empty when there is no localization or no translation.
std::string EventPreparationWidgetContent::ProgressText(int points, int target) const {
    auto* texts = Texts(Controller);
    if (texts == nullptr || !_data) return {};
    const auto mask =
        texts->GetTranslation("um_holiday_widget_description", Constants::Common::TypeId, _data->EventId, false, true);
    if (!mask) return {};
    // The text layout orders right-to-left runs itself; Arabic only takes its own digits.
    const bool hindu = texts->IsArabic() && texts->UseHindu();
    const auto number = [hindu](int value) {
        const auto digits = std::to_string(value);
        return hindu ? Localization::ArabicShaper::Shape(digits, false, true, false, false) : digits;
    };
    std::string text;
    // The mask is translation data, checked only at run time; one with a broken placeholder is
    // shown as it is instead of throwing out of the card.
    try {
        text = fmt::format(fmt::runtime(*mask), number(points), number(target));
    } catch (const fmt::format_error&) {
        return *mask;
    }
    return text;
}

void EventPreparationWidgetContent::ShowLogic() {
    auto* event = Event();
    if (event == nullptr) return;
    // An event that is already over ends the card before anything is marked as shown.
    if (event->IsRemoved() || event->IsAutoFinishedByTime()) {
        _isTerminated = true;
        HideLogic();
        return;
    }
    FindParts();
    auto& data = event->EventData();
    data.SetWidgetShown(true);
    const auto* segment = event->GetSegmentBalance();
    if (segment != nullptr) {
        // A win is played once: the first show clears the flag and takes the numbers from before
        // the win, and a later show of the same event takes the resting numbers. Without a segment
        // _numbers keeps what it had, which is empty on a first show.
        if (data.NeedWidgetAnimation()) {
            data.SetNeedWidgetAnimation(false);
            _numbers = EventPreparationWidgetNumbers::ForWin(*segment, event->CurrentLevelIdx(), data.IsWin(),
                                                             data.IsWidgetCompleted());
        } else {
            _numbers = EventPreparationWidgetNumbers::Resting(*segment, event->CurrentLevelIdx(), data.IsWin(),
                                                              data.IsWidgetCompleted());
        }
    }
    if (!_numbers) _hasAnimation = false;
    // The badge follows the flag as it stood before this show. A new award raises the flag only
    // afterwards, so on this card the badge waits for the flight to switch it on, while later
    // cards carry it from the start.
    if (_data->ButtonBadge != nullptr) _data->ButtonBadge->SetActive(data.NeedBadgeOnWidget());
    if (_numbers && _numbers->IsNewAwards) data.SetNeedBadgeOnWidget(true);
    const bool completed = _numbers && _numbers->IsCompleted;
    SetActive(_progress, !completed);
    SetActive(_giftBox, !completed);
    SetActive(_completed, completed);
    SetActive(_checkbox, completed);
    if (!completed && _progress != nullptr && _numbers) {
        _progress->Configure(_numbers->ItemProgress, _numbers->ItemTarget,
                             ProgressText(_numbers->ItemProgress, _numbers->ItemTarget));
    }
    // Subscribes once per showing; HideLogic clears the subscription, so a card shown again
    // subscribes anew. The handle lets the callback find out that the card is gone.
    if (!_stateChanged) {
        Engine::Handle<EventPreparationWidgetContent> self(*this);
        _stateChanged = event->StateChanged().Subscribe([self](State state) {
            auto content = self.Get();
            if (!content || (state != State::Disappeared && state != State::DisappearedFromConfig)) return;
            content->_isTerminated = true;
            content->HideLogic();
            content->OnHide();
        });
    }
}

// Also runs on unload and destroy, and does no harm when nothing is playing. A running animation
// is killed first, so its handler still cleans up and calls onComplete.
void EventPreparationWidgetContent::HideLogic() {
    if (_sequence.IsActive()) _sequence.Kill(Engine::Anim::Complete::Yes);
    _sequence = {};
    _stateChanged = {};
}

// Adds the award part to the timeline, in seconds from its start: fill to 0.5, flight to 1.05, and
// from 1.0 either the restarted bar or the completed mark. The times 1.0, 1.05 and 1.25 are plain
// numbers, so a change of FillDuration or FlightDuration has to be carried over to them by hand.
void EventPreparationWidgetContent::AppendGiftFlight(Engine::Anim::Sequence& sequence,
                                                     const EventPreparationWidgetNumbers& n) {
    auto* giftRect = _giftBox ? dynamic_cast<Engine::UI::RectTransform*>(&_giftBox->GetTransform()) : nullptr;
    if (giftRect == nullptr || giftRect->Parent() == nullptr) return;
    // The flying copy; the card's own box waits invisible.
    _flyingGift = Engine::Instantiate(_giftBox->GetGameObject(), giftRect->Parent());
    auto& copyRect = static_cast<Engine::UI::RectTransform&>(_flyingGift->GetTransform());
    // Centred before the start position is read, so that the copy shrinks around its middle and
    // its path is that of its centre.
    SetPivot(copyRect, {0.5f, 0.5f});
    auto copyImage = _flyingGift->GetComponent<Engine::UI::Image>();
    // Hidden only after the copy was made, so the copy keeps the visible colour and scale. This
    // happens while the timeline is built, and the copy stands in the box's place during the fill.
    _giftBox->SetColor({_giftBox->GetColor().r, _giftBox->GetColor().g, _giftBox->GetColor().b, 0});
    giftRect->SetLocalScale({0, 0, 0});

    const Engine::Vector3 start = copyRect.LocalPosition();
    // Without a target the end stays equal to the start; no arc is found then and the copy stays
    // where it is while it shrinks and fades.
    Engine::Vector3 end = start;
    if (_data->AnimationTarget != nullptr) {
        // The target in the gift box parent's space: where the copy sits when put on it.
        copyRect.SetPosition(_data->AnimationTarget->Position());
        end = copyRect.LocalPosition();
        copyRect.SetLocalPosition(start);
    }
    // For a distance of 100 the radius is 88.8, well over half the chord, which gives a shallow
    // arc of about 68 degrees.
    float radius = 0.888f * std::hypot(end.x - start.x, end.y - start.y);
    Engine::Vector3 centre;
    std::vector<Engine::Vector3> points;
    const bool arc = BezierCurveHelper::TryGetBezierPointsForCurveOnCircle({start.x, start.y}, {end.x, end.y}, radius,
                                                                           false, centre, points);
    Engine::Handle<Engine::UI::RectTransform> copy(copyRect);
    // The flight: a 10-segment path along the arc.
    auto move = Engine::Anim::Float(0, 1, FlightDuration, [copy, start, end, points, arc](float t) {
        auto rect = copy.Get();
        if (!rect) return;
        if (!arc) {
            rect->SetLocalPosition(end);
            return;
        }
        constexpr int Segments = 10;
        const float at = t * Segments;
        // At t = 0.37 the copy is 0.7 of the way through segment 3. The limit keeps t = 1 at the
        // end of segment 9 instead of starting an eleventh.
        const int i = std::min(static_cast<int>(at), Segments - 1);
        const auto a = BezierCurveHelper::Evaluate(start, points, static_cast<float>(i) / Segments);
        const auto b = BezierCurveHelper::Evaluate(start, points, static_cast<float>(i + 1) / Segments);
        const float f = at - static_cast<float>(i);
        rect->SetLocalPosition({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f});
    });
    sequence.Insert(FillDuration, move.SetEase(FlightCurve));
    sequence.Insert(FillDuration, Tweens::Scale(copyRect, 0.25f, FlightDuration).SetEase(FlightCurve));
    if (copyImage) sequence.Insert(FillDuration + 0.25f, Tweens::Fade(*copyImage, 0, 0.2f).SetEase(FlightCurve));

    // The button's pulse around its centre, mirrored in Arabic.
    if (auto* button = _data->ButtonRectTransform) {
        const auto* texts = Texts(Controller);
        // The sign stays negative in Arabic, so a button held at an x scale of -1 grows to -1.15
        // without turning through zero.
        const float x = texts && texts->IsArabic() ? -1.15f : 1.15f;
        const auto pivot = button->Pivot();
        Engine::Handle<Engine::UI::RectTransform> buttonHandle(*button);
        // The pivot is centred just before the pulse and put back after its second, returning
        // loop, when the scale is the initial one again; both changes go through SetPivot, which
        // offsets the position.
        sequence.InsertCallback(FillDuration, [buttonHandle] {
            if (auto b = buttonHandle.Get()) SetPivot(*b, {0.5f, 0.5f});
        });
        sequence.Insert(FillDuration + 0.05f, Tweens::Scale(*button, Engine::Vector3{x, 1.15f, 1.15f}, 0.25f)
                                                  .SetLoops(2, Engine::Anim::LoopType::Yoyo)
                                                  .SetEase(Ease::InOutQuad)
                                                  .OnComplete([buttonHandle, pivot] {
                                                      if (auto b = buttonHandle.Get()) SetPivot(*b, pivot);
                                                  }));
    }
    if (auto* badge = _data->ButtonBadge) {
        Engine::Handle<Engine::GameObject> badgeHandle(*badge);
        // 1.05 is FillDuration + FlightDuration, the moment the gift lands.
        sequence.InsertCallback(1.05f, [badgeHandle] {
            if (auto b = badgeHandle.Get()) b->SetActive(true);
        });
    }

    Engine::Handle<EventPreparationWidgetContent> self(*this);
    // The win fills the last group, for example 1 + 1 of 2. The event is marked completed at once,
    // while the timeline is built, and does not depend on the animation reaching its end.
    if (n.IsLastItem && n.ItemProgress + 1 == n.ItemTarget) {
        if (auto* event = Event()) event->EventData().SetWidgetCompleted(true);
        // ShowLogic left both parts inactive; they are switched on at alpha 0, the checkbox also
        // at scale 0, so the tweens at 1.25 bring them in from nothing.
        sequence.InsertCallback(1.0f, [self] {
            auto content = self.Get();
            if (!content) return;
            for (auto* group : {content->_completed, content->_checkbox}) {
                SetActive(group, true);
                SetAlpha(group, 0);
            }
            if (content->_checkbox) content->_checkbox->GetTransform().SetLocalScale({0, 0, 0});
        });
        if (auto* group = _progress ? _progress->CanvasGroup() : nullptr)
            sequence.Insert(1.0f, Tweens::Fade(*group, 0, 0.25f).SetEase(Ease::OutBack));
        // The bar's fade of 0.25 s from 1.0 is over here, so switching it off makes no visible
        // jump.
        sequence.InsertCallback(1.25f, [self] {
            auto content = self.Get();
            if (!content) return;
            SetActive(content->_progress, false);
            SetActive(content->_giftBox, false);
        });
        if (_completed) sequence.Insert(1.25f, Tweens::Fade(*_completed, 1, 0.3f).SetEase(Ease::OutBack));
        if (_checkbox) {
            sequence.Insert(1.25f, Tweens::Scale(_checkbox->GetTransform(), 1.0f, 0.3f).SetEase(Ease::OutBack));
            sequence.Insert(1.25f, Tweens::Fade(*_checkbox, 1, 0.3f).SetEase(Ease::OutBack));
        }
        return;
    }
    // Copied out because n refers to a local of LaunchAnimation, which has returned by the time
    // the callback runs.
    const int next = n.NextItemTarget;
    sequence.InsertCallback(1.0f, [self, next] {
        auto content = self.Get();
        if (content && content->_progress) content->_progress->Configure(0, next, content->ProgressText(0, next));
    });
    if (_progress) sequence.Insert(1.0f, _progress->GetSetProgressSequence(0, 0.3f));
    sequence.Insert(1.0f, Tweens::Scale(*giftRect, 1.0f, 0.3f).SetEase(Ease::OutBack));
    sequence.Insert(1.0f, Tweens::Fade(*_giftBox, 1, 0.3f).SetEase(Ease::OutBack));
}

void EventPreparationWidgetContent::LaunchAnimation(std::function<void()> onComplete) {
    // With nothing to play the completion is reported at once, so a caller waiting for it goes on.
    if (!_hasAnimation || !_numbers || _numbers->IsCompleted) {
        if (onComplete) onComplete();
        return;
    }
    FindParts();
    // The earlier animation must end before a new flying copy is made: its kill handler destroys
    // whatever _flyingGift holds.
    if (_sequence.IsActive()) _sequence.Kill(Engine::Anim::Complete::Yes);
    const auto n = *_numbers;
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.SetLink(GetGameObject());
    if (_progress != nullptr) {
        // ItemProgress is the count before the win, so 0 of 3 fills to "1/3".
        const auto text = ProgressText(n.ItemProgress + 1, n.ItemTarget);
        sequence.Append(_progress->GetSetProgressSequence(n.ItemProgress + 1, FillDuration, &text));
    } else {
        // Without a bar the same half second passes, keeping the length of the fill.
        sequence.AppendInterval(FillDuration);
    }
    if (n.IsNewAwards) AppendGiftFlight(sequence, n);
    Engine::Handle<EventPreparationWidgetContent> self(*this);
    // Runs at the normal end as well as on an early kill, so colours, scales and alphas are reset
    // whatever the phase. Which parts are visible is left to their active state.
    sequence.OnKill([self, onComplete] {
        if (auto content = self.Get()) {
            if (content->_giftBox) {
                auto c = content->_giftBox->GetColor();
                content->_giftBox->SetColor({c.r, c.g, c.b, 1});
                content->_giftBox->GetTransform().SetLocalScale({1, 1, 1});
            }
            for (auto* group : {content->_checkbox, content->_completed}) SetAlpha(group, 1);
            if (content->_progress) SetAlpha(content->_progress->CanvasGroup(), 1);
            if (content->_checkbox) content->_checkbox->GetTransform().SetLocalScale({1, 1, 1});
            if (content->_flyingGift) Engine::Destroy(*content->_flyingGift);
            content->_flyingGift.reset();
        }
        // Outside the check on the card, so the caller is told even when the card no longer
        // exists.
        if (onComplete) onComplete();
    });
    _sequence = sequence;
}

void EventPreparationBaseWidgetController::Initialize(
    const std::shared_ptr<Ui::Widgets::QuillAbstractWidgetControllerData>& data) {
    QuillBaseWidgetController::Initialize(data);
    const auto& own = Data();
    if (!own) return;
    auto content = std::dynamic_pointer_cast<EventPreparationWidgetContentData>(own->ContentData.Data);
    if (!content) return;
    // The content tests each of these three for null before use, so a card template may lack any
    // of them. The pointers do not own the parts.
    content->ButtonRectTransform = UI::FindRect(*this, "Button");
    content->ButtonBadge = UI::FindObject(*this, "Badge");
    content->AnimationTarget = UI::FindRect(*this, "AnimationTarget");
}

}  // namespace Quillfern::Event::Preparation
