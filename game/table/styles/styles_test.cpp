/*
 * Checks how face, back and background styles convert to numbers and are read from text, and how a
 * style change reaches a table already dealt. The first test needs no table: it runs rows of text
 * and expected enum value through each parser, with unreadable text landing on a fallback. The
 * second drives the facade on the fixture's table, then compares the table's skin with one loaded
 * directly from the same art.
 */
#include <gtest/gtest.h>

#include "game/table/styles/background_style.h"
#include "game/table/styles/card_customizations_facade.h"
#include "game/table/views/testing/dealt_table.h"

namespace Harrowdeck::Scripts::GameView::Style::Enums {
namespace {

TEST(StyleText, NumbersAndParsedNames) {
    EXPECT_EQ(CardStyleExtension::GetStringNumber(CardStyle::CardFace3), "3");
    EXPECT_EQ(CardStyleExtension::GetNumber(CardStyle::CardFace3), 3);
    EXPECT_EQ(CardBackStyleExtension::GetStringNumber(CardBack(24)), "24");
    EXPECT_EQ(CardBackStyleExtension::GetNumber(CardBack(24)), 24);
    // An enum value is ten times its style number, so "CardBack5" gives 50, and the value written
    // as digits parses as well. Wrong case, a leading zero, a number past the last back, or digits
    // that match no value (55) all give 170.
    const std::pair<const char*, int> backs[] = {{"CardBack5", 50},  {"50", 50},         {"CardBack24", 240},
                                                 {"cardback5", 170}, {"", 170},          {"CardBack25", 170},
                                                 {"55", 170},        {"CardBack05", 170}};
    for (const auto& [text, value] : backs) {
        SCOPED_TRACE(text);
        EXPECT_EQ(static_cast<int>(CardBackStyleExtension::GetCardBackStyleFromString(text)), value);
    }
    const std::pair<const char*, int> faces[] = {{"CardFace8", 80}, {"30", 30}, {"CardFace9", 10}, {"x", 10}};
    for (const auto& [text, value] : faces) {
        SCOPED_TRACE(text);
        EXPECT_EQ(static_cast<int>(CardStyleExtension::FromString(text)), value);
    }
    // A bare "Background" without a number takes the fallback of 10, like empty text.
    const std::pair<const char*, int> backgrounds[] = {
        {"Background5", 50}, {"90", 90}, {"background5", 10}, {"", 10}, {"55", 10}, {"Background", 10}};
    for (const auto& [text, value] : backgrounds) {
        SCOPED_TRACE(text);
        EXPECT_EQ(static_cast<int>(BackgroundStyleExtension::GetBackgroundStyleFromString(text)), value);
    }
    EXPECT_EQ(BackgroundStyleExtension::GetStringNumber(Background(4)), "4");
}

using CardViewProvider::Implementation::CardCustomizationsFacade;

class Restyle : public Harrowdeck::GameView::Testing::DealtTable {};

TEST_F(Restyle, EveryCardOfTheOpenTableTakesTheNewStyle) {
    TableOn("phone-portrait");
    CardCustomizationsFacade facade(*table, HD_ART_DIR, CardStyle::CardFace1, CardBack(1));
    // Only the suit and rank are used below, to look up the same card in both skins.
    const Core::Card* faceUp = game->Pile(4)->TopCard();
    ASSERT_TRUE(facade.ApplyFaceStyle(CardStyle::CardFace5));
    ASSERT_TRUE(facade.ApplyBackStyle(CardBack(9)));
    std::string error;
    auto expected = CardCustomizationsFacade::LoadSkin(HD_ART_DIR, CardStyle::CardFace5, CardBack(9), error);
    ASSERT_TRUE(expected) << error;
    const auto shotNew = Shoot("restyled_table_phone-portrait");
    // The face of a card is now the fifth style's, its back the ninth.
    const auto& skin = *table->Skin();
    EXPECT_EQ(skin.Face(faceUp->Suit(), faceUp->Rank())->GetRect(),
              expected->Face(faceUp->Suit(), faceUp->Rank())->GetRect());
    EXPECT_EQ(facade.FaceStyle(), CardStyle::CardFace5);
    EXPECT_EQ(facade.BackStyle(), CardBack(9));

    EXPECT_FALSE(facade.ApplyFaceStyle(static_cast<CardStyle>(90))) << "no ninth face style is packaged";
    // Value 90 is style number 9, so the error has to name the missing faces_9 art.
    EXPECT_NE(facade.LastError().find("faces_9"), std::string::npos) << facade.LastError();
    EXPECT_EQ(facade.FaceStyle(), CardStyle::CardFace5) << "the table keeps what it shows";
    ExpectViewsFollowModel();
}

}  // namespace
}  // namespace Harrowdeck::Scripts::GameView::Style::Enums
