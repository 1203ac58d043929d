// The Spider tutorial deal in its tutorial layout, played through its script by
// the Spider tutorial rules controller: each step lets only its own move be
// made, a full run completed on an unlocked pile goes home, and after the
// script the rest of the deal plays to a win.

#include <gtest/gtest.h>

#include "game/rules/deals/level_data_provider.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/rules/test_support/rules_test_game.h"
#include "game/session/tutorial/spider_tutorial_controller.h"
#include "game/session/tutorial/tutorial_cards_provider.h"

namespace Harrowdeck::Session {
namespace {

using Core::CardRank;

// A Spider tutorial game: the tutorial deal laid out as the tutorial lays it.
class SpiderTutorialGame final : public Core::GameBase {
public:
    explicit SpiderTutorialGame(const Core::GameRules& rules) {
        GameMode = Core::GameMode::Tutorial;
        CreateRules(rules);
        CreateProviders(std::make_unique<Core::UnlimitedPassesLimitProvider>());
        Core::GameDataProvider::SpiderTutorialLevelDataProvider deal;
        const Core::Cards::CardFactory factory;
        SpiderTutorialCardsProvider layout(deal.GetCards(), factory);
        layout.InitCards(*this);
        Complete = layout.Complete();
        ChangeState(Core::GameState::InProgress);
    }
    bool Complete = false;
};

class SpiderTutorialPlayTest : public ::testing::Test {
protected:
    SpiderTutorialGame game{Core::Testing::LoadRules("spider_1suit.json")};
    SpiderTutorialController tutorial{SpiderTutorialScript(), nullptr};
    Core::SpiderTutorialCoreGameController controller{game, nullptr, 10.0f, tutorial};

    // The move of the top `count` cards of pile `source` onto pile `target`.
    std::optional<Core::Move> MoveOf(std::int32_t source, std::int32_t target, int count) {
        Core::ICardsColumn* from = game.ColumnProvider->GetColumn(source);
        if (from == nullptr || from->CardsCount() < count) return std::nullopt;
        auto move = from->GetMove(from->Cards()[static_cast<std::size_t>(from->CardsCount() - count)]);
        if (!move) return std::nullopt;
        move->Target = game.ColumnProvider->GetColumn(target);
        return move;
    }
};

TEST_F(SpiderTutorialPlayTest, EveryScriptedStepIsTheOnlyMoveAllowedAndTheDealIsWonAfterIt) {
    ASSERT_TRUE(game.Complete) << "the layout needs ten tableaux and the whole deal";
    const auto script = SpiderTutorialScript();
    ASSERT_EQ(script.size(), static_cast<std::size_t>(SpiderTutorialController::StepsCount));
    int texts = 0;
    const auto onText = tutorial.StepTutorialKing.Subscribe([&] { ++texts; });
    tutorial.StartTutorial();
    for (std::size_t i = 0; i < script.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "step " << i);
        const SpiderTutorialStep& step = script[i];
        ASSERT_EQ(tutorial.StepNumber(), static_cast<int>(i) + 1);
        // Every other legal move is refused, and trying one leaves the step as it is.
        for (auto move : Core::Testing::LegalMoves(game, controller)) {
            if (!controller.CanMove(&move, move.Target != nullptr ? move.Target : move.Source())) continue;
            const bool scripted = move.Source()->Id() == step.SourceId && move.Target != nullptr &&
                                  move.Target->Id() == step.TargetId && move.Count() == step.CardsCount;
            EXPECT_TRUE(scripted) << "legal while locked: " << move.Source()->Id() << ">"
                                  << (move.Target ? move.Target->Id() : -1);
        }
        const auto wrong = MoveOf(step.SourceId, step.TargetId == 9 ? 13 : 9, 1);
        if (wrong) {
            EXPECT_FALSE(controller.CanMove(&*wrong, wrong->Target));
            auto refused = *wrong;
            controller.ApplyMove(refused);
            EXPECT_EQ(tutorial.StepNumber(), static_cast<int>(i) + 1);
        }
        auto move = MoveOf(step.SourceId, step.TargetId, step.CardsCount);
        ASSERT_TRUE(move.has_value());
        ASSERT_TRUE(controller.CanTakeCard(move->Cards().front()));
        ASSERT_TRUE(controller.CanMove(&*move, move->Target)) << "the scripted move must be legal";
        const int before = move->Target->CardsCount();
        Core::Testing::ApplyWithAutoMove(controller, *move);
        EXPECT_EQ(move->Target->CardsCount(), before + step.CardsCount);
    }
    EXPECT_TRUE(tutorial.Finished());
    EXPECT_EQ(texts, 2);
    // The script built king to 9 on the second tableau and 7 to 4 on the sixth.
    EXPECT_EQ(game.Tableaux()[1]->CardsCount(), 5);
    EXPECT_EQ(game.Tableaux()[1]->TopCard()->Rank(), CardRank::R9);
    EXPECT_EQ(game.Tableaux()[5]->TopCard()->Rank(), CardRank::R4);

    // Free play from here wins the deal: both remaining runs go home on their own.
    Core::Testing::SearchPlayer player(game, controller, 20000);
    ASSERT_TRUE(player.Play());
    int home = 0;
    for (const Core::ICardsColumn* f : game.Foundations()) home += f->CardsCount();
    EXPECT_EQ(home, 104);
}

TEST_F(SpiderTutorialPlayTest, ARunCompletedOnALockedPileStaysUntilThePileIsFree) {
    // The tutorial's auto move asks about the pile the last move landed on.
    struct LockedTargetTutorial final : Core::ITutorialController {
        int StepNumber() const override { return 0; }
        bool SourceColumnLocked(const Core::ICardsColumn& c) const override { return c.Id() == Locked; }
        bool TargetColumnLocked(const Core::ICardsColumn&) const override { return false; }
        void StepTutorial() override {}
        std::int32_t Locked = 8;
    } locks;
    Core::Testing::RulesTestGame table(Core::Testing::LoadRules("spider_1suit.json"), {});
    for (int r = 13; r >= 2; --r) table.Put(8, Core::CardSuit::Spades, static_cast<CardRank>(1 << (r - 1)));
    table.Put(9, Core::CardSuit::Spades, CardRank::A);
    Core::SpiderTutorialCoreGameController spider(table, nullptr, 10.0f, locks);
    Core::ICardsColumn* from = table.Pile(9);
    auto move = from->GetMove(from->TopCard());
    ASSERT_TRUE(move.has_value());
    move->Target = table.Pile(8);
    spider.ApplyMove(*move);
    ASSERT_EQ(table.Pile(8)->CardsCount(), 13);
    EXPECT_FALSE(spider.GetAutoMove(*move).has_value()) << "the run's pile is locked";
    locks.Locked = 9;  // only the emptied source is locked now
    EXPECT_TRUE(spider.GetAutoMove(*move).has_value());
}

}  // namespace
}  // namespace Harrowdeck::Session
