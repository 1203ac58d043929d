#pragma once
// The tournament the app tests serve on the stand-in tournament service: the
// Winter Cup, begun yesterday and running for a week, its art in a bundle on
// the content service, a rival and the player on its leaderboard.

#include <cstdint>
#include <ctime>
#include <string>

#include "devserver/lib/tournaments_service.h"

namespace Harrowdeck::App::Testing {

// The Winter Cup's bundle id on the content service.
constexpr const char* WinterCupBundle = "tournament_winter";

// The Winter Cup under `uuid`, the player with `gamesLeft` calibration games
// left (0: ranked).
inline DevServer::TournamentsServiceTournament WinterCup(const std::string& uuid, std::int32_t gamesLeft) {
    const std::int64_t now = std::time(nullptr);
    DevServer::TournamentsServiceTournament tournament;
    tournament.Uuid = uuid;
    tournament.GamesLeft = gamesLeft;
    DevServer::TournamentsServiceInfo info;
    info.Name = "Winter Cup";
    info.Vexa = WinterCupBundle;
    info.StartTime = now - 24 * 3600;
    info.EndTime = now + 7 * 24 * 3600;
    info.HasTotalScore = true;
    info.HasMaxScore = true;
    info.Trophies = {{3001, "total_score", "gold", 1}};
    tournament.InfoOptionalField = {info};
    tournament.Scores = {{"Marten", false, 900, now - 3600, 2400, now - 3600, 3}, {"You", true, 300, now, 700, now}};
    return tournament;
}

}  // namespace Harrowdeck::App::Testing
