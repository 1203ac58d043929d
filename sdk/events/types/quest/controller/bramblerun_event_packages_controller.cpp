#include "sdk/events/types/quest/controller/bramblerun_event_packages_controller.h"

#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"
#include "sdk/events/types/quest/controller/bramblerun_validator_banner.h"
#include "sdk/events/types/quest/controller/bramblerun_validator_resources.h"
#include "sdk/events/types/quest/packages/bramblerun_validator_levels.h"
#include "sdk/events/types/quest/packages/bramblerun_validator_localization.h"

namespace Quillfern::Events::Bramblerun {

namespace {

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
    const std::vector<Core::MasterConfigEventPackage>* current =
        meta != nullptr && meta->PackagesData && meta->PackagesData->Current ? &*meta->PackagesData->Current : nullptr;
    const std::vector<Core::MasterConfigEventPackage>* updates =
        meta != nullptr && meta->PackagesData && meta->PackagesData->Update ? &*meta->PackagesData->Update : nullptr;
    Initialize(packages, ev.AnalyticsEventMeta(), current, updates, std::move(validators), nullptr, nullptr);
    _subscriptions.push_back(PackageDownloaded().Subscribe([this](Core::EventPackageType) {
        if (const auto* data = _ev.MetaData()) BramblerunAnalytics::StateWait(*data, _ev.PackagesState());
    }));
}

BramblerunEventPackagesController::~BramblerunEventPackagesController() {
    Terminate();
}

void BramblerunEventPackagesController::Terminate() {
    for (const auto& validator : _validators) validator->Terminate();
}

BramblerunEventPackagesController::Validators BramblerunEventPackagesController::CreateValidators(
    Core::SubControllers::SubControllerPackages& packages) {
    Validators validators;
    const auto* meta = _ev.MetaData();
    if (meta == nullptr) return validators;
    const auto source = [this]() -> const BramblerunEventMetaData* { return _ev.MetaData(); };
    const auto add = [&](Core::EventPackageType type, std::shared_ptr<BramblerunValidatorBase> validator) {
        auto* raw = validator.get();
        _subscriptions.push_back(validator->Fail().Subscribe([this, raw, type] {
            raw->ResetFlags();
            if (auto* file = GetPackageFileController(type)) file->ReDownloadBrokenPackage(false);
        }));
        _validators.push_back(validator);
        validators.emplace(type, std::move(validator));
    };
    if (const auto* package = CurrentPackage(*meta, Core::EventPackageType::Banner)) {
        add(Core::EventPackageType::Banner,
            std::make_shared<BramblerunValidatorBanner>(
                *package, packages, source,
                [this](const BramblerunEventBannerData&, const std::shared_ptr<Localization::ILocalizationFiles>& files,
                       const std::shared_ptr<Core::IEventThemesProvider>& themes) {
                    _registrar.RegisterBanner(files, themes);
                }));
    }
    if (const auto* package = CurrentPackage(*meta, Core::EventPackageType::Resources)) {
        add(Core::EventPackageType::Resources,
            std::make_shared<BramblerunValidatorResources>(
                *package, packages, source,
                [this](const BramblerunEventBundleData&, const std::shared_ptr<UI::UiSceneSettingsBase>& scene,
                       const std::shared_ptr<Core::IEventThemesProvider>& themes,
                       const std::shared_ptr<SoundEngine::ISoundEngineSettings>& sounds) {
                    _registrar.RegisterResources(scene, themes, sounds);
                }));
    }
    if (const auto* package = CurrentPackage(*meta, Core::EventPackageType::Localization)) {
        add(Core::EventPackageType::Localization,
            std::make_shared<BramblerunValidatorLocalization>(
                *package, packages, source, [this](const std::shared_ptr<Localization::ILocalizationFiles>& files) {
                    _registrar.RegisterLocalization(files);
                }));
    }
    if (const auto* package = CurrentPackage(*meta, Core::EventPackageType::Levels)) {
        add(Core::EventPackageType::Levels,
            std::make_shared<BramblerunValidatorLevels>(
                *package, packages, source,
                [this](const BramblerunEventBalanceData& balance, const BramblerunEventSequenceData* sequence,
                       bool changed,
                       std::uint8_t segment) { _registrar.RegisterLevels(balance, sequence, changed, segment); },
                [this] { return _ev.GetSegment(); }));
    }
    return validators;
}

}  // namespace Quillfern::Events::Bramblerun
