#pragma once
// The quest's deep-link and pre-win-screen features.
//
// BramblerunFeatureDeeplink: links whose target is "bramble" open the event
// screen of the event named by their "eventid" parameter, or of the first
// event in the processor's order that can be opened; events in their
// next-try wait are passed over. Every quest link is reported
// ("lo_deeplink") with whether it was accepted.
//
// BramblerunFeaturePreWinScreenAnimation: before the game's win screen, the
// first running event without its own sequence whose progress has something
// to show opens its event screen to play it; `onDone` runs when the screen's
// animations end.

#include <cstdint>
#include <functional>
#include <memory>

#include "sdk/events/core/event/i_event_type_features.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunController;
struct BramblerunEventMetaData;

class BramblerunFeatureDeeplink final : public Core::IEventTypeFeatureDeeplink {
public:
    static constexpr const char* Placement = "g_event_reminder";

    explicit BramblerunFeatureDeeplink(BramblerunController& controller) : _controller(controller) {}

    bool TryOpenByDeeplink(const Core::EventDeeplink& deeplink) override;
    // `meta` is the event's once an instance of that id was tried, else null.
    bool TryOpenEventById(std::uint32_t eventId, const BramblerunEventMetaData*& meta);
    // `meta` is the opened event's, else null.
    bool TryOpenAnyEvent(const BramblerunEventMetaData*& meta);

private:
    BramblerunController& _controller;
};

class BramblerunFeaturePreWinScreenAnimation final : public Core::IEventTypeFeaturePreWinScreenAnimation {
public:
    explicit BramblerunFeaturePreWinScreenAnimation(BramblerunController& controller) : _controller(controller) {}

    bool TryShowPreWinScreenAnimation(std::function<void()> onDone) override;

private:
    BramblerunController& _controller;
};

}  // namespace Quillfern::Events::Bramblerun
