/*
 * Plays the highlights on a dealt table under two screen profiles, takes a screenshot partway
 * through and then lets the effects finish. It checks that dots and particles exist in mid-run,
 * that the arc's gold reaches the image and that the three completion callbacks fire.
 */
#include <gtest/gtest.h>

#include "game/table/effects/highlight_effects.h"
#include "game/table/views/testing/dealt_table.h"

namespace Harrowdeck::GameView {
namespace {

// A card just landed on a foundation (its outline flash and suit burst), the
// foundation arc halfway drawn beside it and a column outline on a tableau.
class Highlights : public Testing::DealtTable {};

// The effects are locals of the loop body, so each profile starts with new ones and its own
// callback count.
TEST_F(Highlights, ScreenshotsOfTheHighlights) {
    std::string error;
    auto sprites = EffectSprites::Load(HD_ART_DIR, error);
    // Must abort rather than just record a failure, because sprites is dereferenced below.
    ASSERT_TRUE(sprites) << error;
    game->Put(0, Core::CardSuit::Hearts, Core::CardRank::A);
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        TableOn(profile);
        CardView& ace = *table->ViewOf(game->Pile(0)->TopCard());
        CardOutlineAnimation outline(*sprites, &ace.Object().GetTransform());
        CardParticlesNew burst(*sprites, &ace.Object().GetTransform());
        FoundationOutlineAnimation arc(*sprites, &table->Root().GetTransform());
        const Core::Vector3 second = table->ColumnViewOf(game->Pile(1))->Position();
        arc.Transform().SetPosition({second.x, second.y, 0});
        ColumnOutline column(*sprites, &table->Root().GetTransform());
        const Core::Vector3 pile = table->ColumnViewOf(game->Pile(7))->Position();
        column.Transform().SetPosition({pile.x, pile.y, 0});
        column.Outline().SetSize({1.1f, 1.5f});
        column.Outline().SetSortingLayerName("Effect");
        column.SetAlpha(0.8f);
        int done = 0;
        outline.PlayAnimation("Card", 1000, [&] { ++done; });
        burst.PlayParticles(Core::CardSuit::Hearts, 1000, [&] { ++done; });
        WinAnimationSettings settings;
        arc.PlayAnimation(settings, [&] { ++done; });
        // At 0.12 s the flash has finished growing and is 0.07 s into its 0.25 s fade, and the 0.5
        // s burst sequence is still running.
        pump.StepFor(0.12, 0.01);
        EXPECT_GT(arc.Outline().VisibleDots(), 0);
        EXPECT_FALSE(burst.Particles().Particles().empty());
        auto shot = Shoot(std::string("highlights_") + profile);
        // The arc's dots are drawn in their gold beside the second foundation.
        bool gold = false;
        // Samples every second pixel around the foundation's centre and stops at the first match,
        // since the dots lie on a ring around that point.
        for (int dx = -60; dx <= 60 && !gold; dx += 2) {
            for (int dy = -80; dy <= 80 && !gold; dy += 2) {
                const Engine::Vector3 c = camera->WorldToScreenPoint({second.x, second.y, 0});
                // Screen points count y from the bottom and image rows from the top, so y is
                // flipped.
                const Engine::Color32 p =
                    shot->GetPixel(static_cast<int>(c.x) + dx, shot->Height() - 1 - static_cast<int>(c.y) + dy);
                // The dot colour {1, 0.9, 0.45} is about 255, 230, 115 in bytes and passes; white
                // fails on blue.
                gold |= p.r > 200 && p.g > 170 && p.b < 170;
            }
        }
        EXPECT_TRUE(gold);
        // Brings the total to 1.62 s, which has to cover the flash, the burst and the arc's three
        // parts under default settings.
        pump.StepFor(1.5, 0.01);
        EXPECT_EQ(done, 3);
    }
}

}  // namespace
}  // namespace Harrowdeck::GameView
