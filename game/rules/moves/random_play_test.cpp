// Seeded random play over many deals: after every action the table must stay
// consistent, undoing everything restores the start, a reload mid-game gives
// the same table, and a hint request changes nothing and proposes legal moves.

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "game/rules/deals/deal_generator.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/model/rules_random.h"
#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Core {
namespace {

using GameDataProvider::DealGenerator;
using Scripts::Klondike::Hint::HintProvider;
using Scripts::Klondike::Hint::HintType;
using Testing::RulesTestGame;

// Returns the first broken rule of the table, or an empty text.
std::string CheckInvariants(const RulesTestGame& game) {
    std::set<const Card*> seen;
    int total = 0;
    const auto* foundationRules = game.RulesProvider->GetColumnRules(ColumnType::Foundation);
    for (const ICardsColumn* pile : game.ColumnProvider->GetColumns()) {
        const auto& cards = pile->Cards();
        bool faceUpSeen = false;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const Card* card = cards[i];
            ++total;
            if (!seen.insert(card).second) return "card twice: " + card->ToString();
            if (card->ParentId() != pile->Id()) return "parent id of " + card->ToString();
            if (card->Place() != static_cast<int>(i)) return "place of " + card->ToString();
            if (pile->ColumnType() == ColumnType::Tableau) {
                if (card->IsOpened()) faceUpSeen = true;
                else if (faceUpSeen) return "face-down card above a face-up one on pile " + std::to_string(pile->Id());
            }
            if (pile->ColumnType() == ColumnType::Foundation) {
                if (i == 0 && card->Rank() != CardRank::A) return "foundation not starting with an ace";
                if (i > 0 && !foundationRules->AreCardsStackable(cards[i - 1], card)) return "foundation out of order";
            }
        }
        if (const auto* waste = dynamic_cast<const Waste*>(pile)) {
            int opened = 0;
            for (const Card* card : cards) opened += card->IsOpened() ? 1 : 0;
            if (opened != waste->OpenedCount()) return "waste turn list out of step";
            for (std::size_t j = 0; j < waste->OpenedCards().size(); ++j) {
                const Card* c = waste->OpenedCards()[j];
                if (!c->IsOpened() || c->ParentId() != pile->Id()) return "waste turn list holds a card that is not turned";
                if (c->Place() != waste->CardsCount() - 1 - static_cast<int>(j)) return "waste turn order";
            }
        }
    }
    if (total != game.CardProvider->CardsCount()) return "cards lost or added";
    return {};
}

bool IsLegal(CoreGameController& controller, const Move& hinted) {
    if (hinted.FirstCard() == nullptr || hinted.Source() == nullptr || hinted.Target == nullptr) return false;
    if (!controller.CanTakeCard(hinted.FirstCard())) return false;
    auto actual = hinted.Source()->GetMove(hinted.FirstCard());
    if (!actual || actual->Cards() != hinted.Cards()) return false;
    return controller.CanMove(&*actual, hinted.Target);
}

struct Variant {
    const char* rules;
    DrawMode draw;
    int decks;
    int suits;
    int deals;
};

void PlayRandomly(const Variant& v, std::uint64_t firstSeed) {
    const auto rules = Testing::LoadRules(v.rules);
    const bool klondike = std::string(v.rules) == "klondike.json";
    for (int d = 0; d < v.deals; ++d) {
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(d);
        SCOPED_TRACE(std::string(v.rules) + " seed " + std::to_string(seed));
        RulesTestGame game(rules, DealGenerator::DealCards(seed, v.decks, v.suits), v.draw);
        CoreGameController controller(game, nullptr, 10.0f);
        auto hints = klondike ? HintProvider::Create(game) : nullptr;
        RulesRandom random(seed * 7919);
        const std::string start = game.Layout();
        for (int step = 0; step < 40; ++step) {
            const int roll = random.Range(0, 10);
            if (roll == 0 && !game.Moves.empty()) {
                if (hints) hints->OnBeforeUndoMove();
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
            } else {
                auto moves = Testing::LegalMoves(game, controller);
                if (moves.empty()) break;
                Testing::ApplyWithAutoMove(controller, moves[static_cast<std::size_t>(random.Range(0, static_cast<int>(moves.size())))]);
            }
            const std::string broken = CheckInvariants(game);
            ASSERT_TRUE(broken.empty()) << broken << " after step " << step;
            if (hints && step % 4 == 0) {
                const std::string before = game.Layout();
                const auto hint = hints->GetHint();
                ASSERT_EQ(game.Layout(), before) << "a hint changed the live game";
                if (hint.HintType == HintType::GeneralMoves && !hint.Hints.empty()) {
                    const std::size_t checked = hint.IsMultiStageHint ? 1 : hint.Hints.size();
                    for (std::size_t i = 0; i < checked; ++i) {
                        ASSERT_TRUE(IsLegal(controller, hint.Hints[i].Move)) << hint.Hints[i].Move.ToString();
                    }
                }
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

TEST(RandomPlay, KlondikeDrawOne) { PlayRandomly({"klondike.json", DrawMode::Draw1, 1, 15, 900}, 1000); }
TEST(RandomPlay, KlondikeDrawThree) { PlayRandomly({"klondike.json", DrawMode::Draw3, 1, 15, 900}, 5000); }
TEST(RandomPlay, SpiderTwoSuits) { PlayRandomly({"spider_2suits.json", DrawMode::None, 2, 5, 200}, 9000); }
TEST(RandomPlay, FreeCell) { PlayRandomly({"freecell.json", DrawMode::None, 1, 15, 300}, 12000); }

}  // namespace
}  // namespace Harrowdeck::Core
