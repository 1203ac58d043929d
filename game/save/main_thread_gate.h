#pragma once
// Runs a storage action on the main thread. The focus-loss saves may be
// triggered from the native side's thread; the data provider and the
// profile are main-thread only, so such a call is handed to the main thread
// instead of running where it arrives. A handed-over action is dropped if
// the gate (a member of its owner) is gone by the time it runs.

#include <functional>
#include <thread>
#include <utility>

#include "sdk/core/lifetime.h"
#include "sdk/core/main_thread_dispatcher.h"

namespace Harrowdeck::Core::Data {

class MainThreadGate {
public:
    using Poster = std::function<void(std::function<void()>)>;

    // The calling thread is taken as the main thread; actions from other
    // threads go to `poster`, by default the main-thread dispatcher's queue.
    explicit MainThreadGate(Poster poster = &Quillfern::Core::MainThreadDispatcher::EnqueueStatic)
        : _mainThread(std::this_thread::get_id()), _poster(std::move(poster)) {}

    void Run(std::function<void()> action) const {
        if (std::this_thread::get_id() == _mainThread || !_poster) {
            action();
        } else {
            _poster(_lifetime.Guard(std::move(action)));
        }
    }

private:
    std::thread::id _mainThread;
    Poster _poster;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Harrowdeck::Core::Data
