#pragma once
// Delivery of download callbacks from snapshots, one callback at a time, so
// that a callback may abort downloads (its own or others) while the
// delivery runs: an aborted request hears nothing more from a running
// delivery, and a start pass does not start it.

#include <functional>
#include <memory>
#include <vector>

#include "sdk/events/core/downloads/package_request.h"

namespace Quillfern::Events::Core {

using PackageRequestList = std::vector<std::shared_ptr<PackageRequest>>;

class InternalCallbackInvoker {
public:
    // Calls each of `callbacks` (copied first; empty entries skipped) with
    // `reason` until `request` is aborted.
    static void Invoke(PackageRequestAborted& aborted, const PackageRequest& request,
                       const std::vector<EventPackageDownloadCallbackDelegate>& callbacks,
                       PackageCallbackReason reason);
};

class InternalCdnFailInvoker {
public:
    // Error to every callback of every request, request by request; a request
    // aborted meanwhile loses the rest of its callbacks.
    static void Invoke(PackageRequestAborted& aborted, const PackageRequestList& requests);
};

class InternalStartDownloadInvoker {
public:
    // Calls `start` for each request in order, leaving out those aborted
    // meanwhile.
    static void Invoke(PackageRequestAborted& aborted, const PackageRequestList& requests,
                       const std::function<void(const std::shared_ptr<PackageRequest>&)>& start);
};

}  // namespace Quillfern::Events::Core
