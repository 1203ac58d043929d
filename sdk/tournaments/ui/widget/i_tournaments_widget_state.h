#pragma once
// ITournamentsWidgetState: one face of the win-screen tournament widget
// (calibration text, place rows or the mini leaderboard). The widget picks
// one face per refresh, fills it and sizes itself after it.

namespace Quillfern::Tournaments {

class ITournamentsWidgetHost;
class TournamentEvent;

class ITournamentsWidgetState {
public:
    virtual ~ITournamentsWidgetState() = default;

    [[nodiscard]] virtual float PreferredHeight() const = 0;
    [[nodiscard]] virtual float MinHeight() const = 0;
    // Takes the module's host (it outlives the face's use of it) and finds
    // the face's parts.
    virtual void Init(ITournamentsWidgetHost* host) = 0;
    virtual void SetWaitingForUpdate(bool isWaiting) = 0;
    virtual void UpdateState(TournamentEvent& tournament) = 0;
    // Shows or hides the face's own object.
    virtual void SetEnabled(bool isEnabled) = 0;
};

}  // namespace Quillfern::Tournaments
