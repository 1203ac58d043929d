/*
 * Keeps a label showing the time left until the end date in its data. A start ends any previous
 * run, shows the root and gives the countdown callbacks that read the clock, write the text and
 * hide the root at the end. The formatter remembers its last output, so label, width and update
 * event are touched only when it reports a change. Without data a start does nothing.
 */
#include "sdk/ui/widgets/quill_widget_timer.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/core/q_time.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/widgets/widget_constants.h"

namespace Quillfern::Ui::Widgets {

using UI::FindPart;
using UI::FindRect;

QuillWidgetTimerData::QuillWidgetTimerData(Engine::DateTime endDate)
    : EndDate(endDate),
      TimerFormatter(std::make_shared<Widgets::TimerFormatter>(
          Constants::Localization::TimerD, Constants::Localization::TimerH, Constants::Localization::TimerM,
          Constants::Localization::TimerS)) {}

QuillWidgetTimer::QuillWidgetTimer() : Clock([] { return Core::QTime::Now(); }) {}

// A copy takes the template values and the clock but no parts, data or countdown: it finds parts
// under its own object and needs its own Initialize call.
QuillWidgetTimer::QuillWidgetTimer(const QuillWidgetTimer& other)
    : Engine::Behaviour(other),
      _updateSize(other._updateSize),
      _iconWith(other._iconWith),
      _space(other._space),
      Clock(other.Clock) {}

void QuillWidgetTimer::FindParts() {
    // The flag is set before the lookup, so a part that was not found is not searched for again.
    if (_found) return;
    _found = true;
    _text = FindPart<Engine::UI::Text>(*this, "Text");
    _root = FindRect(*this, "Root");
    if (!_root) _root = FindRect(*this, ".");
}

Engine::UI::RectTransform* QuillWidgetTimer::Rect() {
    FindParts();
    return _root;
}
Engine::UI::Text* QuillWidgetTimer::Text() {
    FindParts();
    return _text;
}

TimeLeft QuillWidgetTimer::Left() const {
    if (!_data) return TimeLeft::zero();
    return Between(Clock ? Clock() : Core::QTime::Now(), _data->EndDate);
}

void QuillWidgetTimer::StartTimer() {
    if (!_data) return;
    FindParts();
    StopTimer(false);
    if (IsDestroyed() || !_root) return;
    _root->GetGameObject().SetActive(true);
    // Without this, a restart with the same time left would count as unchanged, and neither label
    // nor update event would follow.
    if (_data->TimerFormatter) _data->TimerFormatter->Reset();
    auto* localization = Localization::LocalizationControllerBase::Instance();
    _countdown.Start(*this,
                     {.Left = [this] { return Left(); },
                      .Show =
                          [this](TimeLeft left) {
                              UpdateText(left);
                              return true;
                          },
                      .First =
                          [this] {
                              if (_text) _text->GetGameObject().SetActive(true);
                          },
                      // The event is over: the zero text once, then the countdown hides.
                      .Finished =
                          [this](TimeLeft left) {
                              // A rest of exactly zero leaves the root visible; at -5 seconds it
                              // is hidden.
                              if (left < TimeLeft::zero() && _root) _root->GetGameObject().SetActive(false);
                          },
                      .Relabel =
                          [this] {
                              if (_data && _data->TimerFormatter) _data->TimerFormatter->Reset();
                          },
                      .Pace = Ui::Countdown::Timing::Scaled,
                      .Overrun = Ui::Countdown::PastFinish::ShowZero},
                     localization ? &localization->OnLanguageChange() : nullptr);
}

void QuillWidgetTimer::UpdateText(TimeLeft timeLeft) {
    if (!_data || !_data->TimerFormatter) return;
    std::string text;
    if (_data->TimerFormatter->Format(timeLeft, text)) return;
    if (_text) _text->SetText(text);
    UpdateSize();
    _textUpdated.Raise();
}

void QuillWidgetTimer::UpdateSize() {
    if (!_updateSize || !_text || !_root) return;
    // Needs the new text in the label first: a preferred width of 50, 16 for the icon and 4 of
    // space give 70.
    _root->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, _text->PreferredWidth() + _iconWith + _space);
}

void QuillWidgetTimer::StopTimer(bool andHide) {
    FindParts();
    if (andHide && !IsDestroyed() && _root) _root->GetGameObject().SetActive(false);
    _countdown.Stop();
}

void QuillWidgetTimer::OnDestroy() {
    // The countdown's callbacks capture this object, so they must not outlive it; nothing is
    // hidden here.
    StopTimer(false);
}

}  // namespace Quillfern::Ui::Widgets
