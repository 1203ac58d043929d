/*
 * Checks how pairs of key and value text become typed live-ops conditions, singly and gathered
 * into a record of typed fields. The first test expects a type and a realness for each pair; the
 * second passes a list to FromConditions, reads the fields back and then parses start_date.
 */
#include "sdk/liveops/core/start_conditions/live_ops_condition.h"

#include <gtest/gtest.h>

namespace LiveOps {
namespace {

// Keys match by exact case: start_date is known, start_Date gives None. The text 40 also selects
// sessions_since_install, while 41 selects nothing. A known type is not enough to be real:
// levels_need with 0 is not.
TEST(LiveOpsConditionTest, KeysAndValuesDecideTypeAndRealness) {
    struct Case {
        const char* Key;
        const char* Value;
        LiveOpsConditionType Type;
        bool Real;
    } cases[] = {
        {"levels_need", "0", LiveOpsConditionType::levels_need, false},
        {"levels_need", "10", LiveOpsConditionType::levels_need, true},
        {"after_completing_tutorial", "FALSE", LiveOpsConditionType::after_completing_tutorial, false},
        {"after_completing_tutorial", "true", LiveOpsConditionType::after_completing_tutorial, true},
        {"start_date", "", LiveOpsConditionType::start_date, false},
        {"start_Date", "2027-01-01T10:00:00Z", LiveOpsConditionType::None, false},
        {"40", "3", LiveOpsConditionType::sessions_since_install, true},
        {"41", "3", LiveOpsConditionType::None, false},
        {"None", "1", LiveOpsConditionType::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + "=" + c.Value);
        const LiveOpsCondition condition(c.Key, c.Value);
        EXPECT_EQ(condition.ConditionType(), c.Type);
        EXPECT_EQ(condition.IsReal(), c.Real);
    }
}

TEST(LiveOpsConditionTest, TypedViewTakesEveryConditionAndSkipsValuesThatDoNotConvert) {
    const auto meta = LiveopsEventConditionsMeta::FromConditions({{"levels_need", "ten"},
                                                                  {"sessions_since_install", "5"},
                                                                  {"max_days_after_install", "0"},
                                                                  {"after_completing_tutorial", "yes"},
                                                                  {"days_since_install", "2"},
                                                                  {"start_date", "soon"},
                                                                  {"Levels_need", "4"}});
    // Stays 0 on two counts: "ten" is no number, and Levels_need with 4 differs in case, so it
    // must not fill this field.
    EXPECT_EQ(meta.levels_need, 0);
    EXPECT_EQ(meta.sessions_since_install, 5);
    EXPECT_EQ(meta.max_days_after_install, 0);
    EXPECT_FALSE(meta.after_completing_tutorial);
    EXPECT_EQ(meta.days_since_install, 2);
    // The text is kept even when it is no date; GetStartDate parses it and returns whether that
    // worked.
    EXPECT_EQ(meta.start_date, "soon");
    Engine::DateTime date;
    EXPECT_FALSE(meta.GetStartDate(date));
    EXPECT_FALSE(LiveopsEventConditionsMeta{}.GetStartDate(date));
    LiveopsEventConditionsMeta dated;
    dated.start_date = "2027-01-02T10:30:00Z";
    ASSERT_TRUE(dated.GetStartDate(date));
    EXPECT_EQ(date, Engine::DateTime(2027, 1, 2, 10, 30, 0));
}

}  // namespace
}  // namespace LiveOps
