/*
 * Walks the declared steps in order, asks the record about each one, runs those still open and
 * collects the names of what ran and what failed. The runner keeps no progress of its own between
 * runs, so a repeated Run depends entirely on the record.
 */
#include "sdk/core/migration/migration_runner.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Quillfern::Core {

MigrationRunner::MigrationRunner(MigrationRecord record, Reporter report, AtFailedStep atFailure)
    : _record(std::move(record)), _report(std::move(report)), _atFailure(atFailure) {
    // Checked here because Run calls IsDone without testing it; the other callbacks may be empty.
    if (!_record.IsDone) throw std::invalid_argument("MigrationRunner: the record needs IsDone");
}

MigrationRunner& MigrationRunner::Add(MigrationStep step) {
    _steps.push_back(std::move(step));
    return *this;
}

void MigrationRunner::MarkDone(const MigrationStep& step) const {
    if (_record.MarkDone) _record.MarkDone(step);
}

MigrationRunResult MigrationRunner::Run() const {
    MigrationRunResult result;
    for (const auto& step : _steps) {
        if (_record.IsDone(step)) continue;
        if (step.RecordBeforeAction) MarkDone(step);
        // Added before the action runs, so a failed step is listed in both Ran and Failed.
        result.Ran.push_back(step.Name);
        bool done = false;
        std::string message;
        try {
            // A step without an action counts as done and is recorded like a successful one.
            done = !step.Action || step.Action();
        } catch (const std::exception& e) {
            message = e.what();
        }
        if (done) {
            // Steps recorded beforehand are skipped here so that MarkDone is called once per step.
            if (!step.RecordBeforeAction) MarkDone(step);
            continue;
        }
        result.Failed.push_back(step.Name);
        if (_report) _report(step, message);
        if (_atFailure == AtFailedStep::Stop) break;
    }
    return result;
}

}  // namespace Quillfern::Core
