#pragma once
// MigrationRunner: the one-shot steps that bring data saved by older
// versions into today's form. A migrator declares its steps in order (a
// name, the version or marker the step brings the data to, the action) and
// says how it keeps what has run; the runner runs the steps not yet done,
// in order, once each, and records each one that succeeds.
//
//   Core::MigrationRunner runner({.IsDone = ..., .MarkDone = ...}, report);
//   runner.Add({"to 2.7.0", "2.7.0", [&] { return MoveOldFolder(); }});
//   const auto result = runner.Run();
//
// A step fails when its action returns false or throws; the failure is
// reported (with the message of what was thrown, empty otherwise) and left
// unrecorded, so the next run tries it again. The runner then stops, or goes
// on with the next step where the migrator's steps do not build on each other.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quillfern::Core {

struct MigrationStep {
    // Names the step in reports.
    std::string Name;
    // The version or marker the step brings the data to.
    std::string Target;
    // The work: true when done; false or a throw is a failure.
    std::function<bool()> Action;
    // Recorded before the action runs: for a step that must not run twice even
    // when cut short (it is then never retried, even after a failure).
    bool RecordBeforeAction = false;
};

// How a migrator keeps what has run (a list of keys, flags in a record, a
// version text, a tag file).
struct MigrationRecord {
    std::function<bool(const MigrationStep&)> IsDone;
    // Empty where each step's action leaves its own mark (a version text it
    // writes with the data it converts).
    std::function<void(const MigrationStep&)> MarkDone;
};

enum class AtFailedStep { Stop, GoOn };

struct MigrationRunResult {
    // The steps whose action ran, in order.
    std::vector<std::string> Ran;
    // The steps that failed, in order (at most one when the runner stops).
    std::vector<std::string> Failed;

    [[nodiscard]] bool Succeeded() const { return Failed.empty(); }
};

class MigrationRunner {
public:
    using Reporter = std::function<void(const MigrationStep& step, const std::string& message)>;

    // `record.IsDone` is required; `report` may be empty.
    explicit MigrationRunner(MigrationRecord record, Reporter report = {}, AtFailedStep atFailure = AtFailedStep::Stop);

    // Declares the next step.
    MigrationRunner& Add(MigrationStep step);

    // Runs the steps not yet done, in declaration order. Whether a step is done
    // is asked right before it would run, so an earlier step may settle it.
    MigrationRunResult Run() const;

    [[nodiscard]] const std::vector<MigrationStep>& Steps() const { return _steps; }

private:
    void MarkDone(const MigrationStep& step) const;

    MigrationRecord _record;
    Reporter _report;
    AtFailedStep _atFailure;
    std::vector<MigrationStep> _steps;
};

}  // namespace Quillfern::Core
