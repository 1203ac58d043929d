// The Spider high-score game's deals on the running app: the chooser reads the
// packaged Spider win-rate table and picks levels of the player's suits mode by
// the stage's win rates; a damaged or missing table is reported and Spider
// high-score games then deal random levels of the suits mode.

#include "game/app/root/root_deal_sources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/app/root/testing/startup_fixture.h"
#include "game/rules/deals/mode_level_sources.h"
#include "game/save/level_constants.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/testing/memory_stores.h"
#include "hd_source_dir.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

namespace fs = std::filesystem;
using Core::GameDataProvider::SpiderRandomLevelsDataProvider;
using Core::GameDataProvider::WinrateProvider;
using Session::SpiderDealSources;

// The Spider table's text source: each level's win rate, and the ids of each suits mode's part in row order.
struct SpiderTable {
    // A constructor cannot use the `ASSERT_` macros, so a table that does not parse is recorded as
    // a failure and leaves `Rows` empty.
    SpiderTable() {
        std::ifstream file(fs::path(HD_SOURCE_DIR) / "data/configs/winrate_spider");
        Text.assign(std::istreambuf_iterator<char>(file), {});
        auto table = Core::Data::LevelsSequenceData::Parse(Text);
        EXPECT_TRUE(table.Ok());
        if (!table.Ok()) return;
        for (const auto& row : table.Value().Levels) Rows.push_back(row);
    }
    // The first `count` rows of the part of `mode`.
    [[nodiscard]] std::vector<Core::Data::LevelData> Part(Core::SuitsMode mode, int count) const {
        // Each part is one unbroken run of rows. The starting rows are the chooser's own
        // constants, so the test and the chooser divide the table at the same places.
        const std::size_t first =
            mode == Core::SuitsMode::Suits2   ? Core::GameDataProvider::SpiderHighScoreLevelProvider::Suits2FirstRow
            : mode == Core::SuitsMode::Suits4 ? Core::GameDataProvider::SpiderHighScoreLevelProvider::Suits4FirstRow
                                              : 0;
        // Both ends are clamped to the table, so a short table gives a shorter or empty part and
        // no iterator passes the end. With 10 rows, a start of 4 and a count of 20, rows 4 to 9
        // come back; a start of 12 is pulled back to 10 and gives nothing.
        const std::size_t end = std::min(Rows.size(), first + static_cast<std::size_t>(count));
        return {Rows.begin() + static_cast<std::ptrdiff_t>(std::min(first, end)),
                Rows.begin() + static_cast<std::ptrdiff_t>(end)};
    }
    std::string Text;
    std::vector<Core::Data::LevelData> Rows;
};

// Anything other than two or four suits counts as one suit, as in `SpiderTable::Part`.
int PartCount(Core::SuitsMode mode, const Core::GameDataProvider::SpiderLevelCounts& counts) {
    return mode == Core::SuitsMode::Suits2   ? counts.Suits2
           : mode == Core::SuitsMode::Suits4 ? counts.Suits4
                                             : counts.Suits1;
}

// The number of suits of a Spider deal.
std::size_t SuitsOf(const std::vector<std::uint8_t>& bytes) {
    std::set<int> suits;
    // Division groups the card bytes by suit: 0 to 13 give 0, 14 to 27 give 1. The set then keeps
    // each suit once, however many cards it has.
    for (auto b : bytes) suits.insert(b / 14);
    return suits.size();
}

class SpiderHighScoreDeals : public Testing::StartupFixture {
protected:
    // Dereferences the profile registered in the project context, so it may be called only once
    // the app is running.
    static Core::Data::PlayerProfile& Profile() {
        return *Quillfern::Core::ProjectContext::GetInstance<Core::Data::PlayerProfile>();
    }
    // Parsed afresh for each test, because gtest makes a new fixture object every time.
    SpiderTable table;
};

