/*
 * Runs the downloads and checks of an event's packages, with one file controller per package type.
 * Initialize builds these controllers and connects them and the validators, so it must come first;
 * until then there is nothing to download or check. A finished download reaches
 * OnPackageDownloaded and a failed one OnDownloadProblem, and both pass the news on as events.
 * Validation waits for AllowValidations: packages already here are checked in one pass, later ones
 * as they arrive. Cross validators run only when the package validators they depend on are valid.
 */
#include "sdk/events/core/common/packages/common_event_packages_controller.h"

#include <algorithm>

#include "sdk/events/core/common/packages/master_config_event_package_ext.h"
#include "sdk/native/utils/quill_utils.h"

namespace Quillfern::Events::Core {

void CommonEventPackagesController::Initialize(SubControllers::SubControllerPackages& packages,
                                               const AnalyticsEventMeta& meta,
                                               const std::vector<MasterConfigEventPackage>* eventPackages,
                                               const std::vector<MasterConfigEventPackage>* updates,
                                               Validators validators, const CrossValidators* crossValidators,
                                               Native::IQuillUtils* utilities) {
    _validators = std::move(validators);
    if (crossValidators != nullptr) _crossValidators = *crossValidators;
    _utilities = utilities;

    if (eventPackages != nullptr) {
        for (const auto& package : *eventPackages) {
            const auto type = static_cast<EventPackageType>(package.PackageType);
            // The first package of a type wins; further ones of the same type are ignored.
            if (_files.contains(type)) continue;
            _files.emplace(type, std::make_unique<CommonEventPackageFileController>(
                                     package, MasterConfigEventPackageExt::GetPackage(updates, type), packages, meta));
        }
    }
    // A second loop, after the map is filled: callbacks are connected here, and no download starts
    // until StartDownload.
    for (auto& [type, file] : _files) {
        // A plain copy for the callback to hold by value, as the loop's binding ends with each
        // turn.
        const auto t = type;
        file->Initialize([] {}, [this, t] { OnPackageDownloaded(t); },
                         [this](PackageCallbackReason reason) { OnDownloadProblem(reason); },
                         [this](PackageCallbackReason reason) { _downloadAttemptFailReceived.Raise(reason); });
    }
    for (auto& [type, validator] : _validators) {
        if (!validator) continue;
        _validatorFails.push_back(validator->Fail().Subscribe([this] {
            // Set before the event is raised, so code run by the event already finds the failure
            // recorded.
            _validatorsHaveInvalid = true;
            _validationFailReceived.Raise();
        }));
    }
    for (auto& [validator, types] : _crossValidators) {
        // An empty validator is skipped here and in the passes below, and IsAllValid counts it as
        // valid.
        if (!validator) continue;
        _validatorFails.push_back(validator->Fail().Subscribe([this] {
            _crossValidatorsHaveInvalid = true;
            _crossValidationFailReceived.Raise();
        }));
    }
}

void CommonEventPackagesController::StartDownload() {
    for (auto& [type, file] : _files) file->StartDownload();
}

void CommonEventPackagesController::ForceRunLastAttempt() {
    for (auto& [type, file] : _files) file->ForceRunLastAttempt();
}

void CommonEventPackagesController::StopDownload() {
    for (auto& [type, file] : _files) file->StopDownload();
}

void CommonEventPackagesController::RestartDownload() {
    for (auto& [type, file] : _files) file->RestartDownload();
}

bool CommonEventPackagesController::IsAllDownloadRequestFinished() const {
    // With no packages this is true, as there is nothing to wait for; the same holds for
    // IsAllDownloaded. A failed request also counts as finished, so this can be true while
    // IsAllDownloaded is false.
    return std::ranges::all_of(_files, [](const auto& f) { return f.second->IsDownloadRequestFinished(); });
}

bool CommonEventPackagesController::IsAllDownloaded() const {
    return std::ranges::all_of(_files, [](const auto& f) { return f.second->IsDownloaded(); });
}

bool CommonEventPackagesController::IsHaveSpaceToDownload() const {
    // With no utilities to ask, the download is not held back.
    if (_utilities == nullptr) return true;
    std::uint32_t needed = 0;  // summed as the package sizes are: unsigned 32-bit
    for (const auto& [type, file] : _files)
        if (!file->IsDownloaded()) needed += file->MainPackage().SizeBytes;
    // An exact fit is enough. Packages already downloaded add nothing: with sizes 30 and 50 and
    // the first one here, 50 free bytes will do.
    return _utilities->GetAvailableDiskMemoryBytes() >= static_cast<std::int64_t>(needed);
}

CommonEventPackageFileController* CommonEventPackagesController::GetPackageFileController(EventPackageType type) const {
    const auto it = _files.find(type);
    return it == _files.end() ? nullptr : it->second.get();
}

ICommonEventPackageValidator* CommonEventPackagesController::GetPackageValidator(EventPackageType type) const {
    const auto it = _validators.find(type);
    return it == _validators.end() ? nullptr : it->second.get();
}

void CommonEventPackagesController::SetNewUpdates(const std::vector<MasterConfigEventPackage>* updates) {
    // A null or empty list means no updates, and each file then drops the one it had pending.
    const bool any = updates != nullptr && !updates->empty();
    for (auto& [type, file] : _files)
        file->StartDownloadUpdates(any ? MasterConfigEventPackageExt::GetPackage(updates, type) : nullptr);
}

void CommonEventPackagesController::AllowValidations() {
    _validationAllowed = true;
    // Catches up on packages that arrived before validation was allowed, since OnPackageDownloaded
    // left them unchecked.
    ValidationPass();
}

bool CommonEventPackagesController::IsAllValid() const {
    const bool packages =
        std::ranges::all_of(_validators, [](const auto& v) { return !v.second || v.second->IsPackageValid(); });
    const bool combinations =
        std::ranges::all_of(_crossValidators, [](const auto& v) { return !v.first || v.first->IsValid(); });
    return packages && combinations;
}

void CommonEventPackagesController::OnPackageDownloaded(EventPackageType type) {
    // Raised before the checks, so listeners hear of a package that may still prove invalid. A
    // listener may call AllowValidations here; the pass then validates this package, and the test
    // below keeps it from being validated twice.
    _packageDownloaded.Raise(type);
    if (!_validationAllowed) return;
    auto* validator = GetPackageValidator(type);
    if (validator == nullptr || validator->IsPackageValidated()) return;
    validator->Validate();
    // Only a newly valid package can complete a combination, so a failed one starts no cross
    // validation.
    if (validator->IsPackageValid()) CrossValidationPass();
}

void CommonEventPackagesController::OnDownloadProblem(PackageCallbackReason reason) {
    // The error flags add up: a space error followed by an offline error leaves both set, and
    // nothing here clears them.
    switch (reason) {
        case PackageCallbackReason::NoSpace:
            _downloadHasSpaceError = true;
            break;
        case PackageCallbackReason::NoInternet:
            _downloadHasOfflineError = true;
            break;
        default:
            _downloadHasOtherError = true;
            break;
    }
    _downloadFailReceived.Raise(reason);
}

void CommonEventPackagesController::ValidationPass() {
    bool anyValid = false;
    for (auto& [type, validator] : _validators) {
        if (!validator) continue;
        auto* file = GetPackageFileController(type);
        if (file == nullptr || !file->IsDownloaded() || validator->IsPackageValidated()) continue;
        validator->Validate();
        // Keeps an earlier success: valid followed by invalid still gives true, so the cross pass
        // runs once after the loop, when all package results are known.
        anyValid = validator->IsPackageValid() || anyValid;
    }
    if (anyValid) CrossValidationPass();
}

void CommonEventPackagesController::CrossValidationPass() {
    for (auto& [validator, types] : _crossValidators) {
        if (!validator || validator->IsValidated()) continue;
        // Each listed type needs a validator that says valid. A type without one keeps the
        // combination from ever running, while an empty list of types is ready at once.
        const bool ready = std::ranges::all_of(types, [this](EventPackageType type) {
            const auto* packageValidator = GetPackageValidator(type);
            return packageValidator != nullptr && packageValidator->IsPackageValid();
        });
        if (ready) validator->Validate();
    }
}

}  // namespace Quillfern::Events::Core
