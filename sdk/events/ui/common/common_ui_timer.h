#pragma once
// CommonUiTimer: the countdown to an event's finish on event screens,
// banners and popups. It ticks once a second of real time (unscaled) on the
// shared routine host, hands the time left to its formatter and sets the
// text only when the formatter reports new values; then it resizes the text
// to its preferred width and the box to that width + _additionalWidth (only
// while enabled; a resize asked for while disabled waits for the enabling).
//
//   timer->Initialize(106, 7, "um_d", "um_h", "um_m", "um_s", nullptr);
//   timer->StartTimer(finish, /*zerosOnFinish=*/true);
//
// With zeros-on-finish, a passed finish shows a zero time left and the
// countdown ends; without, the text becomes the formatter's text for the
// negative time left (empty). While counting it follows language changes:
// the formatter re-reads its unit texts and the text is set again at once.
// Starting without the root box sends a handled-exception report
// ("UiTimer_<type>_<id>", no_data) and counts nothing. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "sdk/events/core/localization/timer_formatter.h"
#include "sdk/events/ui/common/common_rich_text_font_pair.h"
#include "sdk/ui/countdown/countdown.h"

namespace Quillfern::Events::Core {

class CommonUiTimer : public Engine::Behaviour {
public:
    // Template parts and values.
    Engine::Handle<Engine::UI::RectTransform> _root;
    CommonRichTextFontPair _text;
    Engine::UI::RectTransform* _textRt = nullptr;
    float _additionalWidth = 24;
    bool _isNeedChangeSize = true;

    CommonUiTimer() = default;
    // A copy keeps the template values and parts, not the countdown.
    CommonUiTimer(const CommonUiTimer& other);

    // Binds the timer to an event's unit texts; without a formatter it makes
    // the framework's TimerFormatter (the event's own texts, the app's as
    // fallback).
    void Initialize(std::uint32_t eventType, std::uint32_t eventId, const std::string& keyDays,
                    const std::string& keyHours, const std::string& keyMinutes, const std::string& keySeconds,
                    std::shared_ptr<ITimerFormatter> formatter);
    // Restarts the countdown to `finish` (local time, read against QTime).
    void StartTimer(const Engine::DateTime& finish, bool zerosOnFinish);
    void StopTimer(bool hide);

    [[nodiscard]] bool IsRunning() const { return _countdown.IsRunning(); }
    [[nodiscard]] const std::shared_ptr<ITimerFormatter>& Formatter() const { return _formatter; }

protected:
    void OnEnable() override;
    void OnDisable() override { _isEnabled = false; }
    void OnDestroy() override { StopTimer(false); }

private:
    bool ShowTimeLeft(Ui::TimeLeft timeLeft);
    void UpdateText(Ui::TimeLeft timeLeft);
    void UpdateWidth();
    void ReportNoRoot(const char* message) const;

    std::shared_ptr<ITimerFormatter> _formatter;
    Engine::DateTime _finishTime;
    Ui::Countdown _countdown;
    bool _isEnabled = false;
    bool _needFixSize = false;
    std::uint32_t _eventType = 0;
    std::uint32_t _eventId = 0;
    std::string _name;
};

}  // namespace Quillfern::Events::Core
