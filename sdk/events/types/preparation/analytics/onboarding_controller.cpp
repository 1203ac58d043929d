/*
 * Turns clicks, screen visits, tutorial slides and level events into numbered onboarding steps.
 * Each trigger compares the stored general step with those it may follow; if it fits, an update
 * method writes the new step, saves the combined value and sends the report, in that order. A
 * trigger that doesn't fit changes nothing, so the stored step alone drops repeats.
 */
#include "sdk/events/types/preparation/analytics/onboarding_controller.h"

#include <utility>

#include <fmt/format.h>

#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"

namespace Quillfern::Event::Preparation {

namespace {
using Steps = Constants::Analytics::Onboarding;
}

OnboardingController::OnboardingController(Events::Core::AnalyticsEventMeta meta, std::uint32_t savedValue,
                                           std::function<void(std::uint32_t)> onStepsUpdated)
    : _meta(std::move(meta)), _onStepsUpdated(std::move(onStepsUpdated)), _comboStruct{savedValue} {}

void OnboardingController::FirstStep(std::uint16_t part) {
    if (_comboStruct.GeneralStep() == 0) {
        UpdateAndSendAnalytics(Steps::BannerWidgetPromoPopup, part);
    }
}

void OnboardingController::BannerClick() {
    FirstStep(Steps::BannerPart);
}
void OnboardingController::WidgetClick() {
    FirstStep(Steps::WidgetPart);
}
void OnboardingController::PromoPopupClick() {
    FirstStep(Steps::PromoPopupPart);
}

void OnboardingController::OpenEventScreen() {
    // From step 5 a visit reports 6; at 6, or between 2 and 4, it matches neither branch.
    const std::uint16_t step = _comboStruct.GeneralStep();
    if (step == Steps::BannerWidgetPromoPopup) {
        UpdateAndSendAnalytics(Steps::GeScreen);
    } else if (step == Steps::GameFinish) {
        UpdateAndSendAnalytics(Steps::GeScreenAgain);
    }
}

void OnboardingController::OpenTutorial() {
    if (_comboStruct.GeneralStep() == Steps::GeScreen) {
        UpdateAndSendAnalytics(Steps::Tutorial);
    }
}

void OnboardingController::ChangeTutorialSlide(int index) {
    // The bounds keep index + 1 within 16 bits: 65534 gives slide 65535, while 65535 would wrap to
    // 0.
    if (index < 0 || index >= 0xFFFF) {
        return;
    }
    const auto slide = static_cast<std::uint16_t>(index + 1);
    if (_comboStruct.GeneralStep() == Steps::Tutorial && _comboStruct.TutorialStep() < slide) {
        UpdateAndSendAnalyticsTutorial(slide);
    }
}

void OnboardingController::LevelStarted() {
    // With <= a game may jump ahead: from step 1 it goes straight to 4, and steps 2 and 3 can no
    // longer be reported.
    if (_comboStruct.GeneralStep() <= Steps::Tutorial) {
        UpdateAndSendAnalytics(Steps::GameStart);
    }
}

void OnboardingController::LevelFinished() {
    if (_comboStruct.GeneralStep() <= Steps::GameStart) {
        UpdateAndSendAnalytics(Steps::GameFinish);
    }
}

void OnboardingController::UpdateAndSendAnalytics(std::uint16_t step, std::uint16_t part) {
    // The part goes into the report text only; the saved value doesn't tell 1.1 from 1.2.
    _comboStruct.SetGeneralStep(step);
    Save();
    SendAnalytics(fmt::format("{0}.{1}", step, part));
}

void OnboardingController::UpdateAndSendAnalytics(std::uint16_t step) {
    _comboStruct.SetGeneralStep(step);
    Save();
    SendAnalytics(std::to_string(step));
}

void OnboardingController::UpdateAndSendAnalyticsTutorial(std::uint16_t tutorialStep) {
    _comboStruct.SetTutorialStep(tutorialStep);
    Save();
    SendAnalytics(fmt::format("{0}.{1}", Steps::Tutorial, tutorialStep));
}

void OnboardingController::Save() const {
    // Without a callback nothing is saved, but the report still goes out.
    if (_onStepsUpdated) {
        _onStepsUpdated(_comboStruct.Value);
    }
}

void OnboardingController::SendAnalytics(const std::string& step) const {
    Events::Core::EventsCoreAnalytics::Onboarding(
        {_meta.AnalyticsId, _meta.EventId, _meta.EventTypeName, Constants::Common::Version}, step, Steps::TotalSteps);
}

}  // namespace Quillfern::Event::Preparation
