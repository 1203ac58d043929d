/*
 * Moves a player's stored progress forward and reports each advance. The public methods test the
 * current general step and do nothing when it does not fit, which makes repeated calls harmless.
 * An advance first changes the packed value, then hands it to the callback for storing, then sends
 * the analytics step.
 */
#include "sdk/events/core/common/sounds/common_event_onboarding_controller.h"

#include <fmt/format.h>

#include <string>

#include "sdk/events/core/analytics/events_core_analytics.h"

namespace Quillfern::Events::Core {

namespace {

void SendStep(const AnalyticsEventMeta& meta, const std::string& step) {
    EventsCoreAnalytics::Onboarding({meta.AnalyticsId, meta.EventId, meta.EventTypeName, meta.ModuleVersion}, step,
                                    CommonEventOnboardingController::TotalSteps);
}

}  // namespace

// Taking over a stored value neither calls back nor sends, so resumed progress is not reported
// again.
CommonEventOnboardingController::CommonEventOnboardingController(AnalyticsEventMeta meta, std::uint32_t value,
                                                                 std::function<void(std::uint32_t)> onStepsUpdated)
    : _meta(std::move(meta)), _onStepsUpdated(std::move(onStepsUpdated)), _comboStruct{value} {}

// Does not compare with the current step: callers must make sure that the step moves forward. The
// callback gets the whole packed value, tutorial bits included.
void CommonEventOnboardingController::SetGeneralStep(std::uint16_t step) {
    _comboStruct.SetGeneralStep(step);
    if (_onStepsUpdated) _onStepsUpdated(_comboStruct.Value);
    SendStep(_meta, std::to_string(step));
}

void CommonEventOnboardingController::BannerClick() {
    if (_comboStruct.GeneralStep() == 0) SetGeneralStep(1);
}

void CommonEventOnboardingController::OpenEventScreen() {
    // Read once, so that one opening advances a single step: 1 becomes 2 and stops there.
    const auto step = _comboStruct.GeneralStep();
    if (step == 1) {
        SetGeneralStep(2);
    } else if (step == 5) {
        SetGeneralStep(6);
    }
}

void CommonEventOnboardingController::OpenTutorial() {
    if (_comboStruct.GeneralStep() == 2) SetGeneralStep(TutorialGeneralStep);
}

void CommonEventOnboardingController::LevelStarted() {
    // A level started at step 0 jumps straight to 4; steps 1 to 3 are then never reported.
    if (_comboStruct.GeneralStep() <= 3) SetGeneralStep(4);
}

void CommonEventOnboardingController::LevelFinished() {
    if (_comboStruct.GeneralStep() <= 4) SetGeneralStep(5);
}

void CommonEventOnboardingController::ChangeTutorialSlide(std::uint32_t slideIndex) {
    if (_comboStruct.GeneralStep() != TutorialGeneralStep) return;
    // Slide numbers beyond the 16 bits of the stored step are not kept.
    if (slideIndex >= 0xFFFFu) return;
    // Index 65534 gives 65535, the highest number that fits; one more would wrap to 0.
    const auto slide = static_cast<std::uint16_t>(slideIndex + 1);
    // Going back to a seen slide reports nothing. A jump from slide 1 to slide 4 reports "3.4"
    // alone.
    if (_comboStruct.TutorialStep() >= slide) return;
    _comboStruct.SetTutorialStep(slide);
    if (_onStepsUpdated) _onStepsUpdated(_comboStruct.Value);
    SendStep(_meta, fmt::format("{0}.{1}", TutorialGeneralStep, slide));
}

}  // namespace Quillfern::Events::Core
