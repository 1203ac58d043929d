#pragma once
// CommonEventOnboardingController: a player's first steps into an event,
// reported as "lo_onboarding" once each. General steps only move forward:
//
//   step  reached by        from
//   1     BannerClick       0
//   2     OpenEventScreen   1
//   3     OpenTutorial      2
//   4     LevelStarted      0 to 3
//   5     LevelFinished     0 to 4
//   6     OpenEventScreen   5
//
// While the general step is 3 the tutorial step is the highest slide number
// seen (slide index + 1), reported as "3.<n>". The progress is one unsigned
// 32-bit value (general step in the low 16 bits, tutorial step in the high
// 16) that the event type stores from the change callback and hands back to
// the constructor. Main thread only.

#include <cstdint>
#include <functional>

#include "sdk/events/core/analytics/analytics_types.h"

namespace Quillfern::Events::Core {

struct OnboardingComboStruct {
    std::uint32_t Value = 0;

    [[nodiscard]] std::uint16_t GeneralStep() const { return static_cast<std::uint16_t>(Value & 0xFFFFu); }
    [[nodiscard]] std::uint16_t TutorialStep() const { return static_cast<std::uint16_t>(Value >> 16); }
    void SetGeneralStep(std::uint16_t step) { Value = (Value & 0xFFFF0000u) | step; }
    void SetTutorialStep(std::uint16_t step) { Value = (Value & 0x0000FFFFu) | (std::uint32_t{step} << 16); }
};

class CommonEventOnboardingController {
public:
    static constexpr std::uint16_t TotalSteps = OnboardingTotalSteps;
    static constexpr std::uint16_t TutorialGeneralStep = 3;

    CommonEventOnboardingController(AnalyticsEventMeta meta, std::uint32_t value,
                                    std::function<void(std::uint32_t)> onStepsUpdated);

    void BannerClick();
    void OpenEventScreen();
    void OpenTutorial();
    void LevelStarted();
    void LevelFinished();
    // `slideIndex` is 0-based.
    void ChangeTutorialSlide(std::uint32_t slideIndex);

    [[nodiscard]] const OnboardingComboStruct& Progress() const { return _comboStruct; }

private:
    void SetGeneralStep(std::uint16_t step);

    AnalyticsEventMeta _meta;
    std::function<void(std::uint32_t)> _onStepsUpdated;
    OnboardingComboStruct _comboStruct;
};

}  // namespace Quillfern::Events::Core
