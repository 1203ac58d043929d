#pragma once
// PackagesDownloader: fetches package versions from the CDN into their
// update files for the package cache. One request per package version,
// however many callers ask; the request waits for the CDN list, tries the
// bases in the list's order (each base with the request queue's own
// retries), checks the file's size and CRC, and on success hands the
// version to the package cache through one of its two registration
// callbacks. Every caller hears the outcome of each pass; a failed request
// stays and is tried again from the first base at the next start pass (the
// CDN list arriving, or a play session starting).
//
//   PackagesDownloader downloader(network);
//   downloader.Initialize(&utils, addToRegistry, addToUpdate);  // asks for the CDN list
//   downloader.Download(package, meta, onDone, false, false, nullptr);
//
// Callers may abort downloads from inside any callback. Main thread only;
// the CRC of a file is computed on the CRC service's worker thread while
// the main thread waits.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"
#include "sdk/events/core/downloads/cdn_controller.h"
#include "sdk/events/core/downloads/download_callback_invokers.h"
#include "sdk/events/core/downloads/package_request.h"
#include "sdk/events/core/network/sub_controller_network.h"
#include "sdk/events/core/packages/i_packages_downloader.h"

namespace Quillfern::Events::Core {

class PackagesDownloader final : public IPackagesDownloader {
public:
    // The network sub-controller must outlive this object.
    explicit PackagesDownloader(SubControllerNetwork& network);
    PackagesDownloader(const PackagesDownloader&) = delete;
    PackagesDownloader& operator=(const PackagesDownloader&) = delete;

    // Keeps the collaborators and asks for the CDN list. Without utilities
    // the free-space test is left out.
    void Initialize(Native::IQuillUtils* utilities, PackageCallback addToRegistry,
                    PackageCallback addToUpdate) override;
    // Joins the version's request when there is one (adding the callbacks,
    // and the cold update when asked); otherwise makes one and starts it at
    // once when the CDN list is held, or at the next start pass when
    // isOnNewSession is set or the list is not there yet.
    void Download(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta,
                  EventPackageDownloadCallbackDelegate onDone, bool useColdUpdate, bool isOnNewSession,
                  EventPackageDownloadCallbackDelegate onAttemptFailed) override;
    // The version's running or next attempt becomes its last.
    void ForceRunLastAttempt(const MasterConfigEventPackage& package, const AnalyticsEventMeta& meta) override;
    // Stops the version's request; its callbacks are never called again.
    void AbortDownload(const MasterConfigEventPackage& package) override;
    void OnSessionChanged() override;

    [[nodiscard]] bool IsPackageInProcess(const MasterConfigEventPackage& package,
                                          std::shared_ptr<PackageRequest>* request = nullptr) const;
    [[nodiscard]] PackageRequestAborted& RequestAborted() { return _requestAborted; }
    [[nodiscard]] CdnController& Cdn() { return _cdn; }

private:
    [[nodiscard]] std::shared_ptr<PackageRequest> Find(const MasterConfigEventPackage& package) const;
    [[nodiscard]] bool IsInProcess(const PackageRequest& request) const;
    void OnCdnReceived();
    void OnCdnFailed();
    // The start pass: every request that is not started, from the first base.
    void StartDownload();
    void Prepare(PackageRequest& request) const;
    void StartDownload(const std::shared_ptr<PackageRequest>& request);
    void OnAttemptFailed(const std::shared_ptr<PackageRequest>& request, PackageCallbackReason reason);
    void OnPackageRequestResult(const std::shared_ptr<PackageRequest>& request, PackageCallbackReason reason,
                                const OptionalText& reasonName, const OptionalText& message, const std::string& url);

    SubControllerNetwork& _network;
    Native::IQuillUtils* _utilities = nullptr;
    PackageCallback _addToRegistry;
    PackageCallback _addToUpdate;
    PackageRequestList _inProcess;
    bool _isCdnCorrect = false;
    std::uint64_t _attempts = 0;
    CdnController _cdn;
    PackageRequestAborted _requestAborted;
    Quillfern::Core::Subscription _onCdnReceived;
    Quillfern::Core::Subscription _onCdnFailed;
    Quillfern::Core::Lifetime _lifetime;
};

}  // namespace Quillfern::Events::Core
