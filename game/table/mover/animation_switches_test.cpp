// Move timing, the old/new animation switches and the automatic foundation moves.

#include "game/table/mover/animation_switches.h"

#include <gtest/gtest.h>

#include "game/rules/deals/deal_generator.h"
#include "game/rules/test_support/rules_test_game.h"
#include "game/table/mover/card_animation_settings.h"

namespace Harrowdeck::GameView {
namespace {

using Core::MoveType;
using Scripts::GameView::AnimationNewProvider;
using Scripts::GameView::AutoFoundationProvider;

TEST(CardMoveTimeProviderTest, DistanceOverSpeedWithinTheTypesLimits) {
    CardAnimationSettings settings;
    settings.Move = {10, 0.1f, 0.5f};
    // Speed 0 beside a non-zero minimum: the expected time is still 0, so the minimum must not be
    // applied.
    settings.Open = {0, 0.1f, 0.5f};
    const CardMoveTimeProvider time(settings);
    struct Case {
        const char* name;
        MoveType type;
        float distance;
        float seconds;
    };
    const Case cases[] = {
        {"no distance", MoveType::Move, 0, 0},         {"very short", MoveType::Move, 0.2f, 0.1f},
        {"in between", MoveType::Move, 3, 0.3f},       {"very long", MoveType::Move, 40, 0.5f},
        {"no speed is instant", MoveType::Open, 3, 0}, {"hint moves use Move", MoveType::HintMove, 3, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(time.GetMoveTime(c.type, {1, 1, 0}, {1, 1 + c.distance, 0}), c.seconds, 1e-6);
    }
}

// Text that does not give exactly six 0/1 values is dropped whole: seven ones on 3.0.0 end with
// every switch off, not with the first six kept. The reported flag separates a malformed text,
// which is reported, from an absent or empty one, which is not.
TEST(AnimationNewProviderTest, RemoteSwitchesOrTheInstalledVersionsDefault) {
    struct Case {
        const char* name;
        const char* installed;
        std::optional<std::string> remote;
        std::vector<bool> expected;
        bool reported;
    };
    const std::vector<bool> on(6, true), off(6, false);
    const Case cases[] = {
        {"remote value", "4.0.0", "1,0,1,0,1,0", {true, false, true, false, true, false}, false},
        {"spaces after commas", "4.0.0", "1, 1, 0, 1, 1, 1", {true, true, false, true, true, true}, false},
        {"no value, installed 4.0", "4.0.0", std::nullopt, on, false},
        {"no value, installed 3.x", "3.9.2", std::nullopt, off, false},
        {"five values", "4.1.0", "1,1,1,1,1", on, true},
        {"seven values", "3.0.0", "1,1,1,1,1,1,1", off, true},
        {"a two", "4.1.0", "1,1,2,1,1,1", on, true},
        {"not a number", "4.1.0", "1,1,x,1,1,1", on, true},
        {"empty is not reported", "4.1.0", "", on, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new provider for each case, so that switches left from the row before cannot make a
        // case pass.
        AnimationNewProvider provider;
        bool reported = false;
        provider.Init(c.installed, c.remote, [&](const std::string&) { reported = true; });
        // Listed in the order of the text's positions, so a getter that reads the wrong index
        // shows up in the rows with mixed values.
        const std::vector<bool> got = {provider.TapAnimationEnabled(),   provider.FoundationAnimationEnabled(),
                                       provider.WinAnimationEnabled(),   provider.AutoSolveAnimationEnabled(),
                                       provider.WasteAnimationEnabled(), provider.MoveAnimationEnabled()};
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(reported, c.reported);
    }
}

// The face-down ace in column 0 is skipped, the five in column 2 fits no empty foundation, and the
// ace in column 3 is taken before the equally playable one in column 4.
TEST(AutoFoundationProviderTest, OffersTheFirstFaceUpTopCardAFoundationTakes) {
    using Core::CardRank;
    using Core::CardSuit;
    Core::Testing::RulesTestGame game(Core::Testing::LoadRules("klondike.json"), {});
    const auto& tableaux = game.Tableaux();
    const auto& foundations = game.Foundations();
    game.Put(tableaux[0]->Id(), CardSuit::Hearts, CardRank::A, false);  // face down: never moved
    game.Put(tableaux[2]->Id(), CardSuit::Spades, CardRank::R5);
    game.Put(tableaux[3]->Id(), CardSuit::Clubs, CardRank::A);
    game.Put(tableaux[4]->Id(), CardSuit::Diamonds, CardRank::A);
    AutoFoundationProvider provider;
    auto move = provider.TryGetAutoMoveTableauToFoundation(game);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->Source(), tableaux[3]);
    EXPECT_EQ(move->Target, foundations[0]);
    EXPECT_EQ(move->MoveType(), MoveType::AutoMoveToFoundation);
    // No card was put on the waste, so its search finds nothing while the tableau still has a
    // move.
    EXPECT_FALSE(provider.TryGetAutoMoveWasteToFoundation(game));

    provider.IsAutoFdOnSettings = false;
    EXPECT_FALSE(provider.TryGetAutoMoveTableauToFoundation(game)) << "the player's setting is off";
    // Switched back on so that the next check depends on the A/B flag alone.
    provider.IsAutoFdOnSettings = true;
    provider.IsAutoFdOnAb = false;
    EXPECT_FALSE(provider.TryGetAutoMoveTableauToFoundation(game)) << "the A/B group is off";
}

}  // namespace
}  // namespace Harrowdeck::GameView
