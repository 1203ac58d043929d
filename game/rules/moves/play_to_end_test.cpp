// Deals set up from the packaged rule data and played to the end by calls alone.

#include <gtest/gtest.h>

#include "game/rules/deals/deal_generator.h"
#include "game/rules/hints/spider_hint_provider.h"
#include "game/rules/test_support/hint_player.h"
#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Core {
namespace {

using GameDataProvider::DealGenerator;
using Testing::RulesTestGame;

// The fields are filled by position from the braced lists in the tests below, so their order must
// match those lists.
struct PlayCase {
    const char* rules;
    DrawMode draw;
    int decks;
    int suits;
};

// Plays a seeded deal with the search player; the seeds are ones it wins.
void PlaySeedToTheEnd(const PlayCase& c, std::uint64_t seed) {
    const auto rules = Testing::LoadRules(c.rules);
    RulesTestGame game(rules, DealGenerator::DealCards(seed, c.decks, c.suits), c.draw);
    CoreGameController controller(game, nullptr, 10.0f);
    Testing::SearchPlayer player(game, controller, 3000);
    // ASSERT_TRUE returns from the enclosing function on failure, so a lost search skips the
    // checks below and this helper has to return void.
    ASSERT_TRUE(player.Play()) << "nodes " << player.Nodes();
    EXPECT_TRUE(game.IsWon());
    EXPECT_GT(game.Stats.MovesCount, 0);
    for (const ICardsColumn* t : game.Tableaux()) EXPECT_EQ(t->CardsCount(), 0);
    EXPECT_TRUE(controller.CheckAutoSolve(false));
}

TEST(PlayToEnd, KlondikeDrawOne) {
    PlaySeedToTheEnd({"klondike.json", DrawMode::Draw1, 1, 15}, 1);
}
TEST(PlayToEnd, KlondikeDrawThree) {
    PlaySeedToTheEnd({"klondike.json", DrawMode::Draw3, 1, 15}, 4);
}

TEST(PlayToEnd, SpiderOneSuitByItsHints) {
    RulesTestGame game(Testing::LoadRules("spider_1suit.json"), DealGenerator::DealCards(2, 2, 1), DrawMode::None);
    CoreGameController controller(game, nullptr, 10.0f);
    Scripts::Klondike::Hint::SpiderHintProvider hints(game);
    ASSERT_TRUE(Testing::PlayByHints(game, controller, hints));
    // Two decks of 52 cards make 104, which is eight complete runs of 13.
    EXPECT_EQ(game.CardsOnFoundations(), 104);
    EXPECT_EQ(game.FirstWaste()->CardsCount(), 0);
    for (const ICardsColumn* f : game.Foundations())
        EXPECT_EQ(f->CardsCount(), 13) << "complete runs moved home on their own";
}

TEST(PlayToEnd, FreeCellByTapsAlone) {
    // Each tableau holds one suit in order with its lowest card on top, so tapping
    // the top cards sends everything home.
    std::vector<CardDataModel> cards;
    const CardSuit suits[] = {CardSuit::Spades, CardSuit::Hearts, CardSuit::Clubs, CardSuit::Diamonds};
    const auto& ranks = HarrowdeckConst::Ranks;
    for (CardSuit s : suits) {
        // The index is a signed int because the loop ends when r reaches -1; an unsigned one would
        // never drop below zero. This deals 4 x 7 = 28 cards, indexes 6 down to 0 for each suit.
        for (int r = 6; r >= 0; --r) cards.push_back({s, ranks[static_cast<std::size_t>(r)]});
    }
    for (CardSuit s : suits) {
        // The remaining 4 x 6 = 24 cards bring the deal to 52. Index 7 ends up on top here and can
        // only go home after index 6 of its suit.
        for (int r = 12; r >= 7; --r) cards.push_back({s, ranks[static_cast<std::size_t>(r)]});
    }
    RulesTestGame game(Testing::LoadRules("freecell.json"), cards);
    CoreGameController controller(game, nullptr, 10.0f);
    // Each pass tries every tableau once. Passes 1 to 6 can send only the low halves home; in pass
    // 7 index 6 leaves first and frees index 7 of the same suit. A pass without a move ends the
    // loop early.
    for (int guard = 0; guard < 200 && !game.IsWon(); ++guard) {
        bool moved = false;
        for (ICardsColumn* tableau : game.Tableaux()) {
            auto move = tableau->GetMove(tableau->TopCard());
            if (!move) continue;
            ICardsColumn* target = controller.FindTarget(*move);
            // A target other than a foundation is passed over, so a card waits for a later pass
            // instead of being shuffled around the table.
            if (target == nullptr || target->ColumnType() != ColumnType::Foundation) continue;
            move->Target = target;
            controller.ApplyMove(*move);
            moved = true;
        }
        if (!moved) break;
    }
    EXPECT_TRUE(game.IsWon());
    // One move per card: no card took a detour on its way to a foundation.
    EXPECT_EQ(game.Stats.MovesCount, 52);
}

}  // namespace
}  // namespace Harrowdeck::Core
