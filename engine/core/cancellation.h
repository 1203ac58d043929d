#pragma once
// Cancellation: a CancellationTokenSource cancels; the CancellationTokens it
// hands out observe it. Callbacks registered on a token run once, on the
// thread that cancels (at once, on the registering thread, when already
// cancelled). Thread-safe. A default token is never cancelled.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

namespace Internal {
struct CancellationState {
    std::mutex mutex;
    bool cancelled = false;
    std::uint64_t lastId = 0;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
};
}  // namespace Internal

class CancellationToken {
public:
    CancellationToken() = default;
    [[nodiscard]] bool IsCancellationRequested() const;
    [[nodiscard]] bool CanBeCancelled() const { return static_cast<bool>(_state); }
    // Returns an id for Unregister; 0 when the callback ran at once or the
    // token cannot be cancelled.
    std::uint64_t Register(std::function<void()> callback) const;
    void Unregister(std::uint64_t id) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Internal::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<Internal::CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<Internal::CancellationState>()) {}
    [[nodiscard]] CancellationToken Token() const { return CancellationToken(_state); }
    [[nodiscard]] bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }
    // Marks cancelled and runs the registered callbacks (once; later calls do
    // nothing).
    void Cancel();

private:
    std::shared_ptr<Internal::CancellationState> _state;
};

}  // namespace Engine
