#pragma once
// CatchAndLogFaulted: reports the error of a background task that nobody
// waits for, as the storage's "unexpected_task_exception".
//
//   CatchAndLogFaulted(analytic->SendWriteFailureAsync(...), analytic);

#include <exception>
#include <memory>
#include <string>

#include "engine/core/task.h"
#include "sdk/persistence/storage/analytic_events.h"

namespace Quillfern::LocalData {

// The message of a stored error ("unknown error" for a non-standard one).
[[nodiscard]] inline std::string DescribeError(const std::exception_ptr& error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

// The task source of work handed to the main-thread queue. When the work is
// dropped without running (the queue is cleared at shutdown), the task ends
// as cancelled rather than never, so its continuations do not keep it alive.
template <typename T>
class QueuedTaskSource {
public:
    QueuedTaskSource() : _holder(std::make_shared<Holder>()) {}
    [[nodiscard]] Engine::Task<T> GetTask() const { return _holder->Source.GetTask(); }
    [[nodiscard]] Engine::TaskSource<T>& Source() const { return _holder->Source; }

private:
    struct Holder {
        Engine::TaskSource<T> Source;
        ~Holder() { Source.TrySetCanceled(); }
    };
    std::shared_ptr<Holder> _holder;
};

// Once `task` ends with an error (not on success, not when cancelled), a
// worker thread reports it through `analytic`, if that still exists. The
// answer ends as `task` did, after the report was made.
template <typename T>
Engine::Task<T> CatchAndLogFaulted(const Engine::Task<T>& task, std::weak_ptr<AnalyticEvents> analytic) {
    return task.ContinueWith([analytic = std::move(analytic)](const Engine::Task<T>& done) -> T {
        if (done.IsFaulted()) {
            if (auto reporter = analytic.lock()) reporter->SendUnexpectedTaskException(DescribeError(done.Exception()));
        }
        return done.Result();
    });
}

}  // namespace Quillfern::LocalData
