/*
 * Puts the caching controller, the QFR reader and the bundle reader behind one service and passes
 * calls on to them. Package pointers are checked for null here, because the caching controller is
 * handed references. Initialize must run before packages are used: it loads the registry and
 * connects the play session signal to the cache. Resource lookups by type and id skip the cache
 * and go straight to the QFR reader.
 */
#include "sdk/events/core/packages/sub_controller_packages.h"

#include <fmt/format.h>

#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/net/qfr/qfr_format.h"

namespace Quillfern::Events::Core::SubControllers {

// The reporter is shared by this object and its three parts, while the downloader is moved into
// the cache, which takes over its ownership.
SubControllerPackages::SubControllerPackages(std::shared_ptr<IPackagesReporter> reporter,
                                             std::unique_ptr<IPackagesDownloader> downloader)
    : _reporter(reporter), _caching(reporter, std::move(downloader)), _qfr(reporter), _bundles(reporter) {}

void SubControllerPackages::Initialize(Native::IQuillAppController& appController, Native::IQuillUtils& utilities) {
    // Runs before the subscription below, so a session start cannot reach the cache while its
    // registry is still unloaded.
    _caching.InitializeAndApplyUpdates(&utilities);
    // The callback captures `this`, so the subscription is kept in a member and must not outlive
    // the object. States other than started are ignored.
    _onSessionStateChanged = appController.SessionStateChanged().Subscribe([this](Native::QuillSessionState state) {
        if (state == Native::QuillSessionState::started) _caching.OnSessionChanged();
    });
}

void SubControllerPackages::RequestDownloadPackage(const MasterConfigEventPackage* package,
                                                   const EventPackageDownloadCallbackDelegate& onDone,
                                                   const AnalyticsEventMeta& meta, bool useColdUpdate,
                                                   bool isOnNewSession,
                                                   const EventPackageDownloadCallbackDelegate& onAttemptFailed) {
    // The event stands in for the missing package in the report: type name "quest" with id 42
    // gives "quest_42".
    if (package == nullptr) {
        if (_reporter) {
            _reporter->GameHandledExceptionInternal("RequestDownloadPackage", ExceptionReason::invalid_value,
                                                    fmt::format("{0}_{1}", meta.EventTypeName, meta.EventId),
                                                    "Try download null package");
        }
        // Called before this method returns, so callers must be ready for an answer during the
        // request itself. `onAttemptFailed` is not called on this path.
        if (onDone) onDone(PackageCallbackReason::Error);
        return;
    }
    _caching.Download(*package, onDone, meta, useColdUpdate, isOnNewSession, onAttemptFailed);
}

void SubControllerPackages::RequestForceLastAttempt(const MasterConfigEventPackage* package,
                                                    const AnalyticsEventMeta& meta) {
    // Null is skipped without a report here, as in the abort and remove calls below; only the
    // download request and the two tests report it.
    if (package != nullptr) _caching.ForceRunLastAttempt(*package, meta);
}

void SubControllerPackages::AbortDownloadPackage(const MasterConfigEventPackage* package) {
    if (package != nullptr) _caching.AbortDownload(*package);
}

void SubControllerPackages::RemovePackage(const MasterConfigEventPackage* package) {
    if (package != nullptr) _caching.Remove(*package);
}

void SubControllerPackages::RemovePackageUpdate(const MasterConfigEventPackage* package) {
    if (package != nullptr) _caching.RemoveUpdate(*package);
}

bool SubControllerPackages::IsPackageDownloaded(const MasterConfigEventPackage* package, bool withVersionCheck) {
    // False for null reads the same as "not downloaded", so the report is what tells the two
    // apart.
    if (package == nullptr) {
        ReportNullPackage("IsPackageDownloaded");
        return false;
    }
    return _caching.IsPackageDownloaded(*package, withVersionCheck);
}

bool SubControllerPackages::IsPackageUpdateDownloaded(const MasterConfigEventPackage* package) {
    if (package == nullptr) {
        ReportNullPackage("IsPackageUpdateDownloaded");
        return false;
    }
    // Asks a different question from IsPackageDownloaded: a version still waiting as an update
    // counts as well.
    return _caching.IsPackageDownloadedUpdatable(*package);
}

// Shared by the two tests; `source` is the name of the calling method. Does nothing without a
// reporter.
void SubControllerPackages::ReportNullPackage(const std::string& source) const {
    if (_reporter) {
        _reporter->GameHandledExceptionInternal(source, ExceptionReason::invalid_value, "Try check null package", "");
    }
}

std::string SubControllerPackages::GetQfrResourceString(std::uint32_t packageType, std::uint32_t packageId,
                                                        const std::string& resourceName) const {
    // The name is hashed here and then looked up like the hash overload, so both forms find the
    // same resource. The hash must match the one used when the package was built.
    return _qfr.GetString(packageType, packageId, QFR::HashValue::Hash(std::string_view(resourceName)));
}

std::string SubControllerPackages::GetQfrResourceString(std::uint32_t packageType, std::uint32_t packageId,
                                                        std::uint32_t resourceHash) const {
    return _qfr.GetString(packageType, packageId, resourceHash);
}

std::optional<std::vector<std::uint8_t>> SubControllerPackages::GetQfrResourceBytes(
    std::uint32_t packageType, std::uint32_t packageId, const std::string& resourceName) const {
    // Gives no value on a missing file, a missing resource or a read failure, where the string
    // form gives an empty text.
    return _qfr.GetBytes(packageType, packageId, QFR::HashValue::Hash(std::string_view(resourceName)));
}

std::optional<std::vector<std::uint8_t>> SubControllerPackages::GetQfrResourceBytes(std::uint32_t packageType,
                                                                                    std::uint32_t packageId,
                                                                                    std::uint32_t resourceHash) const {
    return _qfr.GetBytes(packageType, packageId, resourceHash);
}

}  // namespace Quillfern::Events::Core::SubControllers
