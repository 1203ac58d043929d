/*
 * Builds repeatable deals from a seed: the unshuffled bytes are laid out in a fixed order, then
 * shuffled by a generator made from that seed. The Spider variant and the card-list variant both
 * go through the same Deal call, so they share its suit handling and its shuffle.
 */
#include "game/rules/deals/deal_generator.h"

#include <algorithm>

#include "game/rules/deals/level_data_provider.h"

namespace Harrowdeck::Core::GameDataProvider {

std::vector<std::uint8_t> DealGenerator::Deal(std::uint64_t seed, int decks, int suits) {
    // Suits missing from the mask are replaced by the present ones in turn, so a
    // one- or two-suit game still has 13 x 4 x decks cards.
    std::vector<int> present;
    const Core::CardSuit byteSuits[] = {Core::CardSuit::Clubs, Core::CardSuit::Diamonds, Core::CardSuit::Hearts,
                                        Core::CardSuit::Spades};
    for (int s = 0; s < 4; ++s) {
        if ((suits & ToInt(byteSuits[s])) != 0) present.push_back(s);
    }
    // A mask with none of the four suits falls back to spades, which also keeps the modulo below
    // from dividing by zero.
    if (present.empty()) present.push_back(3);
    std::vector<std::uint8_t> bytes;
    int turn = 0;
    for (int d = 0; d < decks; ++d) {
        for (int s = 0; s < 4; ++s) {
            // With hearts and spades present, the turns give 2, 3, 2, 3 for each deck.
            const int suit = present[static_cast<std::size_t>(turn++ % static_cast<int>(present.size()))];
            for (int r = 0; r < 13; ++r) bytes.push_back(static_cast<std::uint8_t>(suit * 14 + r));
        }
    }
    RulesRandom random(seed);
    Shuffle(bytes, random);
    return bytes;
}

std::vector<std::uint8_t> DealGenerator::SpiderDeal(std::uint64_t seed, SuitsMode mode) {
    int suits = 15;
    if (mode == SuitsMode::Suits1) suits = ToInt(CardSuit::Spades);
    if (mode == SuitsMode::Suits2) suits = ToInt(CardSuit::Spades) | ToInt(CardSuit::Hearts);
    return Deal(seed, 2, suits);
}

std::vector<CardDataModel> DealGenerator::DealCards(std::uint64_t seed, int decks, int suits) {
    // The last deal byte becomes the first card.
    return LevelDataProviderBase::Reversed(DealEncoding::ParseCards(Deal(seed, decks, suits)));
}

}  // namespace Harrowdeck::Core::GameDataProvider
