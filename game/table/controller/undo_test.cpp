// The undo button on the real controller: one press takes back the last move
// and, when that was an automatic one, every automatic move before it down to
// the player's own move; the press is counted, sounded and stored once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

using Core::CardRank;
using Core::CardSuit;
using Core::MoveType;

struct UndoCase {
    const char* name;
    std::vector<MoveType> moves;  // of the ace, two and three of spades to a foundation, in that order
    int undone;
};

class Undo : public Testing::PlayedTable, public testing::WithParamInterface<UndoCase> {
protected:
    struct CountedSounds final : ITableSounds {
        void PlaySound(SoundType sound, float /*delay*/) override { played.push_back(sound); }
        [[nodiscard]] int Count(SoundType sound) const {
            int n = 0;
            for (SoundType s : played) n += s == sound ? 1 : 0;
            return n;
        }
        std::vector<SoundType> played;
    };

    // Moves `card` to the first foundation through the rules engine, recorded as `type`.
    void Apply(Core::Card* card, MoveType type) {
        Core::Move move(game->ColumnProvider->GetColumn(card->ParentId()), card, type);
        move.Target = game->Foundations()[0];
        // Recorded last, as the card mover places the automatic moves it schedules.
        move.MoveIndex = static_cast<int>(game->Moves.size());
        core->ApplyMove(move);
    }

    CountedSounds sounds;
};

TEST_P(Undo, OnePressTakesBackTheAutomaticMovesDownToThePlayersMoveAndIsStoredOnce) {
    const UndoCase& c = GetParam();
    Core::Card* cards[] = {game->Put(game->Tableaux()[4]->Id(), CardSuit::Spades, CardRank::A),
                           game->Put(game->Tableaux()[5]->Id(), CardSuit::Spades, CardRank::R2),
                           game->Put(game->Tableaux()[6]->Id(), CardSuit::Spades, CardRank::R3)};
    Play();
    controller->SetSounds(&sounds);
    for (std::size_t i = 0; i < 3; ++i) Apply(cards[i], c.moves[i]);
    table->PlaceCards();
    const std::size_t before = game->Moves.size();
    const int undos = game->Stats.UsedUndoCount;

    ASSERT_TRUE(controller->Undo());
    EXPECT_EQ(game->Moves.size(), before - static_cast<std::size_t>(c.undone));
    for (std::size_t i = 0; i < 3; ++i) {
        const bool undone = static_cast<int>(i) >= 3 - c.undone;
        EXPECT_EQ(cards[i]->ParentId() == game->Foundations()[0]->Id(), !undone) << "card " << i;
    }
    EXPECT_EQ(sounds.Count(SoundType::Undo), 1);
    EXPECT_EQ(game->Stats.UsedUndoCount, undos + 1);
    EXPECT_EQ(savedGames, 1);
    EXPECT_EQ(savedUndoCount, undos + 1) << "the stored game already counts the press";

    EXPECT_FALSE(controller->Undo()) << "refused while the undone cards fly";
    EXPECT_EQ(savedGames, 1);
    EXPECT_EQ(game->Stats.UsedUndoCount, undos + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Undo,
    testing::Values(
        UndoCase{"PlayersMoveAlone", {MoveType::Move, MoveType::Move, MoveType::Move}, 1},
        UndoCase{"TwoAutomaticAfterIt", {MoveType::Move, MoveType::AutoMove, MoveType::AutoMove}, 3},
        UndoCase{"AutomaticBeforeItStays", {MoveType::AutoMove, MoveType::Move, MoveType::AutoMove}, 2},
        // Cards the table sent to a foundation by itself after the player's move.
        UndoCase{
            "TwoSentHomeAfterIt", {MoveType::Move, MoveType::AutoMoveToFoundation, MoveType::AutoMoveToFoundation}, 3},
        UndoCase{"SentHomeBeforeItStays",
                 {MoveType::AutoMoveToFoundation, MoveType::Move, MoveType::AutoMoveToFoundation},
                 2},
        UndoCase{"BothKindsAfterIt", {MoveType::Move, MoveType::AutoMove, MoveType::AutoMoveToFoundation}, 3}),
    [](const testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Harrowdeck::GameView
