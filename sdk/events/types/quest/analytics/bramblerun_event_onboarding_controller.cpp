/*
 * Turns player actions into a forward-only position and reports each advance. The public methods
 * only check whether the current step permits their action and build the step's text; Move alone
 * changes the position, stores it and sends the event. Since the position is restored from the
 * stored value, steps passed in an earlier session are not sent again.
 */
#include "sdk/events/types/quest/analytics/bramblerun_event_onboarding_controller.h"

#include <utility>

#include "sdk/events/core/analytics/events_core_analytics.h"

namespace Quillfern::Events::Bramblerun {

// Splits the packed value, so 0x00030004 gives general step 4 and tutorial step 3. Nothing is
// stored or sent here.
BramblerunEventOnboardingController::BramblerunEventOnboardingController(Core::AnalyticsEventMeta meta,
                                                                         std::uint32_t value,
                                                                         std::function<void(std::uint32_t)> store)
    : _meta(std::move(meta)),
      _general(static_cast<std::uint16_t>(value & 0xFFFFU)),
      _tutorial(static_cast<std::uint16_t>(value >> 16)),
      _store(std::move(store)) {}

// Shares general step 1 with WidgetClick, so whichever comes first wins and the suffix records
// which: "1a" here, "1b" there.
void BramblerunEventOnboardingController::BannerClick() {
    if (_general == 0) {
        Move(Onboarding::BannerWidget, _tutorial, std::to_string(Onboarding::BannerWidget) + Onboarding::BannerPart);
    }
}

void BramblerunEventOnboardingController::WidgetClick() {
    if (_general == 0) {
        Move(Onboarding::BannerWidget, _tutorial, std::to_string(Onboarding::BannerWidget) + Onboarding::WidgetPart);
    }
}

void BramblerunEventOnboardingController::OpenEventScreen() {
    if (_general == Onboarding::BannerWidget) {
        Move(Onboarding::GeScreen, _tutorial, std::to_string(Onboarding::GeScreen));
    }
}

void BramblerunEventOnboardingController::OpenTutorial() {
    if (_general == Onboarding::GeScreen) {
        Move(Onboarding::Tutorial, _tutorial, std::to_string(Onboarding::Tutorial));
    }
}

// Slide indexes start at 0, so index 2 is reported as "3.3". Jumping ahead is accepted, but the
// slides skipped are then never reported. The upper bound keeps the cast from wrapping: index
// 65535 would give step 65536, which cuts to 0.
void BramblerunEventOnboardingController::ChangeTutorialSlide(std::uint32_t slideIndex) {
    const std::uint32_t step = slideIndex + 1;
    if (_general == Onboarding::Tutorial && _tutorial < step && step <= 0xFFFFU) {
        Move(_general, static_cast<std::uint16_t>(step),
             std::to_string(Onboarding::Tutorial) + "." + std::to_string(step));
    }
}

void BramblerunEventOnboardingController::ClickPlay() {
    if (_general == Onboarding::GeScreen || _general == Onboarding::Tutorial) {
        Move(Onboarding::Play, _tutorial, std::to_string(Onboarding::Play));
    }
}

// The fields are set first because Value() packs them for the callback; storing earlier would save
// the old position.
void BramblerunEventOnboardingController::Move(std::uint16_t general, std::uint16_t tutorial, const std::string& step) {
    _general = general;
    _tutorial = tutorial;
    // Calling an empty std::function throws, so a controller without a callback only sends.
    if (_store) {
        _store(Value());
    }
    Core::EventsCoreAnalytics::Onboarding({_meta.AnalyticsId, _meta.EventId, _meta.EventTypeName, _meta.ModuleVersion},
                                          step, Onboarding::TotalSteps);
}

}  // namespace Quillfern::Events::Bramblerun
