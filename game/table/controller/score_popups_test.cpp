// Score popups on the real table: a tapped card flies home and its points
// float up over its new slot; with the setting off nothing shows.

#include <gtest/gtest.h>

#include "game/table/controller/testing/played_table.h"

namespace Harrowdeck::GameView {
namespace {

using Core::CardRank;
using Core::CardSuit;

class ScorePopups : public Testing::PlayedTable, public ::testing::WithParamInterface<std::string> {
protected:
    // A black ace on top of the second tableau (put before the table is built): a tap sends it home.
    Core::Card* AceOnTableau() { return game->Put(5, CardSuit::Clubs, CardRank::A); }
    // A warm yellow pixel of a score label (not a white card face, not the green table).
    static bool IsLabel(Engine::Color32 p) { return p.r > 200 && p.g > 170 && p.b < 150; }
    bool LabelDrawnNear(const Engine::Texture& shot, Core::Vector3 world) const {
        for (int dx = -80; dx <= 80; dx += 2) {
            for (int dy = -40; dy <= 160; dy += 2) {
                if (IsLabel(PixelAt(shot, world, dx, dy))) return true;
            }
        }
        return false;
    }
};

using ScorePopupsOff = ScorePopups;

// The ace's points over its foundation slot after its flight; the bonus for the card it
// frees over that card after the open delay.
TEST_P(ScorePopups, ATappedAceShowsItsPointsOverItsSlotAndTheBonusOverTheFreedCard) {
    const std::string profile = GetParam();
    Core::Card* card = AceOnTableau();
    Play(profile);
    CardView& ace = *table->ViewOf(card);
    pump.Step(0.5);
    Tap(ace.Position());
    ASSERT_EQ(ace.Card().ParentId(), 0) << "the tap sends the ace to the first foundation";
    ASSERT_EQ(scores->ActiveScores().size(), 2u);
    const ScoreView& bonus = *scores->ActiveScores()[0];
    const ScoreView& points = *scores->ActiveScores()[1];
    EXPECT_EQ(bonus.Label().GetText(), "+5");
    EXPECT_EQ(points.Label().GetText(), "+10");
    const Core::Vector3 freed = table->ViewOf(game->Pile(5)->TopCard())->Position();
    const Core::Vector3 slot = table->ColumnViewOf(0)->CardPosition(0);
    EXPECT_NEAR(bonus.WorldPosition.x, freed.x, 1e-4);
    EXPECT_FLOAT_EQ(bonus.AdditionalDelay, settings.OpenDelay);
    EXPECT_NEAR(points.WorldPosition.x, slot.x, 1e-4);
    EXPECT_NEAR(points.AdditionalDelay, moveTime->GetMoveTime(Core::MoveType::Move, freed, slot), 0.2f);
    // Hidden while the ace flies, then rising over the slot.
    EXPECT_FALSE(points.GetGameObject().ActiveSelf());
    pump.StepFor(scores->Config().AppearDelay + points.AdditionalDelay + 0.2, 0.02);
    ASSERT_EQ(scores->ActiveScores().size(), 2u);
    EXPECT_TRUE(points.GetGameObject().ActiveSelf());
    EXPECT_GT(points.WorldPosition.y, slot.y);
    auto shot = Shoot("score_popup_" + profile);
    EXPECT_TRUE(LabelDrawnNear(*shot, slot));
    EXPECT_TRUE(LabelDrawnNear(*shot, freed));
    // They fade out and go back to the pool.
    pump.StepFor(scores->Config().MoveTime + scores->Config().DisappearTime + 0.5, 0.02);
    EXPECT_TRUE(scores->ActiveScores().empty());
    EXPECT_EQ(scores->PooledScores().size(), static_cast<std::size_t>(ScoresVisualizer::DefaultPoolSize));
    EXPECT_FALSE(LabelDrawnNear(*Shoot("score_popup_gone_" + profile), slot));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScorePopups, ::testing::Values("phone-portrait", "tablet-landscape"),
                         [](const auto& info) { return info.param == "phone-portrait" ? "Phone" : "Tablet"; });

TEST_F(ScorePopupsOff, WithTheSettingOffAMoveShowsNoPoints) {
    scoresOn = false;
    Core::Card* card = AceOnTableau();
    Play();
    CardView& ace = *table->ViewOf(card);
    pump.Step(0.5);
    Tap(ace.Position());
    ASSERT_EQ(ace.Card().ParentId(), 0);
    EXPECT_TRUE(scores->ActiveScores().empty());
}

}  // namespace
}  // namespace Harrowdeck::GameView
