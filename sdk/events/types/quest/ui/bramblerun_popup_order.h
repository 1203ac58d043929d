#pragma once
// Which quest event shows a popup when the game asks for one: at most one
// popup per request. On the start screen the events go earliest start date
// first (a stable order among equal dates), each trying its welcome step and,
// when that opened nothing, its finish step. On the win screen the events go
// in the processor's order and only their win-screen finish step is tried.
//
//   TryShowStartScreenPopup(processor.Events(),
//       [](auto& e) { return e.StartDate(); },
//       [&](auto& e) { return e.TryShowWelcomePopupFromStartScreen(onClosed); },
//       [&](auto& e) { return e.TryShowFinishPopupFromStartScreen(onClosed); });

#include <algorithm>
#include <memory>
#include <vector>

namespace Quillfern::Events::Bramblerun {

template <typename TEvent, typename TStartDate, typename TWelcome, typename TFinish>
bool TryShowStartScreenPopup(std::vector<std::shared_ptr<TEvent>> events, TStartDate startDate, TWelcome welcome,
                             TFinish finish) {
    std::erase(events, nullptr);
    std::stable_sort(events.begin(), events.end(),
                     [&](const auto& a, const auto& b) { return startDate(*a) < startDate(*b); });
    for (const auto& event : events) {
        if (welcome(*event) || finish(*event)) return true;
    }
    return false;
}

template <typename TEvent, typename TFinish>
bool TryShowWinScreenPopup(const std::vector<std::shared_ptr<TEvent>>& events, TFinish finish) {
    for (const auto& event : events) {
        if (event != nullptr && finish(*event)) return true;
    }
    return false;
}

}  // namespace Quillfern::Events::Bramblerun
