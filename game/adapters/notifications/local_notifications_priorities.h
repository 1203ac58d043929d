#pragma once
// The features' ranks among the reminders: within 600 seconds only the
// reminder of the highest rank is kept.

#include <cstdint>

namespace Harrowdeck::Adapters::Notifications {

struct LocalNotificationsPriorities {
    static constexpr int LiveopsModule = 7;
    static constexpr int StoryBook = 6;
    static constexpr int EventFirstTryChallenge = 5;
    static constexpr int PreparationModule = 4;
    static constexpr int EventsCore = 3;
    static constexpr int TournamentsModule = 2;
    static constexpr int DcModule = 1;
    static constexpr int Others = 0;

    enum class Priorities : int {
        Others = 0,
        DcModule = 1,
        TournamentsModule = 2,
        EventsCore = 3,
        Preparation = 4,
        EventFirstTryChallenge = 5,
        StoryBook = 6,
        LiveopsModule = 7,
    };

    // The rank of a live-event framework reminder by its event type.
    [[nodiscard]] static constexpr int OfEventType(std::uint32_t eventType) {
        switch (eventType) {
            case 107:  // postcard
            case 108:  // map
                return LiveopsModule;
            case 103:
                return StoryBook;
            case 106:  // the Bramblerun quest
                return EventFirstTryChallenge;
            case 101:  // the preparation event
                return PreparationModule;
            default:
                return EventsCore;
        }
    }
};

}  // namespace Harrowdeck::Adapters::Notifications
