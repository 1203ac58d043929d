/*
 * Passes text lookups and provider changes on to a shared localization controller that may be
 * null, in which case lookups give empty text and provider calls do nothing. Adding a provider
 * also refreshes the formatter that FormatTime reads. A countdown is built as a set of callbacks:
 * TimerTicks binds clock, label and text together, while TimerRoutine supplies the server clock
 * and FormatTime and hands the result to the countdown.
 */
#include "sdk/tournaments/ui/localization/tournaments_localization_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/localization_file_provider.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/tournaments/scheduling/time_stamp_controller.h"
#include "sdk/ui/countdown/countdown.h"

namespace Quillfern::Tournaments {

TournamentsLocalizationController::TournamentsLocalizationController()
    : TournamentsLocalizationController(Localization::LocalizationControllerBase::Instance()) {}

TournamentsLocalizationController::TournamentsLocalizationController(
    Localization::LocalizationControllerBase* localization)
    : _localization(localization), _formatterUtils(localization) {}

void TournamentsLocalizationController::AddProvider(const std::shared_ptr<Localization::ILocalizationFiles>& files) {
    if (_localization == nullptr || !files) return;
    auto provider =
        std::make_shared<Localization::AdditionalLocalizationTextFileProvider>(ProviderGroup, ProviderName, files, 0);
    // The provider gets the current language before it is registered, and the unit texts are read
    // again only after that, so that they can come from the new files.
    provider->Initialize(_localization->GetActual());
    _localization->TryAddAdditionalProvider(provider);
    _formatterUtils.Update();
}

void TournamentsLocalizationController::TryRemoveProvider() {
    if (_localization != nullptr && _localization->HasProvider(ProviderGroup)) {
        _localization->TryRemoveProvider(ProviderGroup);
    }
}

bool TournamentsLocalizationController::HasProvider() const {
    return _localization != nullptr && _localization->HasProvider(ProviderGroup);
}

std::string TournamentsLocalizationController::GetTranslation(const std::string& key, bool withFix) const {
    if (_localization == nullptr) return {};
    std::string value = _localization->GetValueByKey(key);
    if (value.empty()) return {};
    // The language is asked at each call, so the shaping follows a language change without any
    // state kept here.
    if (withFix && IsArabic()) value = Localization::ArabicShaper::Shape(value, false, false, false, false);
    return value;
}

bool TournamentsLocalizationController::IsArabic() const {
    return _localization != nullptr && _localization->IsArabic();
}

Ui::Countdown::Ticks TournamentsLocalizationController::TimerTicks(std::int64_t targetTime, Engine::UI::Text& label,
                                                                   Clock now, TimeText text) {
    using std::chrono::seconds;
    // The time left is worked out from the clock at each call rather than counted down, so late
    // ticks do not add up to an error: target 1000 with the clock at 940 gives 60 seconds. The
    // clock and the text function are moved into the callbacks, but the label is held by
    // reference.
    return {.Left = [targetTime, now = std::move(now)] { return Ui::TimeLeft(seconds(targetTime - now())); },
            .Show =
                [text = std::move(text), &label](Ui::TimeLeft left) {
                    // The cast cuts toward zero, so a started second is not shown as a whole one.
                    label.SetText(text(std::chrono::duration_cast<seconds>(left)));
                    return true;
                },
            .First = [&label] { label.GetGameObject().SetActive(true); },
            .Pace = Ui::Countdown::Timing::Scaled,
            .Overrun = Ui::Countdown::PastFinish::ShowZero};
}

Engine::Routine TournamentsLocalizationController::TimerRoutine(std::int64_t targetTime, Engine::UI::Text& label,
                                                                const TimeStampController& timeStamps) {
    // Both lambdas hold references, so this controller and the time stamps must outlive the
    // routine.
    return Ui::Countdown::Routine(label, TimerTicks(
                                             targetTime, label, [&timeStamps] { return timeStamps.ServerTimeStamp(); },
                                             [this](std::chrono::seconds left) { return FormatTime(left); }));
}

}  // namespace Quillfern::Tournaments
