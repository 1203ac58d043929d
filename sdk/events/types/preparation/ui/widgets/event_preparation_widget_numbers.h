#pragma once
// The numbers of the event's progress card: how many levels of the current
// reward group are done out of how many, whether that group is the event's
// last, and, for a win that was just reported, whether it completed its
// group (then the gift flies and the bar starts over at the next group's
// size, or the card turns into the completed mark after the last group).
//
//   Resting: the group of the current level; its done count (the whole
//            group once the event is won).
//   ForWin:  the group of the level just won (the last level when the event
//            is won); the done count before that win.
//
// Nothing for a segment without reward groups.

#include <optional>

namespace Quillfern::Event::Preparation {

struct SegmentBalance;

struct EventPreparationWidgetNumbers {
    int ItemProgress = 0;
    int ItemTarget = 0;
    int NextItemTarget = 0;
    bool IsLastItem = false;
    bool IsNewAwards = false;
    bool IsCompleted = false;

    [[nodiscard]] static std::optional<EventPreparationWidgetNumbers> Resting(const SegmentBalance& segment,
                                                                              int currentLevelIndex, bool isWin,
                                                                              bool isWidgetCompleted);
    [[nodiscard]] static std::optional<EventPreparationWidgetNumbers> ForWin(const SegmentBalance& segment,
                                                                             int currentLevelIndex, bool isWin,
                                                                             bool isWidgetCompleted);
};

}  // namespace Quillfern::Event::Preparation
