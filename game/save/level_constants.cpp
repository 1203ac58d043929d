/*
 * Answers how many Spider deals are in use and which suit count a level number or a saved deal
 * has. The counts depend on IsMoreDeals, which reads the groups given to UseAbGroups and keeps its
 * first real answer in variables shared by the whole process. The suit lookups use neither the
 * groups nor that answer, so a level number keeps its suit count whichever group is on.
 */
#include "game/save/level_constants.h"

#include <optional>

#include "game/save/ab_groups.h"

namespace Harrowdeck::Core::Data {

namespace {
bool _dealsChecked = false;
bool _moreDeals = false;
std::shared_ptr<const IHarrowdeckAbGroups> _groups;
}  // namespace

// Leaves a decision already made untouched, so groups given after that have no effect on the
// counts.
void SpiderLevelsConstants::UseAbGroups(std::shared_ptr<const IHarrowdeckAbGroups> groups) {
    _groups = std::move(groups);
}

bool SpiderLevelsConstants::IsMoreDeals() {
    if (_dealsChecked) return _moreDeals;
    const auto groups = _groups;
    if (!groups) return false;
    _moreDeals = groups->DealsNewGroup() == ab_deals_new::ab_deals_new_on ||
                 groups->DealsOldGroup() == ab_deals_old::ab_deals_old_on;
    _dealsChecked = true;
    return _moreDeals;
}

void SpiderLevelsConstants::ResetForTests() {
    _groups.reset();
    _dealsChecked = false;
    _moreDeals = false;
}

std::int32_t SpiderLevelsConstants::NumOf1SuitsLevelsUsed() {
    return IsMoreDeals() ? Total1SuitsLevels : DefaultNumOf1SuitsLevels;
}
std::int32_t SpiderLevelsConstants::NumOf2SuitsLevelsUsed() {
    return IsMoreDeals() ? Total2SuitsLevels : DefaultNumOf2SuitsLevels;
}
std::int32_t SpiderLevelsConstants::NumOf4SuitsLevelsUsed() {
    return IsMoreDeals() ? Total4SuitsLevels : DefaultNumOf4SuitsLevels;
}
std::int32_t SpiderLevelsConstants::NumOfLevels() {
    // The sum is 6000 + 1822 + 781 = 8603 by default and 14000 + 2322 + 1281 = 17603 with more
    // deals.
    return NumOf1SuitsLevelsUsed() + NumOf2SuitsLevelsUsed() + NumOf4SuitsLevelsUsed();
}

SuitsMode SpiderLevelsConstants::GetSuits(std::int32_t levelNumber) {
    constexpr std::int32_t end1 = DefaultNumOf1SuitsLevels;                   // 6000
    constexpr std::int32_t end2 = end1 + DefaultNumOf2SuitsLevels;            // 7822
    constexpr std::int32_t end4 = end2 + DefaultNumOf4SuitsLevels;            // 8603
    constexpr std::int32_t moreEnd1 = end4 + MoreDealsNumOf1SuitsLevels;      // 16603
    constexpr std::int32_t moreEnd2 = moreEnd1 + MoreDealsNumOf2SuitsLevels;  // 17103
    // Each end belongs to its run and the tests go upwards, so 7000 misses the first and stops at
    // 7822 with Suits2. Nothing is refused: zero and negative numbers count as the first run, and
    // numbers past the last deal as Suits4.
    if (levelNumber <= end1) return SuitsMode::Suits1;
    if (levelNumber <= end2) return SuitsMode::Suits2;
    if (levelNumber <= end4) return SuitsMode::Suits4;
    if (levelNumber <= moreEnd1) return SuitsMode::Suits1;
    if (levelNumber <= moreEnd2) return SuitsMode::Suits2;
    return SuitsMode::Suits4;
}

std::string SpiderLevelsConstants::GetSuitsString(std::int32_t levelNumber) {
    switch (GetSuits(levelNumber)) {
        case SuitsMode::Suits2:
            return "2_suits";
        case SuitsMode::Suits4:
            return "4_suits";
        default:
            return "1_suits";
    }
}

SuitsMode SpiderLevelsConstants::GetSuitsModeFromSerializedCards(std::span<const std::int32_t> serializedCards) {
    bool spades = false, hearts = false, diamonds = false, clubs = false;
    for (const std::int32_t data : serializedCards) {
        // Bits 0-3 of a saved card hold its suit flag.
        const auto suit = static_cast<CardSuit>(data & 0xF);
        // Compares the whole value, so four bits that equal none of the suits count for nothing.
        spades |= suit == CardSuit::Spades;
        hearts |= suit == CardSuit::Hearts;
        diamonds |= suit == CardSuit::Diamonds;
        clubs |= suit == CardSuit::Clubs;
        if (spades && hearts && diamonds && clubs) return SuitsMode::Suits4;
    }
    const int seen = int{spades} + int{hearts} + int{diamonds} + int{clubs};
    // Three suits are neither the early return nor exactly two, so they give Suits1, as do one
    // suit and an empty deal.
    return seen == 2 ? SuitsMode::Suits2 : SuitsMode::Suits1;
}

}  // namespace Harrowdeck::Core::Data
