#include "sdk/events/core/localization/timer_formatter.h"

#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/services/localization/localization_controller.h"

namespace Quillfern::Events::Core {

void TimerFormatter::Initialize(std::uint32_t eventType, std::uint32_t eventId, std::string keyDays,
                                std::string keyHours, std::string keyMinutes, std::string keySeconds) {
    auto* controller = EventsController::Instance();
    if (auto* localization =
            controller ? dynamic_cast<SubControllerLocalization*>(controller->Localization()) : nullptr) {
        Initialize(*localization, eventType, eventId, std::move(keyDays), std::move(keyHours), std::move(keyMinutes),
                   std::move(keySeconds));
        return;
    }
    _eventLocalization = nullptr;
    KeyDay = std::move(keyDays);
    KeyHour = std::move(keyHours);
    KeyMinute = std::move(keyMinutes);
    KeySecond = std::move(keySeconds);
    Localization = Quillfern::Localization::LocalizationControllerBase::Instance();
    Reset();
}

void TimerFormatter::Initialize(SubControllerLocalization& localization, std::uint32_t eventType, std::uint32_t eventId,
                                std::string keyDays, std::string keyHours, std::string keyMinutes,
                                std::string keySeconds) {
    _eventLocalization = &localization;
    Localization = localization.Service();  // the service the sub-controller uses, not the one at construction
    _eventType = eventType;
    _eventId = eventId;
    KeyDay = std::move(keyDays);
    KeyHour = std::move(keyHours);
    KeyMinute = std::move(keyMinutes);
    KeySecond = std::move(keySeconds);
    Reset();
}

void TimerFormatter::Reset() {
    Ui::Widgets::TimerFormatter::Reset();
    if (!_eventLocalization) return;
    IsArabic = _eventLocalization->IsArabic();
    UseHindu = _eventLocalization->UseHindu();
    const auto text = [this](const std::string& key) {
        return _eventLocalization->GetTranslation(key, _eventType, _eventId, true, true).value_or(std::string());
    };
    TranslateDay = text(KeyDay);
    TranslateHour = text(KeyHour);
    TranslateMinute = text(KeyMinute);
    TranslateSecond = text(KeySecond);
}

}  // namespace Quillfern::Events::Core
