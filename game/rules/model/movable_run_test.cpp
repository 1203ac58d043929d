// How long a run a FreeCell move may carry, and that drops, taps and hints
// agree on it; which games let a card leave its foundation again.

#include "game/rules/model/movable_run.h"

#include <gtest/gtest.h>

#include "game/rules/hints/hint_provider.h"
#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Core {
namespace {

using Scripts::Klondike::Hint::HintProvider;
using Testing::RulesTestGame;
constexpr CardSuit S = CardSuit::Spades, H = CardSuit::Hearts, C = CardSuit::Clubs, D = CardSuit::Diamonds;

// FreeCell piles: foundations 0-3, tableaux 4-11, free cells 12-15.
constexpr int Source = 4, Target = 5, FirstOther = 6, FirstFreeCell = 12;

// A FreeCell table with a run of `length` cards (rank `length` down to the ace,
// spades and hearts in turn) on tableau 4, tableau 5 empty or holding the red
// card the run fits on, `emptyFreeCells` empty free cells and `emptyOthers` more
// empty tableaux; every other pile holds one king of clubs. With `overACard` the run
// lies on a face-down card (so the run is not the whole pile).
class RunTable {
public:
    RunTable(int emptyFreeCells, int emptyOthers, bool targetEmpty, int length, bool overACard = false)
        : game(Testing::LoadRules("freecell.json"), {}), controller(game, nullptr, 10.0f) {
        if (overACard) game.Put(Source, D, CardRank::R9, false);
        for (int i = 0; i < 4 - emptyFreeCells; ++i) game.Put(FirstFreeCell + i, D, CardRank::R2);
        for (int i = 0; i < 6 - emptyOthers; ++i) game.Put(FirstOther + i, C, CardRank::K);
        if (!targetEmpty) game.Put(Target, H, HarrowdeckConst::Ranks[static_cast<std::size_t>(length)]);
        for (int r = length - 1; r >= 0; --r) {
            Card* card = game.Put(Source, (length - 1 - r) % 2 == 0 ? S : H,
                                  HarrowdeckConst::Ranks[static_cast<std::size_t>(r)]);
            if (bottom == nullptr) bottom = card;
        }
    }
    Move Run() { return *game.Pile(Source)->GetMove(bottom); }
    bool Drops() {
        Move run = Run();
        return controller.CanMove(&run, game.Pile(Target));
    }
    // Whether some hint moves the whole run onto tableau 5.
    bool Hinted() {
        auto hints = HintProvider::Create(game);
        const auto hint = hints->GetHint();
        for (const auto& item : hint.Hints) {
            const Move& m = item.Move;
            if (m.Source() == game.Pile(Source) && m.Target == game.Pile(Target) && m.FirstCard() == bottom)
                return true;
        }
        return false;
    }

