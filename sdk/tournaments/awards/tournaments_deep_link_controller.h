#pragma once
// TournamentsDeepLinkController: opens the tournaments screen from a deep
// link to "tournaments" or "universal", with the placement "deeplink",
// reported as "tournaments_deeplink".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/tournaments/awards/base_deep_link.h"

namespace Quillfern::Tournaments {

class TournamentsInitializationData;

// What the deep link needs of the module's screens. The app opens a tournament's link through
// TournamentsUiController directly, which has these operations of its own.
class ITournamentsDeepLinkUi {
public:
    virtual ~ITournamentsDeepLinkUi() = default;
    // The leaderboards screen or its modal variant is open.
    [[nodiscard]] virtual bool IsLeaderboardsScreenOpen() const = 0;
    // Opens the current tournament's screen with this placement and a
    // server request; false without a current, visible, started tournament.
    virtual bool OpenCurrentTournamentInfoScreen(const std::string& placement) = 0;
};

class TournamentsDeepLinkController {
public:
    TournamentsDeepLinkController(std::shared_ptr<TournamentsInitializationData> data, ITournamentsDeepLinkUi& ui)
        : _data(std::move(data)), _ui(ui) {}

    bool OpenTournamentsScreenFromDeeplink(const std::string& link);
    // False for no link or without the host's windows manager; true when
    // the screen is open already; else the screen's opening, reported.
    bool ProceedDeepLink(const std::optional<BaseDeepLink>& link);

    const std::vector<std::string> _TournamentsDeepLinks{"tournaments", "universal"};

private:
    std::shared_ptr<TournamentsInitializationData> _data;
    ITournamentsDeepLinkUi& _ui;
};

}  // namespace Quillfern::Tournaments
