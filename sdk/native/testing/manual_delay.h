#pragma once
// A real-time delay scheduler driven by the test: Fire runs the pending
// actions on the calling thread (the test's main thread).

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "sdk/core/i_stoppable.h"
#include "sdk/native/config/config_timeout_handler.h"

namespace Quillfern::Native::Testing {

class ManualDelay {
public:
    struct Pending : Core::IStoppable {
        std::function<void()> Action;
        double Seconds = 0;
        bool Stopped = false;
        void Stop() override { Stopped = true; }
    };

    ManualDelay() {
        ConfigTimeoutHandler::SetRealTimeDelay([this](double seconds, std::function<void()> action) {
            auto pending = std::make_shared<Pending>();
            pending->Action = std::move(action);
            pending->Seconds = seconds;
            std::lock_guard lock(_mutex);
            _pending.push_back(pending);
            return pending;
        });
    }
    ~ManualDelay() { ConfigTimeoutHandler::SetRealTimeDelay(nullptr); }

    // Runs every pending action that was not stopped.
    void Fire() {
        std::vector<std::shared_ptr<Pending>> due;
        {
            std::lock_guard lock(_mutex);
            due.swap(_pending);
        }
        for (auto& p : due) {
            if (!p->Stopped && p->Action) p->Action();
        }
    }
    [[nodiscard]] std::vector<double> PendingSeconds() {
        std::lock_guard lock(_mutex);
        std::vector<double> out;
        for (auto& p : _pending) out.push_back(p->Seconds);
        return out;
    }

private:
    std::mutex _mutex;
    std::vector<std::shared_ptr<Pending>> _pending;
};

}  // namespace Quillfern::Native::Testing