// Works out from the text table which levels the chooser may pick in each suits mode, then draws
// from the app's own sources and checks every level drawn and its cards against that.
TEST_F(SpiderHighScoreDeals, TheChooserPicksLevelsOfTheSuitsModesPartByTheStagesWinRates) {
    ASSERT_EQ(table.Rows.size(), 17603u) << "one row per Spider level";
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    auto deals = Quillfern::Core::ProjectContext::GetInstance<RootDealSources>();
    ASSERT_NE(deals, nullptr);
    ASSERT_NE(deals->SpiderWinrates, nullptr);
    ASSERT_TRUE(deals->Spider.Factories.HighScore) << "the packaged Spider table was not read";
    EXPECT_FALSE(fs::exists(Folder / "data" / "SpiderLevels.qfr")) << "making the chooser leaves the package alone";

    // The packed table is its text source.
    const auto packed = RootDealSources::ReadWinrateTable(
        fs::path(HD_BUILD_DIR) / "data/configs" / RootDealSources::SpiderWinrateTableName, nullptr,
        WinrateProvider::SpiderWinrateName);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(*packed, Core::Data::LevelsSequenceData::Parse(table.Text).Value());

    Session().Modes.SetGameMode(Core::GameMode::HighScore);
    Session().HighScore.SetCurrentStage(2);
    // The same counts bound the part worked out here and the one given to the level source, so
    // both speak of the same levels.
    const auto counts = SpiderDealSources::CountsInUse();
    struct Case {
        Core::SuitsMode mode;
        std::size_t suits;
    };
    for (const Case c :
         {Case{Core::SuitsMode::Suits1, 1}, Case{Core::SuitsMode::Suits2, 2}, Case{Core::SuitsMode::Suits4, 4}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Has to come before the win rates are asked for, because their provider reads the suits
        // mode through a callback.
        Profile().Settings.SetSuitsMode(c.mode);
        const auto wanted = deals->SpiderWinrates->GetWinratesForStage(Session().HighScore.CurrentStage());
        ASSERT_FALSE(wanted.empty());
        // The levels of the part in use, and those of them whose win rate is wanted.
        std::map<int, int> part;
        std::set<int> candidates;
        for (const auto& row : table.Part(c.mode, PartCount(c.mode, counts))) {
            // `part` serves both to test that a level belongs to the suits mode and to name its
            // win rate in a failure message.
            part[row.LevelId] = row.WinrateDraw1;
            // A candidate needs a wanted win rate and also an id below `WinrateCountLevel`; a
            // matching rate alone is not enough.
            if (std::find(wanted.begin(), wanted.end(), row.WinrateDraw1) != wanted.end() &&
                row.LevelId < WinrateProvider::WinrateCountLevel)
                candidates.insert(row.LevelId);
        }
        // Only the one-suit part is required to have candidates. For two and four suits the set
        // may be empty, and the picks are then checked only for belonging to the part.
        if (c.mode == Core::SuitsMode::Suits1) {
            ASSERT_FALSE(candidates.empty()) << "the one-suit part has levels of the stage's win rates";
        }
        for (int pick = 0; pick < 8; ++pick) {
            SCOPED_TRACE(pick);
            // As the game scene builds a Spider high-score game's level source.
            auto source =
                Session::LevelDataProvider::ForSpider(Session().Modes, deals->Spider.Levels(), c.mode, &deals->Random,
                                                      deals->Spider.Factories, nullptr, counts);
            source.SelectRandomLevel();
            const int level = source.LevelNumber();
            // Asserted before `part[level]` can be used below, since that operator would add a
            // missing id to the map.
            ASSERT_TRUE(part.count(level)) << level << " is not a level of the suits mode's part";
            if (!candidates.empty()) {
                EXPECT_TRUE(candidates.count(level)) << level << " has win rate " << part[level];
            }
            const auto bytes = deals->Spider.Levels().GetLevel(level);
            // Two packs of 52 make the 104 cards. The stored level is checked first, and then the
            // cards the source hands out.
            ASSERT_EQ(bytes.size(), 104u);
            EXPECT_EQ(SuitsOf(bytes), c.suits);
            EXPECT_EQ(source.GetCards().size(), 104u);
        }
    }
}

// Builds separate deal sources over the running app's session, with a good Klondike table beside a
// Spider table that is damaged or absent, then checks the report and the levels dealt without a
// chooser.
TEST_F(SpiderHighScoreDeals, ADamagedOrMissingTableIsReportedAndTheGameDealsRandomLevelsOfTheSuitsMode) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    const fs::path folder = fs::temp_directory_path() / ("spider_table_test_" + std::to_string(::getpid()));
    // `copy_file` fails when its target exists, so anything left by an earlier run with the same
    // process id is cleared first.
    fs::remove_all(folder);
    const fs::path built = fs::path(HD_BUILD_DIR) / "data/configs";
    struct Case {
        const char* name;
        const char* content;  // null: no Spider table file
    };
    for (const Case c : {Case{"garbage", "\x01not a record\xff"}, Case{"missing", nullptr}}) {
        SCOPED_TRACE(c.name);
        // Each case has its own configs and device folders, so neither the tables nor the copied
        // packages of one case reach the next.
        const fs::path configs = folder / c.name / "configs";
        fs::create_directories(configs);
        // The Klondike table is present and good, so the single report expected below can only be
        // about Spider.
        fs::copy_file(built / RootDealSources::WinrateTableName, configs / RootDealSources::WinrateTableName);
        if (c.content != nullptr) std::ofstream(configs / RootDealSources::SpiderWinrateTableName) << c.content;
        // These locals are declared before `deals`, which is given the hub and the value store by
        // address, so they are destroyed after it.
        Session::Testing::RecordingAnalyticsSink sink;
        Session::Testing::FixedClock clock;
        Events::EventManagerHarrowdeck hub(sink, clock);
        Session::Testing::MemoryValueStore values;
        RootDealSources deals(fs::path(HD_BUILD_DIR) / "data/levels", configs, folder / c.name / "device", values, &hub,
                              Session());
        ASSERT_EQ(sink.Events.size(), 1u) << "one report, of the Spider table";
        EXPECT_EQ(std::get<std::string>(*sink.Events[0].Find("object")), "Configs/winrate_spider");
        EXPECT_NE(std::get<std::string>(*sink.Events[0].Find("message")).find(RootDealSources::SpiderWinrateTableName),
                  std::string::npos);
        // An empty factory is how a missing table shows here; the draws below are then random
        // within the suits mode.
        EXPECT_FALSE(deals.Spider.Factories.HighScore);
        EXPECT_TRUE(deals.Factories.HighScore) << "the Klondike chooser is not affected";

        Session().Modes.SetGameMode(Core::GameMode::HighScore);
        // One-suit levels come first, so two-suit ids run from 6000 + 1 = 6001 to 6000 + 1822 =
        // 7822, the bounds checked below.
        const Core::GameDataProvider::SpiderLevelCounts counts{6000, 1822, 781};
        auto source =
            Session::LevelDataProvider::ForSpider(Session().Modes, deals.Spider.Levels(), Core::SuitsMode::Suits2,
                                                  &deals.Random, deals.Spider.Factories, nullptr, counts);
        for (int pick = 0; pick < 10; ++pick) {
            source.SelectRandomLevel();
            EXPECT_GE(source.LevelNumber(), 6001);
            EXPECT_LE(source.LevelNumber(), 7822);
        }
        EXPECT_EQ(source.GetCards().size(), 104u);
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace Harrowdeck::App
