#include "sdk/core/migration/migration_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace Quillfern::Core {
namespace {

// Steps "a", "b", "c" bringing the data to "1", "2", "3"; the record is a
// list of reached targets, as a migrator's list of completed keys.
struct Fixture {
    enum class Outcome { Done, False, Throws };

    std::vector<std::string> Record;
    std::vector<std::string> Actions;
    std::vector<std::string> Reports;

    MigrationRunner Make(std::vector<Outcome> outcomes, AtFailedStep atFailure,
                         std::vector<bool> recordFirst = {false, false, false}) {
        MigrationRunner runner(
            {[this](const MigrationStep& s) {
                 return std::find(Record.begin(), Record.end(), s.Target) != Record.end();
             },
             [this](const MigrationStep& s) { Record.push_back(s.Target); }},
            [this](const MigrationStep& s, const std::string& message) { Reports.push_back(s.Name + ":" + message); },
            atFailure);
        const char* names[] = {"a", "b", "c"};
        for (std::size_t i = 0; i < 3; ++i) {
            runner.Add({names[i], std::to_string(i + 1),
                        [this, name = std::string(names[i]), outcome = outcomes[i]] {
                            Actions.push_back(name);
                            if (outcome == Outcome::Throws) throw std::runtime_error("broke");
                            return outcome == Outcome::Done;
                        },
                        recordFirst[i]});
        }
        return runner;
    }
};

TEST(MigrationRunner, RunsTheMissingStepsInOrderAndStopsOrGoesOnAtAFailure) {
    using O = Fixture::Outcome;
    struct Case {
        const char* name;
        std::vector<std::string> recordedBefore;
        std::vector<O> outcomes;
        AtFailedStep atFailure;
        std::vector<bool> recordFirst;
        std::vector<std::string> actions, record, failed, reports;
    };
    const std::vector<Case> cases = {
        {"fresh data: every step, in order", {}, {O::Done, O::Done, O::Done}, AtFailedStep::Stop, {false, false, false},
         {"a", "b", "c"}, {"1", "2", "3"}, {}, {}},
        {"done steps are skipped", {"1", "3"}, {O::Done, O::Done, O::Done}, AtFailedStep::Stop, {false, false, false},
         {"b"}, {"1", "3", "2"}, {}, {}},
        {"everything done: nothing runs", {"1", "2", "3"}, {O::Throws, O::Throws, O::Throws}, AtFailedStep::Stop,
         {false, false, false}, {}, {"1", "2", "3"}, {}, {}},
        {"a throw stops the run, unrecorded, with its message", {}, {O::Done, O::Throws, O::Done}, AtFailedStep::Stop,
         {false, false, false}, {"a", "b"}, {"1"}, {"b"}, {"b:broke"}},
        {"false stops the run too, with no message", {}, {O::False, O::Done, O::Done}, AtFailedStep::Stop,
         {false, false, false}, {"a"}, {}, {"a"}, {"a:"}},
        {"going on: every failure reported, the rest recorded", {}, {O::Throws, O::Done, O::False},
         AtFailedStep::GoOn, {false, false, false}, {"a", "b", "c"}, {"2"}, {"a", "c"}, {"a:broke", "c:"}},
        {"a step recorded first stays recorded when it fails", {}, {O::Throws, O::Done, O::Done}, AtFailedStep::Stop,
         {true, false, false}, {"a"}, {"1"}, {"a"}, {"a:broke"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.Record = c.recordedBefore;
        const auto result = f.Make(c.outcomes, c.atFailure, c.recordFirst).Run();
        EXPECT_EQ(f.Actions, c.actions);
        EXPECT_EQ(result.Ran, c.actions);
        EXPECT_EQ(f.Record, c.record);
        EXPECT_EQ(result.Failed, c.failed);
        EXPECT_EQ(result.Succeeded(), c.failed.empty());
        EXPECT_EQ(f.Reports, c.reports);
    }
}

TEST(MigrationRunner, AFailedStepRunsAgainNextTimeAndOnlyIt) {
    using O = Fixture::Outcome;
    Fixture f;
    f.Make({O::Done, O::Throws, O::Done}, AtFailedStep::Stop).Run();
    f.Actions.clear();
    const auto second = f.Make({O::Done, O::Done, O::Done}, AtFailedStep::Stop).Run();
    EXPECT_EQ(f.Actions, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(f.Record, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(second.Succeeded());
}

TEST(MigrationRunner, AStepCanSettleALaterOneAndARecordIsRequired) {
    std::vector<std::string> record;
    std::vector<std::string> ran;
    MigrationRunner runner({[&](const MigrationStep& s) { return std::count(record.begin(), record.end(), s.Target) > 0; },
                            [&](const MigrationStep& s) { record.push_back(s.Target); }});
    runner.Add({"old form", "1", [&] {
                    ran.push_back("old form");
                    record.push_back("2");  // the older form's step already covers the next one
                    return true;
                }});
    runner.Add({"next", "2", [&] {
                    ran.push_back("next");
                    return true;
                }});
    runner.Run();
    EXPECT_EQ(ran, std::vector<std::string>{"old form"});
    EXPECT_THROW(MigrationRunner({nullptr, [](const MigrationStep&) {}}), std::invalid_argument);
}

}  // namespace
}  // namespace Quillfern::Core