    RulesTestGame game;
    CoreGameController controller;
    Card* bottom = nullptr;
};

TEST(MovableRun, FreeCellRunLengthByFreeCellsAndEmptyColumns) {
    // Longest run per empty free cells (rows 0-4) and empty tableaux besides the
    // target (columns 0-3), onto a card; into an empty tableau the same table holds
    // with the target itself not counted.
    const int expected[5][4] = {
        {1, 2, 4, 8}, {2, 4, 8, 13}, {3, 6, 12, 13}, {4, 8, 13, 13}, {5, 10, 13, 13},
    };
    for (int freeCells = 0; freeCells <= 4; ++freeCells) {
        for (int others = 0; others <= 3; ++others) {
            for (bool targetEmpty : {false, true}) {
                const int limit = expected[freeCells][others];
                SCOPED_TRACE("free cells " + std::to_string(freeCells) + ", other empty tableaux " +
                             std::to_string(others) + (targetEmpty ? ", into an empty tableau" : ", onto a card"));
                EXPECT_EQ(MovableRun::Limit(Testing::LoadRules("freecell.json").StackMovement, freeCells,
                                            others + (targetEmpty ? 1 : 0), targetEmpty),
                          limit);
                // A run onto a card is at most a queen down (12 cards).
                const int longest = targetEmpty ? 13 : 12;
                RunTable fits(freeCells, others, targetEmpty, std::min(limit, longest));
                EXPECT_TRUE(fits.Drops()) << "a run of " << std::min(limit, longest);
                if (limit < longest) {
                    RunTable tooLong(freeCells, others, targetEmpty, limit + 1);
                    EXPECT_FALSE(tooLong.Drops()) << "a run of " << limit + 1;
                    if (!targetEmpty) {
                        EXPECT_TRUE(fits.Hinted());
                        EXPECT_FALSE(tooLong.Hinted());
                    }
                }
            }
        }
    }
}

TEST(MovableRun, TapsFindNoTargetForARunTooLong) {
    // Four free cells full, no empty tableau: one card at a time.
    RunTable full(0, 0, false, 5);
    EXPECT_EQ(full.controller.FindTarget(full.Run()), nullptr);
    // Two free cells and one empty tableau: 6 onto a card, 3 into the empty tableau.
    RunTable seven(2, 1, false, 7);
    EXPECT_EQ(seven.controller.FindTarget(seven.Run()), nullptr);
    RunTable six(2, 1, false, 6);
    EXPECT_EQ(six.controller.FindTarget(six.Run()), six.game.Pile(Target));
    // (A run that is its whole pile would change nothing in an empty tableau: it lies on a card.)
    RunTable four(2, 0, true, 4, true);
    EXPECT_EQ(four.controller.FindTarget(four.Run()), nullptr);
    RunTable three(2, 0, true, 3, true);
    EXPECT_EQ(three.controller.FindTarget(three.Run()), three.game.Pile(Target));
}

TEST(MovableRun, KlondikeAndSpiderRunsAreBoundOnlyByTheirMaximum) {
    for (const char* rules : {"klondike.json", "spider_4suits.json"}) {
        SCOPED_TRACE(rules);
        const auto movement = Testing::LoadRules(rules).StackMovement;
        EXPECT_EQ(MovableRun::Limit(movement, 0, 0, false), 13);
        EXPECT_EQ(MovableRun::Limit(movement, 0, 1, true), 13);
    }
    // A rule set without a maximum limits nothing.
    EXPECT_GT(MovableRun::Limit(StackMovement{}, 0, 0, false), 1000);
}

TEST(FoundationRules, FreeCellAndSpiderKeepFoundationCardsKlondikeGivesThemBack) {
    struct Case {
        const char* rules;
        int foundation;
        int tableau;
        bool takeable;
    };
    const Case cases[] = {
        {"klondike.json", 0, 4, true},
        {"freecell.json", 0, 4, false},
        {"spider_4suits.json", 0, 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rules);
        RulesTestGame game(Testing::LoadRules(c.rules), {});
        CoreGameController controller(game, nullptr, 10.0f);
        game.Put(c.foundation, S, CardRank::A);
        Card* two = game.Put(c.foundation, S, CardRank::R2);
        game.Put(c.tableau, H, CardRank::R3);
        EXPECT_EQ(controller.CanTakeCard(two), c.takeable);
        const auto moves = Testing::LegalMoves(game, controller);
        const bool fromFoundation = std::any_of(moves.begin(), moves.end(),
                                                [&](const Move& m) { return m.Source() == game.Pile(c.foundation); });
        EXPECT_EQ(fromFoundation, c.takeable);
        auto hints = HintProvider::Create(game);
        if (!c.takeable) {
            for (const auto& item : hints->GetHint().Hints) {
                EXPECT_NE(item.Move.Source(), game.Pile(c.foundation)) << item.Move.ToString();
            }
        }
    }
    // The field is read from the rule data and written back.
    auto setup = HarrowdeckGameSetupData::Load(Testing::SourcePath("data/rules/freecell.json"));
    ASSERT_TRUE(setup.Ok());
    EXPECT_FALSE(setup.Value().GameRules.Foundations.front().CanTakeCards);
    auto again = HarrowdeckGameSetupData::Parse(setup.Value().ToJson());
    ASSERT_TRUE(again.Ok());
    EXPECT_FALSE(again.Value().GameRules.Foundations.front().CanTakeCards);
    EXPECT_TRUE(HarrowdeckGameSetupData::Parse(R"({"GameRules":{"Foundations":[{}]}})")
                    .Value()
                    .GameRules.Foundations.front()
                    .CanTakeCards)
        << "a rule file without the field keeps cards takeable";
}

}  // namespace
}  // namespace Harrowdeck::Core
