/*
 * Runs callbacks over a private copy taken at the start, with a subscription to the abort event
 * held for the length of the loop. An abort raised from inside a callback edits that copy, so the
 * loop finds the entries gone. Each item is moved out and popped before it is called, because the
 * call may clear the container it came from.
 */
#include "sdk/events/core/downloads/download_callback_invokers.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace Quillfern::Events::Core {

void InternalCallbackInvoker::Invoke(PackageRequestAborted& aborted, const PackageRequest& request,
                                     const std::vector<EventPackageDownloadCallbackDelegate>& callbacks,
                                     PackageCallbackReason reason) {
    if (callbacks.empty()) return;
    std::deque<EventPackageDownloadCallbackDelegate> left(callbacks.begin(), callbacks.end());
    const auto sub = aborted.Subscribe([&](const PackageRequest& gone) {
        // Compared by address, so another request for the same version does not match.
        if (&gone == &request) left.clear();
    });
    while (!left.empty()) {
        const auto callback = std::move(left.front());
        left.pop_front();
        if (callback) callback(reason);
    }
}

void InternalCdnFailInvoker::Invoke(PackageRequestAborted& aborted, const PackageRequestList& requests) {
    std::deque<std::pair<std::shared_ptr<PackageRequest>, std::deque<EventPackageDownloadCallbackDelegate>>> left;
    for (const auto& request : requests) {
        left.emplace_back(request, std::deque<EventPackageDownloadCallbackDelegate>(request->Callbacks.begin(),
                                                                                    request->Callbacks.end()));
    }
    const auto sub = aborted.Subscribe([&](const PackageRequest& gone) {
        for (auto& [request, callbacks] : left) {
            // The list is emptied but its entry stays, because the loop may be holding a reference
            // to this very list; the loop drops empty entries itself.
            if (request.get() == &gone) callbacks.clear();
        }
    });
    while (!left.empty()) {
        auto& callbacks = left.front().second;
        if (callbacks.empty()) {
            left.pop_front();
            continue;
        }
        const auto callback = std::move(callbacks.front());
        callbacks.pop_front();
        if (callback) callback(PackageCallbackReason::Error);
    }
}

void InternalStartDownloadInvoker::Invoke(PackageRequestAborted& aborted, const PackageRequestList& requests,
                                          const std::function<void(const std::shared_ptr<PackageRequest>&)>& start) {
    std::deque<std::shared_ptr<PackageRequest>> left(requests.begin(), requests.end());
    const auto sub = aborted.Subscribe([&](const PackageRequest& gone) {
        // The request being started has already left the queue, so this touches just those still
        // to come.
        std::erase_if(left, [&](const auto& request) { return request.get() == &gone; });
    });
    while (!left.empty()) {
        const auto request = std::move(left.front());
        left.pop_front();
        start(request);
    }
}

}  // namespace Quillfern::Events::Core
