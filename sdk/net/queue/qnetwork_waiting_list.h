#pragma once
// The queue's waiting list: highest priority first and, among equal
// priorities, the request added last first (a request is placed before the
// first waiting one whose priority is lower than or equal to its own).
// Adding and taking the head cost O(log n); lookups by id O(log n).

#include <cstdint>
#include <map>
#include <unordered_map>

#include "sdk/net/queue/qnetwork_request.h"

namespace Quillfern::Network {

class QNetworkWaitingList {
public:
    void Add(const QNetworkRequestPtr& request);
    // The head, removed from the list; null when the list is empty.
    QNetworkRequestPtr TakeHead();
    // The waiting request with that id, or null.
    [[nodiscard]] QNetworkRequestPtr Find(std::uint64_t id) const;
    // False when no request with that id waits.
    bool Remove(std::uint64_t id);
    [[nodiscard]] std::size_t Size() const { return _order.size(); }
    [[nodiscard]] bool Empty() const { return _order.empty(); }

private:
    struct Key {
        int Priority;
        std::uint64_t Added;  // later additions sort first among equal priorities
        bool operator<(const Key& other) const {
            return Priority != other.Priority ? Priority > other.Priority : Added > other.Added;
        }
    };

    std::map<Key, QNetworkRequestPtr> _order;
    std::unordered_map<std::uint64_t, Key> _keys;
    std::uint64_t _added = 0;
};

}  // namespace Quillfern::Network
