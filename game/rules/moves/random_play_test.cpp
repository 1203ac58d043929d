// Seeded random play over many deals: after every action the table must stay
// consistent, undoing everything restores the start, a reload mid-game gives
// the same table, and a hint request changes nothing and every move it proposes
// can be played (a plan step by step).

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "game/rules/deals/deal_generator.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/hints/spider_hint_provider.h"
#include "game/rules/model/rules_random.h"
#include "game/rules/test_support/rules_test_game.h"
#include "game/rules/test_support/table_invariants.h"

namespace Harrowdeck::Core {
namespace {

using GameDataProvider::DealGenerator;
using Scripts::Klondike::Hint::HintProvider;
using Scripts::Klondike::Hint::HintType;
using Scripts::Klondike::Hint::IHintProvider;
using Scripts::Klondike::Hint::SpiderHintProvider;
using Testing::CheckInvariants;
using Testing::RulesTestGame;

bool IsLegal(CoreGameController& controller, const Move& hinted) {
    if (hinted.FirstCard() == nullptr || hinted.Source() == nullptr || hinted.Target == nullptr) return false;
    if (!controller.CanTakeCard(hinted.FirstCard())) return false;
    auto actual = hinted.Source()->GetMove(hinted.FirstCard());
    if (!actual || actual->Cards() != hinted.Cards()) return false;
    return controller.CanMove(&*actual, hinted.Target);
}

// Every item of a hint must be playable: the items of a plan one after the other
// (each from the position the earlier ones leave), the others each from the given
// position. The plan is taken back afterwards.
void CheckHint(RulesTestGame& game, CoreGameController& controller, const Scripts::Klondike::Hint::HintModel& hint) {
    if (hint.HintType != HintType::GeneralMoves && hint.HintType != HintType::EmptyColumn) return;
    if (!hint.IsMultiStageHint) {
        for (const auto& item : hint.Hints) ASSERT_TRUE(IsLegal(controller, item.Move)) << item.Move.ToString();
        return;
    }
    const std::string before = game.Layout();
    const std::size_t history = game.Moves.size();
    for (std::size_t i = 0; i < hint.Hints.size(); ++i) {
        const Move& item = hint.Hints[i].Move;
        ASSERT_TRUE(IsLegal(controller, item))
            << "step " << i + 1 << " of " << hint.Hints.size() << ": " << item.ToString();
        auto move = item.Source()->GetMove(item.FirstCard());
        move->Target = item.Target;
        Testing::ApplyWithAutoMove(controller, *move);
    }
    while (game.Moves.size() > history && Testing::UndoLast(controller)) {
    }
    ASSERT_EQ(game.Layout(), before) << "undoing a played plan did not restore the table";
}

// Asks a hint, checks it and plays it: a plan whole, else one of its moves at
// random, or a stock tap when the hint says so. False when it had nothing to play.
bool PlayHint(RulesTestGame& game, CoreGameController& controller, IHintProvider& hints, RulesRandom& random) {
    const auto hint = hints.GetHint();
    CheckHint(game, controller, hint);
    if (::testing::Test::HasFatalFailure()) return true;
    if (hint.HintType == HintType::OpenCard || hint.HintType == HintType::TurnWaste) {
        Waste* waste = game.FirstWaste();
        auto tap = waste != nullptr ? waste->GetMove(nullptr) : std::nullopt;
        if (!tap) return false;
        Testing::ApplyWithAutoMove(controller, *tap);
        return true;
    }
    if ((hint.HintType != HintType::GeneralMoves && hint.HintType != HintType::EmptyColumn) || hint.Hints.empty()) {
        return false;
    }
    std::vector<const Move*> steps;
    if (hint.IsMultiStageHint) {
        for (const auto& item : hint.Hints) steps.push_back(&item.Move);
    } else {
        steps.push_back(
            &hint.Hints[static_cast<std::size_t>(random.Range(0, static_cast<int>(hint.Hints.size())))].Move);
    }
    for (const Move* item : steps) {
        auto move = item->Source()->GetMove(item->FirstCard());
        move->Target = item->Target;
        Testing::ApplyWithAutoMove(controller, *move);
    }
    return true;
}

std::unique_ptr<IHintProvider> HintsFor(const std::string& rules, GameBase& game) {
    if (rules.rfind("spider", 0) == 0) return std::make_unique<SpiderHintProvider>(game);
    return HintProvider::Create(game);
}

struct Variant {
    const char* rules;
    DrawMode draw;
    int decks;
    int suits;
    int deals;
    int steps = 40;
};

void PlayRandomly(const Variant& v, std::uint64_t firstSeed) {
    const auto rules = Testing::LoadRules(v.rules);
    for (int d = 0; d < v.deals; ++d) {
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(d);
        SCOPED_TRACE(std::string(v.rules) + " seed " + std::to_string(seed));
        RulesTestGame game(rules, DealGenerator::DealCards(seed, v.decks, v.suits), v.draw);
        CoreGameController controller(game, nullptr, 10.0f);
        auto hints = HintsFor(v.rules, game);
        RulesRandom random(seed * 7919);
        const std::string start = game.Layout();
        for (int step = 0; step < v.steps; ++step) {
            const int roll = random.Range(0, 10);
            if (roll == 0 && !game.Moves.empty()) {
                hints->OnBeforeUndoMove();
                Testing::UndoLast(controller);
            } else if (roll == 1) {
                // A tap: the first takeable card of a random pile goes where FindTarget sends it.
                auto piles = game.ColumnProvider->GetColumns();
                ICardsColumn* pile = piles[static_cast<std::size_t>(random.Range(0, static_cast<int>(piles.size())))];
                Card* card = pile->TopCard();
                if (card != nullptr && controller.CanTakeCard(card)) {
                    if (auto move = pile->GetMove(card)) {
                        if (ICardsColumn* target = controller.FindTarget(*move)) {
                            move->Target = target;
                            Testing::ApplyWithAutoMove(controller, *move);
                        }
                    }
                }
            } else if (roll <= 5 && PlayHint(game, controller, *hints, random)) {
                // Following the hints reaches the positions of a long game, where plans
                // need the foundation cards.
            } else {
                auto moves = Testing::LegalMoves(game, controller);
                if (moves.empty()) break;
                Testing::ApplyWithAutoMove(
                    controller, moves[static_cast<std::size_t>(random.Range(0, static_cast<int>(moves.size())))]);
            }
            if (::testing::Test::HasFatalFailure()) return;
            const std::string broken = CheckInvariants(game);
            ASSERT_TRUE(broken.empty()) << broken << " after step " << step;
            if (step % 2 == 0) {
                const std::string before = game.Layout();
                const auto hint = hints->GetHint();
                ASSERT_EQ(game.Layout(), before) << "a hint changed the live game";
                SCOPED_TRACE("hint after step " + std::to_string(step));
                CheckHint(game, controller, hint);
                if (::testing::Test::HasFatalFailure()) return;
            }
            if (step == 20) {
                auto reloaded = game.Reload();
                ASSERT_EQ(reloaded->Layout(), game.Layout()) << "save and reload changed the table";
            }
        }
        while (Testing::UndoLast(controller)) {
        }
        ASSERT_EQ(game.Layout(), start) << "undoing everything did not restore the start";
        EXPECT_EQ(game.Stats.WastePassesCount, 0);
    }
}

// Deals 100431 (draw one) and 100287 (draw three) reach back-move plans whose parts
// need the same foundation card.
TEST(RandomPlay, KlondikeDrawOne) {
    PlayRandomly({"klondike.json", DrawMode::Draw1, 1, 15, 150, 200}, 100300);
}
TEST(RandomPlay, KlondikeDrawThree) {
    PlayRandomly({"klondike.json", DrawMode::Draw3, 1, 15, 150, 200}, 100150);
}
TEST(RandomPlay, SpiderTwoSuits) {
    PlayRandomly({"spider_2suits.json", DrawMode::None, 2, 5, 200}, 9000);
}
TEST(RandomPlay, SpiderFourSuits) {
    PlayRandomly({"spider_4suits.json", DrawMode::None, 2, 15, 200, 80}, 15000);
}
TEST(RandomPlay, FreeCell) {
    PlayRandomly({"freecell.json", DrawMode::None, 1, 15, 300, 60}, 12000);
}

}  // namespace
}  // namespace Harrowdeck::Core
