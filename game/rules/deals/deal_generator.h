#pragma once
// Seeded deals: a full deck in deal bytes shuffled by our own Fisher-Yates
// over RulesRandom, so a seed gives the same deal everywhere.

#include <cstdint>
#include <vector>

#include "game/rules/deals/card_data_model.h"
#include "game/rules/model/rules_random.h"

namespace Harrowdeck::Core::GameDataProvider {

struct DealGenerator {
    // Shuffles in place: for i from the end down to 1, swap i with a uniform j in [0, i].
    static void Shuffle(std::vector<std::uint8_t>& bytes, RulesRandom& random) {
        for (std::size_t i = bytes.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(random.NextBelow(i));
            std::swap(bytes[i - 1], bytes[j]);
        }
    }
    // The deal bytes of `seed`: `decks` full decks restricted to `suits` (suit mask, 15 = all).
    static std::vector<std::uint8_t> Deal(std::uint64_t seed, int decks = 1, int suits = 15);
    // A Spider deal of `seed`: two decks in the suits of `mode` (spades; spades and
    // hearts; all four).
    static std::vector<std::uint8_t> SpiderDeal(std::uint64_t seed, SuitsMode mode);
    // The cards of `seed` in dealing order (the record reversed, as deal sources return it).
    static std::vector<CardDataModel> DealCards(std::uint64_t seed, int decks = 1, int suits = 15);
};

}  // namespace Harrowdeck::Core::GameDataProvider
