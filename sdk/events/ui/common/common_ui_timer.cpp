/*
 * Connects a countdown to a text view and the box around it. StartTimer shows the box and gives
 * the countdown callbacks that read the time left, format it and handle a language change. Each
 * tick goes through ShowTimeLeft, UpdateText and UpdateWidth, and a missing box ends it with a
 * report. Call Initialize first: without a formatter the countdown runs but no text is set.
 */
#include "sdk/events/ui/common/common_ui_timer.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "sdk/core/q_time.h"
#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/services/localization/localization_controller.h"

namespace Quillfern::Events::Core {

using Ui::Widgets::TimeLeft;

// The formatter and event ids are not copied either, so a copy needs its own Initialize.
CommonUiTimer::CommonUiTimer(const CommonUiTimer& other)
    : Engine::Behaviour(other),
      _root(other._root),
      _text(other._text),
      _textRt(other._textRt),
      _additionalWidth(other._additionalWidth),
      _isNeedChangeSize(other._isNeedChangeSize) {}

void CommonUiTimer::Initialize(std::uint32_t eventType, std::uint32_t eventId, const std::string& keyDays,
                               const std::string& keyHours, const std::string& keyMinutes,
                               const std::string& keySeconds, std::shared_ptr<ITimerFormatter> formatter) {
    _eventType = eventType;
    _eventId = eventId;
    _name = GetGameObject().Name();
    _formatter = formatter ? std::move(formatter) : std::make_shared<TimerFormatter>();
    _formatter->Initialize(eventType, eventId, keyDays, keyHours, keyMinutes, keySeconds);
}

void CommonUiTimer::ReportNoRoot(const char* message) const {
    EventsCoreAnalytics::GameHandledExceptionInternal(fmt::format("UiTimer_{0}_{1}", _eventType, _eventId),
                                                      ExceptionReason::no_data, _name, message);
}

void CommonUiTimer::StartTimer(const Engine::DateTime& finish, bool zerosOnFinish) {
    // Before the root check, so a start that fails still ends the previous countdown.
    StopTimer(false);
    auto root = _root.Get();
    if (!root) {
        ReportNoRoot("Try start (show) timer without root object");
        return;
    }
    root->GetGameObject().SetActive(true);
    // Clears what the formatter remembers, so the first tick sets the text even if the values
    // match the last run.
    if (_formatter) _formatter->Reset();
    _finishTime = finish;
    auto* localization = Localization::LocalizationControllerBase::Instance();
    // The callbacks capture this, so the countdown must not outlive the timer; OnDestroy stops it.
    _countdown.Start(
        *this,
        {.Left = [this] { return Ui::Between(Quillfern::Core::QTime::Now(), _finishTime); },
         .Show = [this](TimeLeft left) { return ShowTimeLeft(left); },
         .First =
             [this] {
                 if (_text.Text) _text.Text->GetGameObject().SetActive(true);
                 _text.StartFont();
             },
         .Relabel =
             [this] {
                 if (_formatter) _formatter->Reset();
             },
         .Overrun = zerosOnFinish ? Ui::Countdown::PastFinish::ShowZero : Ui::Countdown::PastFinish::ShowAsIs},
        localization ? &localization->OnLanguageChange() : nullptr);
}

void CommonUiTimer::StopTimer(bool hide) {
    if (hide) {
        if (auto root = _root.Get()) root->GetGameObject().SetActive(false);
    }
    _countdown.Stop();
}

bool CommonUiTimer::ShowTimeLeft(TimeLeft timeLeft) {
    if (!_root.Get()) {
        ReportNoRoot("Try timer iteration without root object");
        // False tells the countdown to end, so the report is not repeated each second.
        return false;
    }
    UpdateText(timeLeft);
    return true;
}

void CommonUiTimer::UpdateText(TimeLeft timeLeft) {
    if (!_formatter) return;
    std::string text;
    // True means nothing new to show, so the text and the layout are left alone.
    if (_formatter->Format(timeLeft, text)) return;
    if (_text.Text) _text.Text->SetText(text);
    UpdateWidth();
}

void CommonUiTimer::UpdateWidth() {
    if (!_isNeedChangeSize) return;
    if (!_isEnabled) {
        // Remembered for OnEnable, which then measures the text as it is at that time.
        _needFixSize = true;
        return;
    }
    _needFixSize = false;
    if (!_text.Text) return;
    const float width = _text.Text->PreferredWidth();
    if (_textRt) _textRt->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, width);
    // For example, a text 50 wide gives a box of 74 with the default extra of 24.
    if (auto root = _root.Get())
        root->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, width + _additionalWidth);
}

void CommonUiTimer::OnEnable() {
    // Must be set before UpdateWidth, which would otherwise postpone the resize again.
    _isEnabled = true;
    if (_needFixSize) UpdateWidth();
}

}  // namespace Quillfern::Events::Core
