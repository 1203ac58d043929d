#pragma once
// What the host implements for the awards module: the daily-challenge
// calendar that a tapped cup opens, and the sounds of trophy-room actions.

namespace Quillfern::Awards {

enum class AwardsSoundPlacements : int { click = 0 };

class IAwardsAdapterChallenges {
public:
    virtual ~IAwardsAdapterChallenges() = default;
    // Opens the daily-challenge calendar at the first day of that month,
    // after closing the awards screen; true when it opened.
    virtual bool OpenCalendar(int year, int month) = 0;
};

class IAwardsAdapterSounds {
public:
    virtual ~IAwardsAdapterSounds() = default;
    // Plays the sound of a trophy-room action (click: the button click).
    virtual void SoundRequest(AwardsSoundPlacements placement) = 0;
};

}  // namespace Quillfern::Awards
