#include "sdk/persistence/storage/write_queue.h"

namespace Quillfern::LocalData {

std::uint64_t ProcessingFiles::LastTicket(const std::string& path) {
    std::lock_guard guard(_lock);
    const auto it = _lastOfPath.find(path);
    return it == _lastOfPath.end() ? 0 : it->second;
}

void ProcessingFiles::WaitQueueSync(const std::string& path) {
    const std::uint64_t ticket = LastTicket(path);
    if (ticket == 0) {
        return;
    }
    _queue.WaitFor(ticket);
    std::lock_guard guard(_lock);
    if (const auto it = _lastOfPath.find(path); it != _lastOfPath.end() && it->second == ticket) {
        _lastOfPath.erase(it);
    }
}

bool ProcessingFiles::HasPending(const std::string& path) {
    const std::uint64_t ticket = LastTicket(path);
    return ticket != 0 && !_queue.IsDone(ticket);
}

}  // namespace Quillfern::LocalData
