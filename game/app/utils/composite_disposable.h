#pragma once
// CompositeDisposable: an ordered list of dispose steps, run once, in the
// order they were added. A step that throws does not stop the rest: every
// step runs, then the first exception is thrown again.

#include <functional>
#include <memory>
#include <vector>

namespace Harrowdeck::App {

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // A step added after Dispose runs at the next Dispose.
    void Add(std::function<void()> dispose) { _disposables.push_back(std::move(dispose)); }
    // Adds `object->Dispose()`; the list keeps the object alive until then.
    template <typename T>
    void Add(std::shared_ptr<T> object) {
        if (object) _disposables.push_back([object = std::move(object)] { object->Dispose(); });
    }
    [[nodiscard]] std::size_t Count() const { return _disposables.size(); }

    // Runs and drops every step; rethrows the first exception any step threw.
    void Dispose();

private:
    std::vector<std::function<void()>> _disposables;
};

}  // namespace Harrowdeck::App
