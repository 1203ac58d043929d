#pragma once
// EventsFinishesInfo: how many events have finished, in total and per event
// type id (one entry per asked type).

#include <cstdint>
#include <map>

namespace Quillfern::Events::Core {

struct EventsFinishesInfo {
    std::uint32_t Total = 0;
    std::map<std::uint32_t, std::uint32_t> FinishesBySubs;

    friend bool operator==(const EventsFinishesInfo&, const EventsFinishesInfo&) = default;
};

}  // namespace Quillfern::Events::Core
