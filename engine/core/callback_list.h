#pragma once
// CallbackList: the engine's own list of notification callbacks (scene loaded,
// quitting, frame phases). Main-thread only. Raising walks a copy of the list,
// so callbacks may add or remove callbacks (themselves included) while it runs;
// a callback removed during a raise is not called afterwards in that raise.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <typename... Args>
class CallbackList {
public:
    using Token = std::uint64_t;
    using Callback = std::function<void(Args...)>;

    // Adds a callback; the token removes it. Tokens are never 0.
    Token Add(Callback callback) {
        const Token token = ++_lastToken;
        _entries.push_back({token, std::make_shared<Callback>(std::move(callback))});
        return token;
    }

    // Removes the callback of `token`; unknown tokens are ignored.
    void Remove(Token token) {
        std::erase_if(_entries, [token](const Entry& e) { return e.token == token; });
    }

    void Clear() { _entries.clear(); }
    [[nodiscard]] bool Empty() const { return _entries.empty(); }

    // Calls the callbacks in the order they were added.
    void Raise(Args... args) const {
        const auto snapshot = _entries;
        for (const auto& entry : snapshot) {
            if (!Contains(entry.token)) continue;
            (*entry.callback)(args...);
        }
    }

private:
    struct Entry {
        Token token;
        std::shared_ptr<Callback> callback;
    };
    [[nodiscard]] bool Contains(Token token) const {
        return std::any_of(_entries.begin(), _entries.end(), [token](const Entry& e) { return e.token == token; });
    }
    std::vector<Entry> _entries;
    Token _lastToken = 0;
};

}  // namespace Engine
