#pragma once
// CommonEventPackagesController: all packages of one event. It keeps one
// file controller per package type, runs the event type's validators once
// validations are allowed, and keeps error flags that are only ever set:
// why downloads failed (offline, no space, other) and whether a package or a
// combination of packages is invalid. Its notices tell the event and its
// screen opener as things happen.
//
//   controller.Initialize(packages, meta, &event.Packages, &pendingUpdates, validators, nullptr, utils);
//   controller.StartDownload();
//   ... once the start conditions are met: controller.AllowValidations();

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "sdk/core/event.h"
#include "sdk/events/core/common/packages/common_event_package_file_controller.h"
#include "sdk/events/core/common/packages/common_event_package_validators.h"

namespace Quillfern::Native {
class IQuillUtils;
}

namespace Quillfern::Events::Core {

class CommonEventPackagesController {
public:
    using Validators = std::map<EventPackageType, std::shared_ptr<ICommonEventPackageValidator>>;
    // Each cross validator with the package types it checks together.
    using CrossValidators =
        std::vector<std::pair<std::shared_ptr<ICommonEventCrossValidator>, std::vector<EventPackageType>>>;

    CommonEventPackagesController() = default;
    virtual ~CommonEventPackagesController() = default;
    CommonEventPackagesController(const CommonEventPackagesController&) = delete;
    CommonEventPackagesController& operator=(const CommonEventPackagesController&) = delete;

    // One file controller per package of `packages` (null: none), with its
    // pending update from `updates`; a second package of a type already
    // taken is ignored. `crossValidators` and `utilities` may be null.
    void Initialize(SubControllers::SubControllerPackages& packages, const AnalyticsEventMeta& meta,
                    const std::vector<MasterConfigEventPackage>* eventPackages,
                    const std::vector<MasterConfigEventPackage>* updates, Validators validators,
                    const CrossValidators* crossValidators, Native::IQuillUtils* utilities);

    void StartDownload();
    void ForceRunLastAttempt();
    void StopDownload();
    void RestartDownload();

    // True with no packages.
    [[nodiscard]] bool IsAllDownloadRequestFinished() const;
    [[nodiscard]] bool IsAllDownloaded() const;
    // Free space covers the main packages not yet downloaded (always true
    // without device utilities).
    [[nodiscard]] bool IsHaveSpaceToDownload() const;

    [[nodiscard]] CommonEventPackageFileController* GetPackageFileController(EventPackageType type) const;
    [[nodiscard]] ICommonEventPackageValidator* GetPackageValidator(EventPackageType type) const;
    [[nodiscard]] CrossValidators GetCrossValidators() const { return _crossValidators; }

    // Each package's pending update becomes the first of its type in the
    // list; a null or empty list drops every pending update.
    void SetNewUpdates(const std::vector<MasterConfigEventPackage>* updates);
    // Turns validation on and validates what is downloaded already.
    void AllowValidations();
    [[nodiscard]] bool IsAllValid() const;

    [[nodiscard]] bool DownloadHasOfflineError() const { return _downloadHasOfflineError; }
    [[nodiscard]] bool DownloadHasSpaceError() const { return _downloadHasSpaceError; }
    [[nodiscard]] bool DownloadHasOtherError() const { return _downloadHasOtherError; }
    [[nodiscard]] bool ValidatorsHaveInvalid() const { return _validatorsHaveInvalid; }
    [[nodiscard]] bool CrossValidatorsHaveInvalid() const { return _crossValidatorsHaveInvalid; }

    Quillfern::Core::Event<EventPackageType>& PackageDownloaded() { return _packageDownloaded; }
    Quillfern::Core::Event<PackageCallbackReason>& DownloadFailReceived() { return _downloadFailReceived; }
    Quillfern::Core::Event<PackageCallbackReason>& DownloadAttemptFailReceived() {
        return _downloadAttemptFailReceived;
    }
    Quillfern::Core::Event<>& ValidationFailReceived() { return _validationFailReceived; }
    Quillfern::Core::Event<>& CrossValidationFailReceived() { return _crossValidationFailReceived; }

protected:
    [[nodiscard]] const std::map<EventPackageType, std::unique_ptr<CommonEventPackageFileController>>& FileControllers()
        const {
        return _files;
    }

private:
    void OnPackageDownloaded(EventPackageType type);
    void OnDownloadProblem(PackageCallbackReason reason);
    void ValidationPass();
    void CrossValidationPass();

    // Notices first: the file controllers' callbacks raise them.
    Quillfern::Core::Event<EventPackageType> _packageDownloaded;
    Quillfern::Core::Event<PackageCallbackReason> _downloadFailReceived, _downloadAttemptFailReceived;
    Quillfern::Core::Event<> _validationFailReceived, _crossValidationFailReceived;

    std::map<EventPackageType, std::unique_ptr<CommonEventPackageFileController>> _files;
    Validators _validators;
    CrossValidators _crossValidators;
    std::vector<Quillfern::Core::Subscription> _validatorFails;
    Native::IQuillUtils* _utilities = nullptr;
    bool _validationAllowed = false;
    bool _downloadHasOfflineError = false;
    bool _downloadHasSpaceError = false;
    bool _downloadHasOtherError = false;
    bool _validatorsHaveInvalid = false;
    bool _crossValidatorsHaveInvalid = false;
};

}  // namespace Quillfern::Events::Core
