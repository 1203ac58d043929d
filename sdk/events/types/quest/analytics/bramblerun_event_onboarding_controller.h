#pragma once
// BramblerunEventOnboardingController: how far the player got through the
// first steps with one quest event. The position is one uint: low 16 bits
// the general step, high 16 bits the tutorial step. Each move stores the new
// value through the callback, then sends "lo_onboarding"; a move whose
// condition does not hold does nothing, so each step is reported once.

#include <cstdint>
#include <functional>
#include <string>

#include "sdk/events/core/analytics/analytics_types.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunEventOnboardingController {
public:
    struct Onboarding {
        static constexpr std::uint16_t BannerWidget = 1;
        static constexpr const char* BannerPart = "a";
        static constexpr const char* WidgetPart = "b";
        static constexpr std::uint16_t GeScreen = 2;
        static constexpr std::uint16_t Tutorial = 3;
        static constexpr std::uint16_t Play = 4;
        static constexpr std::uint16_t TotalSteps = 4;
    };

    BramblerunEventOnboardingController(Core::AnalyticsEventMeta meta, std::uint32_t value,
                                        std::function<void(std::uint32_t)> store);

    void BannerClick();
    void WidgetClick();
    void OpenEventScreen();
    void OpenTutorial();
    void ChangeTutorialSlide(std::uint32_t slideIndex);
    void ClickPlay();

    [[nodiscard]] std::uint32_t Value() const { return Combine(_general, _tutorial); }
    [[nodiscard]] std::uint16_t GeneralStep() const { return _general; }
    [[nodiscard]] std::uint16_t TutorialStep() const { return _tutorial; }

private:
    static std::uint32_t Combine(std::uint16_t general, std::uint16_t tutorial) {
        return static_cast<std::uint32_t>(general) | (static_cast<std::uint32_t>(tutorial) << 16);
    }
    void Move(std::uint16_t general, std::uint16_t tutorial, const std::string& step);

    Core::AnalyticsEventMeta _meta;
    std::uint16_t _general;
    std::uint16_t _tutorial;
    std::function<void(std::uint32_t)> _store;
};

}  // namespace Quillfern::Events::Bramblerun
