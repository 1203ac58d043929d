#include "game/rules/hints/spider_plan_search.h"

#include <gtest/gtest.h>

#include "game/rules/deals/deal_generator.h"
#include "game/rules/hints/spider_hint_provider.h"
#include "game/rules/test_support/hint_player.h"
#include "game/rules/test_support/rules_test_game.h"
#include "game/rules/test_support/spider_layout.h"

namespace Harrowdeck::Scripts::Klondike::Hint {
namespace {

using namespace Harrowdeck::Core;
using Testing::RulesTestGame;

GameFieldModel FieldOf(GameBase& game) {
    GameFieldModel field;
    field.AddColumns(game, game.ColumnProvider->GetColumns());
    return field;
}

const IColumnRuleProvider& TableauRules(GameBase& game) {
    return *game.RulesProvider->GetColumnRules(ColumnType::Tableau);
}

// The most moves a search may try: the bound, and one more per level it was called from.
constexpr std::size_t MostNodes = SpiderPlanSearch::DefaultNodeLimit + SpiderPlanSearch::DefaultDepthLimit;

TEST(SpiderPlanSearch, AKnownPlanIsFoundWithinTheBoundAndNotBelowWhatItNeeds) {
    RulesTestGame game(Testing::LoadRules("spider_1suit.json"), {}, DrawMode::None);
    Testing::LayOut(game, Testing::PlannedRunSpiderPosition());
    const GameFieldModel field = FieldOf(game);

    SpiderPlanSearch search(TableauRules(game));
    const auto plan = search.Find(field);
    ASSERT_EQ(plan.size(), 5u) << "the table needs five run moves";
    EXPECT_LE(search.Nodes(), SpiderPlanSearch::DefaultNodeLimit);

    // Played on a copy, the plan's last move uncovers a card or completes a run.
    GameFieldModel played = GameFieldModel::Clone(field);
    for (const RunMove& move : plan) {
        auto& from = played.Tableaux[static_cast<std::size_t>(move.SourceIndex)]->Cards;
        auto& to = played.Tableaux[static_cast<std::size_t>(move.TargetIndex)]->Cards;
        ASSERT_GE(from.size(), static_cast<std::size_t>(move.Take));
        to.insert(to.end(), from.end() - move.Take, from.end());
        from.resize(from.size() - static_cast<std::size_t>(move.Take));
    }
    const auto& lastSource = played.Tableaux[static_cast<std::size_t>(plan.back().SourceIndex)]->Cards;
    std::vector<CardModel*> run;
    played.Tableaux[static_cast<std::size_t>(plan.back().TargetIndex)]->GetStack(TableauRules(game), run);
    EXPECT_TRUE((!lastSource.empty() && !lastSource.back()->IsOpened) || run.size() >= 13);

    // With fewer moves allowed than the plan takes to find, the search gives up.
    SpiderPlanSearch starved(TableauRules(game), search.Nodes() / 4);
    EXPECT_TRUE(starved.Find(field).empty());
    EXPECT_LE(starved.Nodes(), search.Nodes() / 4 + SpiderPlanSearch::DefaultDepthLimit);
}

TEST(SpiderPlanSearch, TablesWhereFollowingTheHintsEndsAreGivenUpWithinTheBound) {
    // Four-suit deals played by the hint until it has nothing more: on most of those
    // tables no short plan exists, and the search stops at its bound.
    int stoppedByTheBound = 0;
    for (int deal = 1; deal <= 6; ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        RulesTestGame game(Testing::LoadRules("spider_4suits.json"),
                           GameDataProvider::DealGenerator::DealCards(static_cast<std::uint64_t>(deal), 2, 15),
                           DrawMode::None);
        CoreGameController controller(game, nullptr, 10.0f);
        SpiderHintProvider hints(game);
        if (Testing::PlayByHints(game, controller, hints, 600)) continue;
        SpiderPlanSearch search(TableauRules(game));
        const auto plan = search.Find(FieldOf(game));
        EXPECT_LE(search.Nodes(), MostNodes);
        if (plan.empty() && search.Nodes() > SpiderPlanSearch::DefaultNodeLimit) ++stoppedByTheBound;
    }
    EXPECT_GT(stoppedByTheBound, 0) << "no table reached the bound: the case does not test it";
}

}  // namespace
}  // namespace Harrowdeck::Scripts::Klondike::Hint
