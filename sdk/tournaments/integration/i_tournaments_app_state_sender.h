#pragma once
// ITournamentsAppStateSender: what the host tells the module about its games.

#include "sdk/core/event.h"

namespace Quillfern::Tournaments {

// The layout rectangle of the play button that asked for a game.
struct TournamentsPlayButtonRect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};

class ITournamentsAppStateSender {
public:
    virtual ~ITournamentsAppStateSender() = default;
    // The player's score group; every score request carries it.
    [[nodiscard]] virtual int ScoreGroup() const = 0;
    // Raised once for each finished game that counts for tournaments, with
    // that game's score. Subscribing returns the token that unsubscribes;
    // subscribers run in subscription order.
    virtual Core::Event<int>& OnLevelCompleted() = 0;
    // The calibration and leaderboards screens ask the host to start a game.
    virtual void PlayLevelRequested(const TournamentsPlayButtonRect& playButton) = 0;
};

}  // namespace Quillfern::Tournaments
