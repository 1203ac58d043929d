// The quest wrapper's choices: its two gates, and the win rates of a quest
// level from the level pack's table with the built-in fallback and the
// report of every problem.

#include <gtest/gtest.h>

#include <vector>

#include "game/adapters/events/bramble_winrate_data.h"
#include "game/adapters/events/event_type_switch.h"
#include "game/adapters/events/harrowdeck_bramblerun_wrapper.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::Adapters::Events {
namespace {

using Core::ExceptionReason;
using Rates = std::vector<std::int32_t>;

// Encodes through the real serializer, so the tests read what the game's own format produces. The
// check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
std::vector<std::uint8_t> TableBytes(const std::map<std::string, Rates>& entries) {
    BrambleWinrateData data;
    // Indexing creates the entry even when its rates are empty, so {"level_5", {}} becomes a
    // present but empty list, a different case from a level that has no entry.
    for (const auto& [id, rates] : entries) data.Winrates[id].assign(rates.begin(), rates.end());
    std::vector<std::uint8_t> bytes;
    Quillfern::Serializer::SerializerError error;
    EXPECT_TRUE(BrambleWinrateSerializer::TrySerialize(data, bytes, error)) << error.Message;
    return bytes;
}

TEST(BramblerunWrapperTest, TheTableIsContainer220WithItsSevenByteDescriptionAndReadsBack) {
    const auto bytes = TableBytes({{"level_3", {70, 80, 95}}});
    const std::vector<std::uint8_t> description{220, 1, 0, 211, 208, 209, 204};
    // Searched for instead of compared at a fixed offset: the test pins the seven bytes and their
    // order, not where they stand in the output.
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), description.begin(), description.end()), bytes.end());
    std::optional<BrambleWinrateData> back;
    Quillfern::Serializer::SerializerError error;
    // An ASSERT, since back is dereferenced below and holds nothing after a failed read.
    ASSERT_TRUE(BrambleWinrateSerializer::TryDeserialize(bytes, back, error)) << error.Message;
    EXPECT_EQ(Rates(back->Winrates.at("level_3").begin(), back->Winrates.at("level_3").end()), (Rates{70, 80, 95}));
}

