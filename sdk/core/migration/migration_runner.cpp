#include "sdk/core/migration/migration_runner.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Quillfern::Core {

MigrationRunner::MigrationRunner(MigrationRecord record, Reporter report, AtFailedStep atFailure)
    : _record(std::move(record)), _report(std::move(report)), _atFailure(atFailure) {
    if (!_record.IsDone || !_record.MarkDone) {
        throw std::invalid_argument("MigrationRunner: the record needs IsDone and MarkDone");
    }
}

MigrationRunner& MigrationRunner::Add(MigrationStep step) {
    _steps.push_back(std::move(step));
    return *this;
}

MigrationRunResult MigrationRunner::Run() const {
    MigrationRunResult result;
    for (const auto& step : _steps) {
        if (_record.IsDone(step)) continue;
        if (step.RecordBeforeAction) _record.MarkDone(step);
        result.Ran.push_back(step.Name);
        bool done = false;
        std::string message;
        try {
            done = !step.Action || step.Action();
        } catch (const std::exception& e) {
            message = e.what();
        }
        if (done) {
            if (!step.RecordBeforeAction) _record.MarkDone(step);
            continue;
        }
        result.Failed.push_back(step.Name);
        if (_report) _report(step, message);
        if (_atFailure == AtFailedStep::Stop) break;
    }
    return result;
}

}  // namespace Quillfern::Core
