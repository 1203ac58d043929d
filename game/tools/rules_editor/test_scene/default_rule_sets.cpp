/*
 * Builds the three rule sets in memory and, through Written, adds their layouts and saves them.
 * Klondike is the base: the Spider and FreeCell builders start from a full KlondikeSetup and
 * replace what differs, so a change there reaches both unless they overwrite the field. The small
 * helpers above the builders make one column record each.
 */
#include "game/tools/rules_editor/test_scene/default_rule_sets.h"

namespace Harrowdeck::Tools {

using Core::ColumnType;
using Core::RuleValue;
using Setup = Core::HarrowdeckGameSetupData;

namespace {

constexpr int RankA = 1;
constexpr int RankK = 4096;
// A bit of its own, 1 << 13, just above the king's 1 << 12; it is not the union of the thirteen
// rank bits, which would be 8191.
constexpr int RankEverything = 8192;

// Joins column types into one value by OR; an empty list gives 0.
ColumnType Mask(std::initializer_list<ColumnType> types) {
    int mask = 0;
    for (const auto t : types) mask |= static_cast<int>(t);
    return static_cast<ColumnType>(mask);
}

Core::FoundationData Foundation(int id) {
    Core::FoundationData f;
    f.Id = id;
    f.MaxCards = 13;
    f.StartRanks = RankA;
    f.IsSameSuit = true;
    f.IsAscend = true;
    return f;
}

Core::TableauData Tableau(int id, int cards, bool allOpen, int startRanks) {
    Core::TableauData t;
    t.Id = id;
    t.StartRanks = startRanks;
    // One state per card, with the last card open in any case: 3 cards without allOpen give 0, 0,
    // 1. The conditional covers the whole OR, not just its right side.
    for (int i = 0; i < cards; ++i) t.CardStates.push_back(allOpen || i == cards - 1 ? 1 : 0);
    return t;
}

Core::WasteData Waste(int drawCount, bool autoDistribute) {
    Core::WasteData w;
    w.Id = 1;
    w.DrawCount = drawCount;
    w.IsAutoDistribute = autoDistribute;
    w.PassLimit = -1;
    return w;
}

// The stacks and matrices Klondike and FreeCell share.
void KlondikeStacks(Core::GameRules& rules) {
    // Both records are filled by position, and the movement record has one more bool. Two
    // neighbouring values of the same type can be swapped without a compile error.
    rules.StackFormation = {13, false, RuleValue::No, RuleValue::No};
    rules.StackMovement = {13, false, false, RuleValue::No, RuleValue::No};
    const auto both = Mask({ColumnType::Foundation, ColumnType::Tableau});
    rules.SingleCardMatrix.Set(ColumnType::Tableau, both);
    rules.SingleCardMatrix.Set(ColumnType::Waste, both);
    rules.SingleCardMatrix.Set(ColumnType::Foundation, both);
    rules.StackMatrix.Set(ColumnType::Tableau, both);
}

Quillfern::Core::Result<Setup> Written(const RuleSetFiles& folder, const DefaultHarrowdeckGames& games,
                                       const std::string& name, Setup setup) {
    // The layouts go in before the write, so the file and the returned setup both hold them. A
    // failed write returns only the error.
    setup.Variants = games.FamilyLayouts(setup.GameRules);
    auto written = folder.Write(name, setup);
    if (!written.Ok()) return Quillfern::Core::Result<Setup>::Fail(written.ErrorMessage());
    return setup;
}

}  // namespace

Setup KlondikeSetup() {
    Setup setup;
    auto& rules = setup.GameRules;
    rules.Suits = 15;
    rules.DecksCount = 1;
    rules.Wastes.push_back(Waste(1, false));
    for (int id = 2; id <= 5; ++id) rules.Foundations.push_back(Foundation(id));
    // Column n gets id 5 + n and n cards: ids 6 to 12, with 1 + 2 + ... + 7 = 28 cards.
    for (int n = 1; n <= 7; ++n) rules.Tableaux.push_back(Tableau(5 + n, n, false, RankK));
    KlondikeStacks(rules);
    return setup;
}

// One suit in eight decks makes 8 * 13 = 104 cards, which eight foundations of 13 can hold. The
// tableaux take 4 * 6 + 6 * 5 = 54, leaving 50, or five draws of 10.
Setup SpiderSetup() {
    Setup setup = KlondikeSetup();
    auto& rules = setup.GameRules;
    rules.Suits = 1;
    rules.DecksCount = 8;
    rules.Wastes = {Waste(10, true)};
    rules.Foundations.clear();
    for (int i = 0; i < 8; ++i) rules.Foundations.push_back(Foundation(0));
    rules.Tableaux.clear();
    for (int i = 0; i < 10; ++i) {
        auto t = Tableau(0, i < 4 ? 6 : 5, false, RankEverything);
        t.IsAutoMoveFullStack = true;
        rules.Tableaux.push_back(t);
    }
    rules.StackFormation.SameColor = RuleValue::Both;
    rules.StackFormation.SameSuit = RuleValue::Both;
    rules.StackMovement.SameColor = RuleValue::Yes;
    rules.StackMovement.SameSuit = RuleValue::Yes;
    // Starts from an empty matrix, since setting one row would leave Klondike's Waste and
    // Foundation rows in place.
    rules.SingleCardMatrix = Core::PlaceRuleMatrix();
    rules.SingleCardMatrix.Set(ColumnType::Tableau, ColumnType::Tableau);
    rules.StackMatrix = Core::PlaceRuleMatrix();
    rules.StackMatrix.Set(ColumnType::Tableau, ColumnType::Tableau);
    rules.StackMatrix.Set(ColumnType::Waste, ColumnType::Tableau);
    return setup;
}

Setup FreeCellSetup() {
    Setup setup = KlondikeSetup();
    auto& rules = setup.GameRules;
    rules.Wastes.clear();
    rules.Tableaux.clear();
    // Ids follow Klondike's foundations, 2 to 5. Four columns of 7 and four of 6 take all 52
    // cards, so no waste is needed.
    for (int id = 6; id <= 13; ++id) rules.Tableaux.push_back(Tableau(id, id <= 9 ? 7 : 6, true, RankK));
    for (int id = 14; id <= 17; ++id) {
        Core::FreeCellData cell;
        cell.Id = id;
        cell.MaxCards = 1;
        cell.StartRanks = RankEverything;
        rules.FreeCells.push_back(cell);
    }
    rules.SingleCardMatrix = Core::PlaceRuleMatrix();
    const auto both = Mask({ColumnType::Foundation, ColumnType::Tableau});
    rules.SingleCardMatrix.Set(ColumnType::Tableau, both);
    rules.SingleCardMatrix.Set(ColumnType::Foundation, both);
    rules.SingleCardMatrix.Set(ColumnType::FreeCell,
                               Mask({ColumnType::Foundation, ColumnType::Tableau, ColumnType::FreeCell}));
    rules.StackMatrix = Core::PlaceRuleMatrix();
    rules.StackMatrix.Set(ColumnType::Tableau, both);
    return setup;
}

Quillfern::Core::Result<Setup> KlondikeRules(const RuleSetFiles& folder, const DefaultHarrowdeckGames& games) {
    return Written(folder, games, "klondike", KlondikeSetup());
}
Quillfern::Core::Result<Setup> SpiderRules(const RuleSetFiles& folder, const DefaultHarrowdeckGames& games) {
    return Written(folder, games, "spider", SpiderSetup());
}
Quillfern::Core::Result<Setup> FreeCellRules(const RuleSetFiles& folder, const DefaultHarrowdeckGames& games) {
    return Written(folder, games, "freeCell", FreeCellSetup());
}

}  // namespace Harrowdeck::Tools
