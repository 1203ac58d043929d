/*
 * Builds one validator for each of the four packages found in the event's current list and wires
 * it to the registrar and the downloads. A validator that passes calls its lambda, which forwards
 * the parts to the matching Register method; one that fails has its flags reset and its file
 * requested again. The constructor creates the validators first, because the base class's
 * Initialize takes them together with the current and update lists. Terminate ends the validators
 * and also runs from the destructor.
 */
#include "sdk/events/types/quest/controller/bramblerun_event_packages_controller.h"

#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"

namespace Quillfern::Events::Bramblerun {

namespace {

// Linear search in which the first package of the type wins. Null means no package data, no
// current list or no such type. The result points into the record's own list, so it must not be
// kept past a change to that list.
const Core::MasterConfigEventPackage* CurrentPackage(const BramblerunEventMetaData& meta, Core::EventPackageType type) {
    if (!meta.PackagesData || !meta.PackagesData->Current) return nullptr;
    for (const auto& package : *meta.PackagesData->Current) {
        if (package.PackageType == static_cast<std::uint32_t>(type)) return &package;
    }
    return nullptr;
}

}  // namespace

BramblerunEventPackagesController::BramblerunEventPackagesController(
    Core::SubControllers::SubControllerPackages& packages, BramblerunEvent& ev,
    BramblerunEventPackagesRegistrar& registrar)
    : _ev(ev), _registrar(registrar) {
    auto validators = CreateValidators(packages);
    const auto* meta = ev.MetaData();
    // A raw pointer into the record, null when the record, its package data or the list is absent;
    // no copy is made here.
    const std::vector<Core::MasterConfigEventPackage>* current =
        meta != nullptr && meta->PackagesData && meta->PackagesData->Current ? &*meta->PackagesData->Current : nullptr;
    const std::vector<Core::MasterConfigEventPackage>* updates =
        meta != nullptr && meta->PackagesData && meta->PackagesData->Update ? &*meta->PackagesData->Update : nullptr;
    Initialize(packages, ev.AnalyticsEventMeta(), current, updates, std::move(validators), nullptr, nullptr);
    // The handler asks the event for its record each time instead of capturing the constructor's
    // pointer, and sends nothing when there is none.
    _subscriptions.push_back(PackageDownloaded().Subscribe([this](Core::EventPackageType) {
        if (const auto* data = _ev.MetaData()) BramblerunAnalytics::StateWait(*data, _ev.PackagesState());
    }));
}

BramblerunEventPackagesController::~BramblerunEventPackagesController() {
    Terminate();
}

void BramblerunEventPackagesController::Terminate() {
    // Copies under the common base type let one loop serve four different classes. An entry is
    // null when the record lacks that package.
    const std::shared_ptr<BramblerunValidatorBase> validators[] = {ValidatorBanner, ValidatorResources,
                                                                   ValidatorLocalization, ValidatorLevels};
    for (const auto& validator : validators) {
        if (validator) validator->Terminate();
    }
}

// Runs inside the constructor once _ev and _registrar are bound. Each validator is owned twice, by
// its public member and by the returned map.
BramblerunEventPackagesController::Validators BramblerunEventPackagesController::CreateValidators(
    Core::SubControllers::SubControllerPackages& packages) {
    Validators validators;
    const auto* meta = _ev.MetaData();
    if (meta == nullptr) return validators;
    const auto source = [this]() -> const BramblerunEventMetaData* { return _ev.MetaData(); };
    const auto add = [&](Core::EventPackageType type, std::shared_ptr<BramblerunValidatorBase> validator) {
        // The raw pointer is taken before the validator is moved into the map. The handler
        // captures it instead of a shared_ptr, which would make the validator's own Fail event
        // keep the validator alive.
        auto* raw = validator.get();
        _subscriptions.push_back(validator->Fail().Subscribe([this, raw, type] {
            raw->ResetFlags();
            // With no file controller for the type, only the flags are reset and no download
            // starts.
            if (auto* file = GetPackageFileController(type)) file->ReDownloadBrokenPackage(false);
        }));
        validators.emplace(type, std::move(validator));
    };
    if (const auto* package = CurrentPackage(*meta, Core::EventPackageType::Banner)) {
        ValidatorBanner = std::make_shared<BramblerunValidatorBanner>(
            *package, packages, source,
            [this](const BramblerunEventBannerData&, const std::shared_ptr<Localization::ILocalizationFiles>& files,
                   const std::shared_ptr<Core::IEventThemesProvider>& themes) {
                _registrar.RegisterBanner(files, themes);
            });
        add(Core::EventPackageType::Banner, ValidatorBanner);
    }
    if (const auto* package = CurrentPackage(*meta, Core::EventPackageType::Resources)) {
        ValidatorResources = std::make_shared<BramblerunValidatorResources>(
            *package, packages, source,
            [this](const BramblerunEventBundleData&, const std::shared_ptr<UI::UiSceneSettingsBase>& scene,
                   const std::shared_ptr<Core::IEventThemesProvider>& themes,
                   const std::shared_ptr<SoundEngine::ISoundEngineSettings>& sounds) {
                _registrar.RegisterResources(scene, themes, sounds);
            });
        add(Core::EventPackageType::Resources, ValidatorResources);
    }
    if (const auto* package = CurrentPackage(*meta, Core::EventPackageType::Localization)) {
        ValidatorLocalization = std::make_shared<BramblerunValidatorLocalization>(
            *package, packages, source, [this](const std::shared_ptr<Localization::ILocalizationFiles>& files) {
                _registrar.RegisterLocalization(files);
            });
        add(Core::EventPackageType::Localization, ValidatorLocalization);
    }
    if (const auto* package = CurrentPackage(*meta, Core::EventPackageType::Levels)) {
        // The segment is passed as a callback, so the validator reads the event's value when it
        // asks, not the one at construction.
        ValidatorLevels = std::make_shared<BramblerunValidatorLevels>(
            *package, packages, source,
            [this](const BramblerunEventBalanceData& balance, const BramblerunEventSequenceData* sequence, bool changed,
                   std::uint8_t segment) { _registrar.RegisterLevels(balance, sequence, changed, segment); },
            [this] { return _ev.GetSegment(); });
        add(Core::EventPackageType::Levels, ValidatorLevels);
    }
    return validators;
}

}  // namespace Quillfern::Events::Bramblerun
