/*
 * Checks how rule data is read from JSON and turned into the piles and rules of a game. The first
 * tests parse packaged files, sparse text and malformed text, and look at the values or at the
 * error message that comes back. Reading reports trouble through a result that must be tested with
 * Ok() before its value is used. The last tests build games from loaded rules, where an unknown
 * pile id or a missing matrix row throws instead.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "game/rules/model/game_base.h"
#include "game/rules/model/game_setup_data.h"
#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Core {
namespace {

TEST(RuleData, PackagedRuleFilesParseWithTheirPiles) {
    struct Case {
        const char* file;
        int cards, foundations, tableaux, wastes, freeCells, variants;
    };
    // The numbers follow the order of the fields above: cards, foundations, tableaux, wastes, free
    // cells, variants.
    const Case cases[] = {
        {"klondike.json", 52, 4, 7, 1, 0, 4},        {"spider_1suit.json", 104, 8, 10, 1, 0, 4},
        {"spider_2suits.json", 104, 8, 10, 1, 0, 4}, {"spider_4suits.json", 104, 8, 10, 1, 0, 4},
        {"freecell.json", 52, 4, 8, 0, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto setup = HarrowdeckGameSetupData::Load(Testing::SourcePath(std::string("data/rules/") + c.file));
        ASSERT_TRUE(setup.Ok()) << setup.ErrorMessage();
        const auto& rules = setup.Value().GameRules;
        EXPECT_EQ(rules.GetCardsCount(), c.cards);
        EXPECT_EQ(static_cast<int>(rules.Foundations.size()), c.foundations);
        EXPECT_EQ(static_cast<int>(rules.Tableaux.size()), c.tableaux);
        EXPECT_EQ(static_cast<int>(rules.Wastes.size()), c.wastes);
        EXPECT_EQ(static_cast<int>(rules.FreeCells.size()), c.freeCells);
        EXPECT_EQ(static_cast<int>(setup.Value().Variants.size()), c.variants);
        int dealt = 0;
        for (const auto& t : rules.Tableaux) dealt += static_cast<int>(t.CardStates.size());
        // Fewer cards than the deck holds is fine, since Klondike and Spider keep the rest in the
        // stock; FreeCell deals its whole deck to the tableaux.
        EXPECT_LE(dealt, c.cards);
        // The shape written is the shape read.
        auto again = HarrowdeckGameSetupData::Parse(setup.Value().ToJson());
        // Two written texts are compared, not the packaged file with its rewrite, so the layout of
        // the file plays no part.
        ASSERT_TRUE(again.Ok());
        EXPECT_EQ(again.Value().ToJson(), setup.Value().ToJson());
    }
}

TEST(RuleData, BadTextGivesAnErrorAndMissingKeysKeepDefaults) {
    EXPECT_FALSE(HarrowdeckGameSetupData::Parse("not json").Ok());
    // An array is valid JSON, but the top level has to be an object.
    EXPECT_FALSE(HarrowdeckGameSetupData::Parse("[1,2]").Ok());
    auto wrongKind = HarrowdeckGameSetupData::Parse(R"({"GameRules":{"Tableaux":5}})");
    ASSERT_FALSE(wrongKind.Ok());
    // The message has to name the key whose value has the wrong kind.
    EXPECT_NE(wrongKind.ErrorMessage().find("Tableaux"), std::string::npos);

    // The deck size follows from the two numbers: 1 suit x 8 decks x 13 ranks = 104 cards.
    auto sparse = HarrowdeckGameSetupData::Parse(R"({"GameRules":{"Suits":1,"DecksCount":8,"Foundations":[null,{}]}})");
    ASSERT_TRUE(sparse.Ok());
    const auto& rules = sparse.Value().GameRules;
    EXPECT_EQ(rules.GetCardsCount(), 104);
    ASSERT_EQ(rules.Foundations.size(), 1u) << "null records are skipped";
    // The empty record and the absent matrix both get their defaults, here a limit of 511 cards
    // and five rows.
    EXPECT_EQ(rules.Foundations[0].MaxCards, 511);
    EXPECT_EQ(rules.SingleCardMatrix.Rows().size(), 5u);
}

TEST(RuleData, NumbersOutOfRangeForTheirFieldAndDeepNestingAreErrors) {
    struct Case {
        const char* what;
        std::string json;
        const char* field;  // named in the error
    };
    // The out-of-range numbers lie outside their field's type: -3000000000 is below the smallest
    // 32-bit int, and 300 is above 255, the most a byte holds. For an array element the error also
    // gives the index, so 300 in [1,300] is reported as CardStates[1]. The nesting cases look for
    // a phrase of the message instead of a field name.
    const Case cases[] = {
        {"1e20 for an int", R"({"GameRules":{"DecksCount":1e20}})", "DecksCount"},
        {"-3e9 for an int", R"({"GameRules":{"Suits":-3000000000}})", "Suits"},
        {"a fraction for an int", R"({"GameRules":{"DecksCount":1.5}})", "DecksCount"},
        {"1e40 for a pile type", R"({"GameRules":{"Tableaux":[{"ColumnType":1e40}]}})", "ColumnType"},
        {"300 for a pile type", R"({"GameRules":{"Tableaux":[{"ColumnType":300}]}})", "ColumnType"},
        {"300 in a deal pattern", R"({"GameRules":{"Tableaux":[{"CardStates":[1,300]}]}})", "CardStates[1]"},
        {"1e40 for a float", R"({"Variants":[{"_cameraOrthographicSize":1e40}]})", "_cameraOrthographicSize"},
        {"a number for a flag", R"({"GameRules":{"Foundations":[{"IsAscend":1}]}})", "IsAscend"},
        {"1e400", R"({"GameRules":{"DecksCount":1e400}})", ""},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), "nests deeper"},
        {"deep nesting in an object", R"({"GameRules":{"x":)" + std::string(40, '[') + std::string(40, ']') + "}}",
         "nests deeper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto parsed = HarrowdeckGameSetupData::Parse(c.json);
        // Stops here on a successful parse, because the next line reads the error message.
        ASSERT_FALSE(parsed.Ok());
        EXPECT_NE(parsed.ErrorMessage().find(c.field), std::string::npos) << parsed.ErrorMessage();
    }
    // Whole numbers written as floating point and the limits themselves still read.
    auto edge = HarrowdeckGameSetupData::Parse(R"({"GameRules":{"DecksCount":2.0,"Suits":2147483647,
        "Tableaux":[{"ColumnType":255,"CardStates":[0,255]}]},"Variants":[{"_cameraPosition":{"x":"1"}}]})");
    ASSERT_FALSE(edge.Ok()) << "a text for a float is refused";
    // The same rules without the variant now parse, so the refusal above came from the text given
    // as a camera coordinate.
    edge = HarrowdeckGameSetupData::Parse(R"({"GameRules":{"DecksCount":2.0,"Suits":2147483647,
        "Tableaux":[{"ColumnType":255,"CardStates":[0,255]}]}})");
    ASSERT_TRUE(edge.Ok()) << edge.ErrorMessage();
    // 2.0 has no fraction and reads as 2, whereas 1.5 was refused above.
    EXPECT_EQ(edge.Value().GameRules.DecksCount, 2);
    EXPECT_EQ(edge.Value().GameRules.Suits, 2147483647);
    EXPECT_EQ(edge.Value().GameRules.Tableaux[0].CardStates, (std::vector<std::uint8_t>{0, 255}));
    // A string with brackets inside does not count as nesting.
    EXPECT_TRUE(HarrowdeckGameSetupData::Parse(R"({"x":")" + std::string(100, '[') + R"(\"]"})").Ok());
}

TEST(RuleData, LoadErrorsNameTheFile) {
    const std::string dir = ::testing::TempDir();
    // The process id keeps test processes that run at the same time from sharing one file.
    const std::string path = dir + "/bad_rules_" + std::to_string(::getpid()) + ".json";
    {
        // The inner scope closes the stream, so the text is flushed to disk before Load opens the
        // file.
        std::ofstream out(path);
        out << R"({"GameRules":{"DecksCount":1e20}})";
    }
    auto bad = HarrowdeckGameSetupData::Load(path);
    ASSERT_FALSE(bad.Ok());
    // An error in the content names both the file and the field, so a bad value can be found from
    // the message alone.
    EXPECT_NE(bad.ErrorMessage().find(path), std::string::npos) << bad.ErrorMessage();
    EXPECT_NE(bad.ErrorMessage().find("DecksCount"), std::string::npos) << bad.ErrorMessage();
    // Once the file is removed, the same path serves as the missing file.
    std::remove(path.c_str());
    auto missing = HarrowdeckGameSetupData::Load(path);
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.ErrorMessage().find(path), std::string::npos);
}

TEST(RuleData, PileIdsFollowKindOrderAndUnknownIdsFail) {
    auto rules = Testing::LoadRules("freecell.json");
    Testing::RulesTestGame game(rules, {});
    const auto& columns = game.ColumnProvider->GetColumns();
    // 4 foundations, 8 tableaux and 4 free cells make 16 piles, with ids 0 to 15 equal to their
    // positions.
    ASSERT_EQ(columns.size(), 16u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(columns[static_cast<std::size_t>(i)]->Id(), i);
    EXPECT_EQ(columns[0]->ColumnType(), ColumnType::Foundation);
    EXPECT_EQ(columns[4]->ColumnType(), ColumnType::Tableau);
    EXPECT_EQ(columns[12]->ColumnType(), ColumnType::FreeCell);
    // FreeCell has no waste. Asking for a kind of pile that is absent gives null, while asking for
    // an unknown id, such as 16 just past the end, throws.
    EXPECT_EQ(game.ColumnProvider->TryGetColumns(ColumnType::Waste), nullptr);
    EXPECT_EQ(game.RulesProvider->GetColumnRules(ColumnType::FreeCell) != nullptr, true);
    try {
        (void)game.ColumnProvider->GetColumn(16);
        // Reached only if GetColumn returns normally; FAIL then records the failure and leaves the
        // test.
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Column with Id 16 not found!");
    }
}

TEST(RuleData, MissingMatrixRowFailsTheRuleProvider) {
    auto rules = Testing::LoadRules("klondike.json");
    rules.StackMatrix.Rows().erase(rules.StackMatrix.Rows().begin() + 2);  // Tableau row
    GameBase game;
    // The gap shows up while the rules are being created, before a card is dealt or a move is
    // tried.
    EXPECT_THROW(game.CreateRules(rules), std::out_of_range);
}

}  // namespace
}  // namespace Harrowdeck::Core
