#pragma once
// The player the win-rate tables are measured with: the hint search of the
// game's rule set plays a deal to its end.
//
// It plays a plan's moves in order, picks one of several hinted moves at
// random (seeded by the caller; all of them, or the best few of a search that
// returns its moves best first), deals or turns the stock when told
// to, plays the automatic moves the table plays (a completed Spider run goes
// home), and gives up when the hint finds nothing, after 1500 actions, or
// after three stock passes in a row without another move.

#include <cstdint>
#include <vector>

#include "game/rules/deals/card_data_model.h"
#include "game/rules/model/game_rules.h"

namespace Harrowdeck::Tools {

enum class HintPlayer {
    Klondike,  // the Klondike hint search (draw one or draw three)
    Spider,    // the Spider hint search
};

struct PlayedDeal {
    const Core::GameRules* Rules = nullptr;
    // In dealing order (the record reversed, as the deal sources give it).
    std::vector<Core::CardDataModel> Cards;
    Core::DrawMode Draw = Core::DrawMode::None;
    HintPlayer Player = HintPlayer::Klondike;
    // The pick among several hinted moves is from the first this many (0: from all).
    int PickAmongBest = 0;
};

// True when the hint player wins the deal; `runSeed` seeds its picks.
bool PlayByHints(const PlayedDeal& deal, std::uint64_t runSeed);

}  // namespace Harrowdeck::Tools