TEST(BramblerunWrapperTest, WinratesComeFromAValidTableEntryElseTheBuiltInOnesWithAReport) {
    struct Case {
        const char* name;
        std::string levelId;
        std::optional<std::vector<std::uint8_t>> bytes;
        Rates expected;
        std::string source;  // empty: no report
        ExceptionReason reason;
        std::string message;
    };
    // The entries are picked so that the source of a result shows. Level 3 has {70, 80, 95} here
    // against the built-in {70, 80}, so a third rate can only come from this table. In the bad
    // entries one rule fails at a time: 82 is no multiple of 5, while 105 and -5 are multiples and
    // fail only the range.
    const auto table = TableBytes({{"level_3", {70, 80, 95}},
                                   {"level_4", {70, 82}},
                                   {"level_5", {}},
                                   {"level_6", {105}},
                                   {"level_30", {-5, 10}}});
    // Half of a valid table, so decoding begins on real data and runs out of it.
    std::vector<std::uint8_t> cut(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(table.size() / 2));
    const std::string bad = "could not parse winrate data for bramble, message: ";
    // The doubled comma in the messages is expected: each value is written with a comma after it,
    // and the fixed text ", level id" starts with another. {70, 82} gives "70,82,, level id
    // level_4", and an empty list gives just ", level id level_5". A row with a source but no
    // message is one whose text comes partly from the decoder.
    const Case cases[] = {
        {"table entry", "level_3", table, {70, 80, 95}, "", {}, ""},
        {"not a multiple of 5",
         "level_4",
         table,
         {70, 80},
         "config",
         ExceptionReason::invalid_value,
         "winrates are not valid 70,82,, level id level_4"},
        {"empty list",
         "level_5",
         table,
         {70, 80},
         "config",
         ExceptionReason::invalid_value,
         "winrates are not valid , level id level_5"},
        {"above 100",
         "level_6",
         table,
         {60, 70},
         "config",
         ExceptionReason::invalid_value,
         "winrates are not valid 105,, level id level_6"},
        {"below 0, unknown to the built-in table",
         "level_30",
         table,
         {60, 70},
         "config",
         ExceptionReason::invalid_value,
         "winrates are not valid -5,10,, level id level_30"},
        {"no entry",
         "level_22",
         table,
         {40, 50},
         "config",
         ExceptionReason::invalid_value,
         "winrates doesn't contain level id level_22"},
        {"no file",
         "level_30",
         std::nullopt,
         {60, 70},
         "config",
         ExceptionReason::no_data,
         bad + "bytes from config are empty, level id level_30"},
        {"empty file",
         "level_1",
         std::vector<std::uint8_t>{},
         {70, 80},
         "config",
         ExceptionReason::no_data,
         bad + "bytes from config are empty, level id level_1"},
        {"cut short", "level_9", cut, {60, 70}, "deserialization", ExceptionReason::converting_exception, ""},
        {"not a table",
         "level_16",
         std::vector<std::uint8_t>{7, 7, 7},
         {70, 80},
         "deserialization",
         ExceptionReason::converting_exception,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::tuple<std::string, ExceptionReason, std::string>> reports;
        // The function is static and takes its bytes and report callback as arguments, so no
        // wrapper, level pack or event manager is needed here.
        const auto rates = HarrowdeckBramblerunWrapper::ChooseWinrates(
            c.levelId, c.bytes, [&](const char* source, ExceptionReason reason, const std::string& message) {
                reports.emplace_back(source, reason, message);
            });
        EXPECT_EQ(rates, c.expected);
        // A valid entry must be silent: a report beside a correct result would log an error that
        // did not happen.
        if (c.source.empty()) {
            EXPECT_TRUE(reports.empty());
            continue;
        }
        // Exactly one report for each fallback. It is an ASSERT because the checks below index
        // reports[0].
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(std::get<0>(reports[0]), c.source);
        EXPECT_EQ(std::get<1>(reports[0]), c.reason);
        if (!c.message.empty()) {
            EXPECT_EQ(std::get<2>(reports[0]), c.message);
        } else {
            // The decoder's own text sits between the fixed parts.
            EXPECT_EQ(std::get<2>(reports[0]).rfind(bad, 0), 0u);
            EXPECT_NE(std::get<2>(reports[0]).find(", level id " + c.levelId), std::string::npos);
            // The 11 is the length of ", level id ". A message longer than the fixed parts
            // together proves that the decoder's text between them is not empty.
            EXPECT_GT(std::get<2>(reports[0]).size(), bad.size() + c.levelId.size() + 11);
        }
    }
}

TEST(BramblerunWrapperTest, NoRequestOrAnEmptyLevelIdGivesTheDefaults) {
    HarrowdeckBramblerunWrapper wrapper;
    Session::EventPlayRequest request;
    request.LevelId = "level_1";
    // With no level pack the level falls back to its built-in {70, 80}. Starting with a level
    // whose rates differ from the defaults shows that the next call really replaces them. The null
    // report target means that problems are dropped silently.
    wrapper.SetWinrates(&request, nullptr, nullptr);
    EXPECT_EQ(wrapper.WinratesForCurrentLevel(), (Rates{70, 80}));
    wrapper.SetWinrates(nullptr, nullptr, nullptr);
    EXPECT_EQ(wrapper.WinratesForCurrentLevel(), (Rates{60, 70}));
    request.LevelId.clear();
    wrapper.SetWinrates(&request, nullptr, nullptr);
    EXPECT_EQ(wrapper.WinratesForCurrentLevel(), (Rates{60, 70}));
}

TEST(BramblerunWrapperTest, AnEventTypeIsOnOnlyInNewLoopGroupOneAndWhileItsSwitchIsNotZero) {
    struct Case {
        Session::NewLoopGroup group;
        std::optional<std::string> value;
        bool on;
    };
    // A missing switch and the invalid "2" both read as the default 1, so the type stays on in the
    // right group. Outside that group even an explicit "1" does not turn it on.
    const Case cases[] = {
        {Session::NewLoopGroup::ab_newloop_on, std::nullopt, true},
        {Session::NewLoopGroup::ab_newloop_on, "1", true},
        {Session::NewLoopGroup::ab_newloop_on, "0", false},
        {Session::NewLoopGroup::ab_newloop_on, "2", true},  // invalid: the default
        {Session::NewLoopGroup::ab_newloop_off, "1", false},
        {Session::NewLoopGroup::ab_newloop_out, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        SCOPED_TRACE(c.value.value_or("absent"));
        Session::Testing::MemoryRemoteConfig remote;
        // An absent value is left out of the store altogether, as an empty string would be a value
        // to validate.
        if (c.value) remote.Values[HarrowdeckBramblerunWrapper::EnabledKey] = *c.value;
        Session::ConfigWrapper config(remote, nullptr);
        EXPECT_EQ(IsEventTypeSwitchedOn(c.group, config, HarrowdeckBramblerunWrapper::EnabledKey), c.on);
        // The quest wrapper decides through the same gates and builds nothing when off.
        if (!c.on) {
            HarrowdeckBramblerunWrapper wrapper;
            // Null settings, config controller and storage are enough here, because a closed gate
            // makes Init return before it uses them.
            wrapper.Init(nullptr, c.group, config, nullptr, nullptr);
            EXPECT_FALSE(wrapper.Enabled());
            EXPECT_EQ(wrapper.BramblerunController(), nullptr);
        }
    }
}

}  // namespace
}  // namespace Harrowdeck::Adapters::Events
