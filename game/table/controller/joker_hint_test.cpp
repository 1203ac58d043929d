// The hint for a free card onto a joker, on the real controller: the tutor
// pointer shows over the tableau with the joker a tenth of a second after the
// press and goes again after its time; a second press starts over.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

using Core::CardRank;
using Core::CardSuit;

// The pointers asked for, by handle: the pile each points at, while it lives.
struct RecordedPointers final : Session::ITutorEffectView {
    int CreateTutorEffect(Core::ColumnType /*type*/, std::int32_t columnId, bool /*isFirst*/) override {
        live[next] = columnId;
        return next++;
    }
    int CreateTutorEffectOnCard(std::int32_t /*cardIndex*/) override { return 0; }
    int CreateTutorEffectForEmptyColumn(Core::ColumnType /*type*/, std::int32_t /*columnId*/) override { return 0; }
    void DestroyTutorEffect(int handle) override { live.erase(handle); }
    [[nodiscard]] std::vector<int> Piles() const {
        std::vector<int> piles;
        for (const auto& [handle, pile] : live) piles.push_back(pile);
        return piles;
    }
    std::map<int, int> live;
    int next = 1;
};

class JokerHint : public Testing::PlayedTable {
protected:
    RecordedPointers pointers;
};

TEST_F(JokerHint, ThePointerShowsOverTheJokersTableauAfterATenthForItsTime) {
    Core::ICardsColumn& tableau = *game->Tableaux()[2];
    game->Put(tableau.Id(), CardSuit::None, CardRank::Joker);
    Play();
    controller->SetTutorEffects(&pointers);

    controller->ShowJokerEffectHint();
    EXPECT_EQ(controller->JokerHintColumn(), &tableau);
    pump.StepFor(0.05, 0.01);
    EXPECT_TRUE(pointers.live.empty()) << "not before its delay";
    pump.StepFor(0.1, 0.01);
    EXPECT_EQ(pointers.Piles(), std::vector<int>{tableau.Id()});

    // A second press takes the shown pointer away and starts over.
    controller->ShowJokerEffectHint();
    EXPECT_TRUE(pointers.live.empty());
    pump.StepFor(0.15, 0.01);
    EXPECT_EQ(pointers.Piles(), std::vector<int>{tableau.Id()});
    pump.StepFor(GameController::JokerPointerSeconds + 0.1, 0.02);
    EXPECT_TRUE(pointers.live.empty()) << "gone after its time";
}

TEST_F(JokerHint, WithoutAJokerOnTopOnlyThePileTheHintsNamedGetsThePointer) {
    Play();
    controller->SetTutorEffects(&pointers);
    controller->ShowJokerEffectHint();
    pump.StepFor(0.3, 0.02);
    EXPECT_TRUE(pointers.live.empty()) << "no joker and no hint: nothing";

    Core::ICardsColumn& named = *game->Tableaux()[4];
    controller->JokerHint(&named);
    controller->ShowJokerEffectHint();
    pump.StepFor(0.3, 0.02);
    EXPECT_EQ(pointers.Piles(), std::vector<int>{named.Id()});

    // The table going away takes its pointer with it.
    controller->Dispose();
    EXPECT_TRUE(pointers.live.empty());
}

}  // namespace
}  // namespace Harrowdeck::GameView
