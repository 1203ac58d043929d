/*
 * Checks the pointer places against the positions of the views on a dealt table, then renders one
 * pointer and looks for its colour on the screen. The first test covers the lookups that must give
 * no place as well as those that must. The second goes from the sprite template through
 * TutorEffectView to the pixels of a screenshot.
 */
#include "game/table/hints/table_pointer_places.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "game/table/views/testing/dealt_table.h"

namespace Harrowdeck::GameView {
namespace {

using Core::ColumnType;

// The dealt table; piles 0-3 are the (empty) foundations, 4-10 the tableaux, 11 the stock.
class PointerPlaces : public Testing::DealtTable {
protected:
    static void ExpectOver(const std::optional<Session::Views::TutorEffectPlace>& place, Core::Vector3 at) {
        // An ASSERT leaves only this helper, which is enough to keep the lines below from reading
        // an empty optional; the calling test goes on.
        ASSERT_TRUE(place.has_value());
        EXPECT_NEAR(place->position.x, at.x, 1e-4);
        EXPECT_NEAR(place->position.y, at.y + TablePointerPlaces::Lift, 1e-4);
        EXPECT_EQ(place->parent, nullptr);
    }

    TablePointerPlaces places;
};

TEST_F(PointerPlaces, APointerStandsOverThePilesTopCardOrThePileAndNowhereElse) {
    // Asked before SetTable, while the table pointer is still null, so this must come ahead of the
    // lines below.
    EXPECT_FALSE(places.TopCardOrColumn(ColumnType::Tableau, 6)) << "no table yet";
    TableOn("phone-portrait");
    places.SetTable(table.get());
    struct Case {
        const char* name;
        int pile;
        bool topCard;  // over the top card, else over the pile
    };
    for (const Case& c : {Case{"a tableau's top card", 10, true}, Case{"an empty foundation", 0, false},
                          Case{"the stock with no card turned up", 11, false}}) {
        SCOPED_TRACE(c.name);
        const ColumnView& pile = *table->ColumnViewOf(c.pile);
        // The expected point comes from the views themselves, so the test does not depend on the
        // layout's numbers.
        const Core::Vector3 at = c.topCard ? table->ViewOf(pile.Column().TopCard())->Position() : pile.Position();
        ExpectOver(places.TopCardOrColumn(pile.Column().ColumnType(), c.pile), at);
    }
    // Column ignores the top card: pile 10 has one, yet the pointer is expected over the pile.
    ExpectOver(places.Column(ColumnType::Tableau, 10), table->ColumnViewOf(10)->Position());
    EXPECT_FALSE(places.TopCardOrColumn(ColumnType::Tableau, 99)) << "a pile the table lacks";
    EXPECT_FALSE(places.Column(ColumnType::Tableau, 99));

    const Core::Card* card = game->CardProvider->GetCardAt(5);
    ExpectOver(places.Card(5), table->ViewOf(card)->Position());
    EXPECT_FALSE(places.Card(-1));
    // One past the last index, the first value the upper bound must refuse.
    EXPECT_FALSE(places.Card(game->CardProvider->CardsCount()));
}

TEST_F(PointerPlaces, ScreenshotOfAPointerOverATableau) {
    std::string error;
    const auto atlas = Engine::SpriteAtlas::Load(std::string(HD_ART_DIR) + "/ui/ui.png",
                                                 std::string(HD_ART_DIR) + "/ui/ui.json", error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(TablePointerPlaces::CreateTemplate(nullptr), nullptr);
    auto pointerTemplate = TablePointerPlaces::CreateTemplate(atlas->GetSprite("arrow_down"));
    ASSERT_TRUE(pointerTemplate);
    TableOn("phone-portrait");
    places.SetTable(table.get());
    auto parent = Engine::GameObject::Create("Pointers");
    Session::Views::TutorEffectView pointers(pointerTemplate, parent->GetTransform(), places);
    const int handle = pointers.CreateTutorEffect(ColumnType::Tableau, 7, false);
    // Stops the test on 0, because the pointer for this handle is dereferenced below.
    ASSERT_NE(handle, 0);
    // Faded in and holding.
    pump.StepFor(0.5, 0.02);
    auto shot = Shoot("tutor_pointer_over_tableau");
    const Engine::GameObject& pointer = *pointers.Pointer(handle);
    EXPECT_EQ(pointer.GetComponent<Engine::SpriteRenderer>()->SortingLayerName(), TablePointerPlaces::SortingLayer);
    const Core::Vector3 at = table->ViewOf(table->ColumnViewOf(7)->Column().TopCard())->Position();
    EXPECT_NEAR(pointer.GetTransform().Position().y, at.y + TablePointerPlaces::Lift, 1e-4);
    // The pointer's yellow shows over the card paper around its middle.
    const Engine::Vector3 p = pointer.GetTransform().Position();
    // Uses x and y only, with z set to 0, to find the pointer's middle on the screen.
    const Engine::Vector3 c = camera->WorldToScreenPoint({p.x, p.y, 0});
    int yellow = 0;
    for (int dy = -20; dy <= 20; ++dy) {
        for (int dx = -20; dx <= 20; ++dx) {
            // Screen y counts from the bottom and image rows from the top, hence the turn: in a
            // picture 1000 high, y 300 is row 699.
            const Engine::Color32 px =
                shot->GetPixel(static_cast<int>(c.x) + dx, shot->Height() - 1 - static_cast<int>(c.y) + dy);
            // Tint is about 255, 199, 38 in bytes and passes all three limits, while white paper
            // fails the one on blue.
            yellow += px.r > 200 && px.g > 150 && px.b < 100 ? 1 : 0;
        }
    }
    // The square holds 41 by 41, or 1681, pixels; more than 30 is enough, as the arrow fills only
    // part of it.
    EXPECT_GT(yellow, 30);
}

}  // namespace
}  // namespace Harrowdeck::GameView
