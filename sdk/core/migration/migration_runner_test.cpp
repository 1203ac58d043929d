/*
 * Drives MigrationRunner against an in-memory record and checks which steps run, what gets
 * recorded and how failures are reported. The fixture turns a string of outcome letters into steps
 * whose actions log their own names, while its callbacks read and extend one shared record, so
 * results compare as plain word lists. The record lives in the fixture and not in the runner, so a
 * second runner made from the same fixture carries on where the first one stopped. The last test
 * builds its runners by hand, to let one step mark another's target and to leave out callbacks.
 */
#include "sdk/core/migration/migration_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace Quillfern::Core {
namespace {

// Splits on whitespace, so "" gives an empty list (nothing ran, failed or was reported) and
// "a:broke c:" gives two reports. An expected message must therefore hold no spaces.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Steps "a", "b", "c" bringing the data to "1", "2", "3"; the record is a
// list of reached targets, as a migrator's list of completed keys. Each
// step's outcome is a letter: d done, f false, t throws; upper case records
// the step before its action.
struct Fixture {
    std::vector<std::string> Record;
    std::vector<std::string> Actions;
    std::vector<std::string> Reports;

    // The callbacks and actions capture this, so the fixture must stay in place for as long as the
    // runner is used.
    MigrationRunner Make(const std::string& outcomes, AtFailedStep atFailure) {
        MigrationRunner runner(
            {[this](const MigrationStep& s) {
                 return std::find(Record.begin(), Record.end(), s.Target) != Record.end();
             },
             [this](const MigrationStep& s) { Record.push_back(s.Target); }},
            [this](const MigrationStep& s, const std::string& message) { Reports.push_back(s.Name + ":" + message); },
            atFailure);
        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            const std::string name(1, static_cast<char>('a' + i));
            // Case is dropped here and read again from outcomes[i] below: 'T' throws just as 't'
            // does and differs only in the step's last field.
            const char outcome = static_cast<char>(std::tolower(outcomes[i]));
            runner.Add({name, std::to_string(i + 1),
                        [this, name, outcome] {
                            // Logged before the outcome is decided, so a step that throws or
                            // returns false still counts as having run.
                            Actions.push_back(name);
                            if (outcome == 't') throw std::runtime_error("broke");
                            return outcome == 'd';
                        },
                        std::isupper(outcomes[i]) != 0});
        }
        return runner;
    }
};

TEST(MigrationRunner, RunsTheMissingStepsInOrderAndStopsOrGoesOnAtAFailure) {
    constexpr auto Stop = AtFailedStep::Stop;
    constexpr auto GoOn = AtFailedStep::GoOn;
    struct Case {
        const char* name;
        const char* recordedBefore;
        const char* outcomes;
        AtFailedStep atFailure;
        const char* actions;
        const char* record;
        const char* failed;
        const char* reports;
    };
    // Traced for "tdf" with GoOn: a throws and is reported as "a:broke", b succeeds and records
    // "2", c returns false and is reported as "c:" with an empty message, which leaves a and c as
    // the failed steps.
    const Case cases[] = {
        {"fresh data: every step, in order", "", "ddd", Stop, "a b c", "1 2 3", "", ""},
        {"done steps are skipped", "1 3", "ddd", Stop, "b", "1 3 2", "", ""},
        {"everything done: nothing runs", "1 2 3", "ttt", Stop, "", "1 2 3", "", ""},
        {"a throw stops the run, unrecorded, with its message", "", "dtd", Stop, "a b", "1", "b", "b:broke"},
        {"false stops the run too, with no message", "", "fdd", Stop, "a", "", "a", "a:"},
        {"going on: every failure reported, the rest recorded", "", "tdf", GoOn, "a b c", "2", "a c", "a:broke c:"},
        {"a step recorded first stays recorded when it fails", "", "Tdd", Stop, "a", "1", "a", "a:broke"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.Record = Words(c.recordedBefore);
        const auto result = f.Make(c.outcomes, c.atFailure).Run();
        EXPECT_EQ(f.Actions, Words(c.actions));
        // Ran is held to the same list as the actions: it includes failed steps and leaves out
        // skipped ones.
        EXPECT_EQ(result.Ran, Words(c.actions));
        EXPECT_EQ(f.Record, Words(c.record));
        EXPECT_EQ(result.Failed, Words(c.failed));
        EXPECT_EQ(result.Succeeded(), Words(c.failed).empty());
        EXPECT_EQ(f.Reports, Words(c.reports));
    }
}

TEST(MigrationRunner, AFailedStepRunsAgainNextTimeAndOnlyIt) {
    Fixture f;
    f.Make("dtd", AtFailedStep::Stop).Run();
    // Actions pile up over runs of one fixture, so the first run's "a b" has to go; Record is
    // kept, because its "1" is what makes the second run skip a.
    f.Actions.clear();
    const auto second = f.Make("ddd", AtFailedStep::Stop).Run();
    EXPECT_EQ(f.Actions, Words("b c"));
    EXPECT_EQ(f.Record, Words("1 2 3"));
    EXPECT_TRUE(second.Succeeded());
}

TEST(MigrationRunner, AStepCanSettleALaterOneAndTheDoneCheckIsRequired) {
    std::vector<std::string> record;
    std::vector<std::string> ran;
    MigrationRunner runner(
        {[&](const MigrationStep& s) { return std::count(record.begin(), record.end(), s.Target) > 0; },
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
    // The done check for "next" has to be asked after the first action has run. Were all checks
    // made up front, "2" would still be missing from the record and both steps would run.
    runner.Run();
    EXPECT_EQ(ran, std::vector<std::string>{"old form"});
    EXPECT_THROW(MigrationRunner({nullptr, [](const MigrationStep&) {}}), std::invalid_argument);
    // Without MarkDone each step's action leaves its own mark.
    MigrationRunner selfMarking({[](const MigrationStep&) { return false; }, nullptr});
    // The done check always says no and nothing is marked, so success here rests on the action's
    // true alone.
    selfMarking.Add({"a", "1", [] { return true; }});
    EXPECT_TRUE(selfMarking.Run().Succeeded());
}

}  // namespace
}  // namespace Quillfern::Core
