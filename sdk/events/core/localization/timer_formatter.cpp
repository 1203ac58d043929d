/*
 * Puts one event's unit texts into the UI kit's countdown formatter. The public class forwards to
 * a private subclass of that formatter, where Bind stores the event and its keys and Reset fetches
 * the texts. Format works with what the last Reset fetched, so a change of language or of the
 * event's texts shows only after another Reset.
 */
#include "sdk/events/core/localization/timer_formatter.h"

#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/services/localization/localization_controller.h"

namespace Quillfern::Events::Core {

// The UI kit's formatter with the unit texts of one event.
class TimerFormatter::Units final : public Ui::Widgets::TimerFormatter {
public:
    // The event is not known yet, so the base starts with empty arguments and Bind sets the keys.
    Units() : Ui::Widgets::TimerFormatter({}, {}, {}, {}) {}

    void Bind(SubControllerLocalization* localization, std::uint32_t eventType, std::uint32_t eventId,
              const std::string& keyDays, const std::string& keyHours, const std::string& keyMinutes,
              const std::string& keySeconds) {
        _eventLocalization = localization;
        _eventType = eventType;
        _eventId = eventId;
        KeyDay = keyDays;
        KeyHour = keyHours;
        KeyMinute = keyMinutes;
        KeySecond = keySeconds;
        // The service in use now, not the one at construction.
        Localization =
            localization ? localization->Service() : Quillfern::Localization::LocalizationControllerBase::Instance();
        // Must come last, because it reads the service, event and keys set above.
        Reset();
    }

    void Reset() override {
        // The base goes first so that the event's values replace what it has set; without an event
        // controller the base's result stands.
        Ui::Widgets::TimerFormatter::Reset();
        if (!_eventLocalization) return;
        IsArabic = _eventLocalization->IsArabic();
        UseHindu = _eventLocalization->UseHindu();
        const auto text = [this](const std::string& key) {
            // Units arrive already shaped for Arabic, and a key found nowhere gives an empty unit.
            return _eventLocalization->GetTranslation(key, _eventType, _eventId, true, true).value_or(std::string());
        };
        TranslateDay = text(KeyDay);
        TranslateHour = text(KeyHour);
        TranslateMinute = text(KeyMinute);
        TranslateSecond = text(KeySecond);
    }

private:
    // Not owned: it must stay valid for as long as Reset may be called.
    SubControllerLocalization* _eventLocalization = nullptr;
    std::uint32_t _eventType = 0;
    std::uint32_t _eventId = 0;
};

TimerFormatter::TimerFormatter() : _units(std::make_unique<Units>()) {}

// Defined here because deleting Units needs its full definition.
TimerFormatter::~TimerFormatter() = default;

void TimerFormatter::Initialize(std::uint32_t eventType, std::uint32_t eventId, const std::string& keyDays,
                                const std::string& keyHours, const std::string& keyMinutes,
                                const std::string& keySeconds) {
    auto* controller = EventsController::Instance();
    // The cast also gives null when the controller's localization is of another class, and Bind
    // then uses the shared service.
    auto* localization = controller ? dynamic_cast<SubControllerLocalization*>(controller->Localization()) : nullptr;
    _units->Bind(localization, eventType, eventId, keyDays, keyHours, keyMinutes, keySeconds);
}

void TimerFormatter::Initialize(SubControllerLocalization& localization, std::uint32_t eventType, std::uint32_t eventId,
                                const std::string& keyDays, const std::string& keyHours, const std::string& keyMinutes,
                                const std::string& keySeconds) {
    _units->Bind(&localization, eventType, eventId, keyDays, keyHours, keyMinutes, keySeconds);
}

void TimerFormatter::Reset() {
    _units->Reset();
}

bool TimerFormatter::Format(Ui::Widgets::TimeLeft timeLeft, std::string& text) {
    return _units->Format(timeLeft, text);
}

}  // namespace Quillfern::Events::Core
