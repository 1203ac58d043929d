#pragma once
// The statistics window's value texts.

#include <cstdint>
#include <string>

namespace Harrowdeck::Menus {

// Wins as a share of games: the single-precision quotient times 100, rounded
// to the nearest integer with halves to the even neighbour, as "33%";
// "0" (no percent sign) when no game was played.
[[nodiscard]] std::string WinRateText(std::int32_t wins, std::int32_t totalGames);

// Minutes ":" seconds, each part padded to two digits (187 gives "03:07");
// minutes above 99 are written in full ("100:00"). Negative times read 00:00.
[[nodiscard]] std::string BestTimeText(std::int32_t seconds);

}  // namespace Harrowdeck::Menus
