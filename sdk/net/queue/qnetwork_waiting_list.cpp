/*
 * Keeps the waiting requests in two maps that change together: one sorts them by priority and age,
 * the other gives each id its key there, so a request can be found or removed without a scan.
 */
#include "sdk/net/queue/qnetwork_waiting_list.h"

namespace Quillfern::Network {

void QNetworkWaitingList::Add(const QNetworkRequestPtr& request) {
    const Key key{request->Model.Priority, ++_added};
    if (auto [at, fresh] = _keys.try_emplace(request->Id, key); !fresh) {
        _order.erase(at->second);  // a request waits once
        at->second = key;
    }
    _order.emplace(key, request);
}

QNetworkRequestPtr QNetworkWaitingList::TakeHead() {
    if (_order.empty()) {
        return nullptr;
    }
    auto head = _order.begin();
    QNetworkRequestPtr request = std::move(head->second);
    _order.erase(head);
    // The head's node is already gone, so the id comes from the pointer moved out above.
    _keys.erase(request->Id);
    return request;
}

QNetworkRequestPtr QNetworkWaitingList::Find(std::uint64_t id) const {
    const auto it = _keys.find(id);
    return it == _keys.end() ? nullptr : _order.at(it->second);
}

bool QNetworkWaitingList::Remove(std::uint64_t id) {
    const auto it = _keys.find(id);
    if (it == _keys.end()) {
        return false;
    }
    _order.erase(it->second);
    _keys.erase(it);
    return true;
}

}  // namespace Quillfern::Network
