#pragma once
// The countdown text formatter an event timer uses: the UI kit's formatter
// contract, bound to one event's unit texts.
// JOIN: the localization module's TimerFormatter implements it (unit texts
// from the event's own texts); until then DefaultEventTimerFormatter reads
// the unit keys from the app's texts.

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/ui/widgets/timer_formatter.h"

namespace Quillfern::Events::Core {

class IEventTimerFormatter : public Ui::Widgets::ITimerFormatter {
public:
    virtual void Initialize(std::uint32_t eventType, std::uint32_t eventId, const std::string& keyDays,
                            const std::string& keyHours, const std::string& keyMinutes,
                            const std::string& keySeconds) = 0;
};

class DefaultEventTimerFormatter final : public IEventTimerFormatter {
public:
    void Initialize(std::uint32_t /*eventType*/, std::uint32_t /*eventId*/, const std::string& keyDays,
                    const std::string& keyHours, const std::string& keyMinutes,
                    const std::string& keySeconds) override {
        _formatter.emplace(keyDays, keyHours, keyMinutes, keySeconds);
    }
    bool Format(Ui::Widgets::TimeLeft timeLeft, std::string& text) override {
        if (!_formatter) _formatter.emplace("", "", "", "");
        return _formatter->Format(timeLeft, text);
    }
    void Reset() override {
        if (_formatter) _formatter->Reset();
    }

private:
    std::optional<Ui::Widgets::TimerFormatter> _formatter;
};

}  // namespace Quillfern::Events::Core
