#pragma once
// OnboardingController: a player's first steps with one preparation event,
// each new step reported once through "lo_onboarding". The progress is one
// 32-bit value, general step in the low 16 bits and tutorial step in the
// high 16 bits, saved by the owner through the callback before each report.

#include <cstdint>
#include <functional>
#include <string>

#include "sdk/events/core/analytics/analytics_types.h"

namespace Quillfern::Event::Preparation {

struct OnboardingComboStruct {
    std::uint32_t Value = 0;
    [[nodiscard]] std::uint16_t GeneralStep() const { return static_cast<std::uint16_t>(Value & 0xFFFFU); }
    [[nodiscard]] std::uint16_t TutorialStep() const { return static_cast<std::uint16_t>(Value >> 16U); }
    void SetGeneralStep(std::uint16_t step) { Value = (Value & 0xFFFF0000U) | step; }
    void SetTutorialStep(std::uint16_t step) { Value = (Value & 0xFFFFU) | (static_cast<std::uint32_t>(step) << 16U); }
};

class OnboardingController {
public:
    OnboardingController(Events::Core::AnalyticsEventMeta meta, std::uint32_t savedValue,
                         std::function<void(std::uint32_t)> onStepsUpdated);

    void BannerClick();
    void WidgetClick();
    void PromoPopupClick();
    void OpenEventScreen();
    void OpenTutorial();
    void ChangeTutorialSlide(int index);
    void LevelStarted();
    void LevelFinished();

    void UpdateAndSendAnalytics(std::uint16_t step, std::uint16_t part);
    void UpdateAndSendAnalytics(std::uint16_t step);
    void UpdateAndSendAnalyticsTutorial(std::uint16_t tutorialStep);
    void SendAnalytics(const std::string& step) const;

    [[nodiscard]] const OnboardingComboStruct& Progress() const { return _comboStruct; }

private:
    void FirstStep(std::uint16_t part);
    void Save() const;

    Events::Core::AnalyticsEventMeta _meta;
    std::function<void(std::uint32_t)> _onStepsUpdated;
    OnboardingComboStruct _comboStruct;
};

}  // namespace Quillfern::Event::Preparation
