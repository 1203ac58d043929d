/*
 * Ties the quest's parts together: it builds the processor, UI and features, hands them the core
 * services at initialization, and removes the packages of events that are over. Event records are
 * kept by `_commonData`, while running events belong to Processor, and this class passes requests
 * on to them. OnInitialize must run before events are terminated, because that is where the stored
 * records are opened. Core services are looked up by dynamic_cast, so one that is absent or of
 * another type shows up as null.
 */
#include "sdk/events/types/quest/controller/bramblerun_controller.h"

#include <filesystem>

#include "sdk/core/app/application_utils.h"
#include "sdk/events/core/client/sub_controller_client.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/packages/common_event_binary_files_provider.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/core/themes/sub_controller_themes.h"
#include "sdk/events/core/ui/sub_controller_ui.h"

namespace Quillfern::Events::Bramblerun {

namespace {
// Returns a reference to the pointer itself, so that the constructor and destructor can change
// what Instance() gives.
BramblerunController*& InstanceSlot() {
    static BramblerunController* instance = nullptr;
    return instance;
}
}  // namespace

// Members are initialized in the order the class declares them, not in the order written here.
// Those that read `initializationData` therefore have to be declared ahead of
// `_initializationData`, which moves from it. Missing Settings turn the open fade on.
BramblerunController::BramblerunController(BramblerunControllerInitializationData initializationData)
    : EventTypeControllerBase(std::make_unique<Core::CommonEventBinaryFilesProvider>()),
      Processor(*this),
      Banner(*this),
      Ui(*this, initializationData.Settings == nullptr || initializationData.Settings->UseOpenFade),
      Levels(*this),
      Notifications(std::make_shared<BramblerunFeatureNotifications>(*this)),
      Deeplink(std::make_shared<BramblerunFeatureDeeplink>(*this)),
      AnyLevels(std::make_shared<BramblerunFeatureAnyLevels>(*this, initializationData.CountedGameModes)),
      PreWinScreenAnimation(std::make_shared<BramblerunFeaturePreWinScreenAnimation>(*this)),
      WinScreenWidgets(std::make_shared<BramblerunFeatureWinScreenWidgets>(*this)),
      _initializationData(std::move(initializationData)) {
    // The controller built last becomes the instance, replacing an earlier one.
    InstanceSlot() = this;
}

BramblerunController::~BramblerunController() {
    // Only the current instance clears the slot, so destroying an older controller does not hide a
    // newer one.
    if (InstanceSlot() == this) {
        InstanceSlot() = nullptr;
    }
}

BramblerunController* BramblerunController::Instance() {
    return InstanceSlot();
}

std::string BramblerunController::ModuleFolder() const {
    return (std::filesystem::path(Quillfern::Core::ApplicationUtils::OpsSaveDirectory()) /
            Constants::Path::ModuleDirectory)
        .string();
}

// The default from the initialization data decides when there is no configuration controller, and
// is otherwise passed along as the fallback for the key. Only a value equal to EnabledValue
// enables the module.
bool BramblerunController::CheckIsEnabled() {
    const int fallback = _initializationData.IsEnabledByDefault ? Constants::Config::EnableDefaultValue
                                                                : Constants::Config::DisableDefaultValue;
    if (_initializationData.ConfigController == nullptr) {
        return fallback == Constants::Config::EnabledValue;
    }
    return _initializationData.ConfigController->GetConfigValue<int>(Constants::Config::EnableKey, fallback) ==
           Constants::Config::EnabledValue;
}

void BramblerunController::OnInitialize(bool& needClearConfig) {
    needClearConfig = false;
    Ui.Initialize(dynamic_cast<Core::SubControllerUi*>(CoreInitializationData().Ui),
                  dynamic_cast<Core::SubControllerThemes*>(CoreInitializationData().Themes));
    AddFeature<Core::IEventTypeFeatureNotifications>(Notifications);
    AddFeature<Core::IEventTypeFeatureDeeplink>(Deeplink);
    AddFeature<Core::IEventTypeFeatureAnyLevels>(AnyLevels);
    AddFeature<Core::IEventTypeFeatureWinScreenWidgets>(WinScreenWidgets);
    if (UsePreWinScreenAnimationFeature()) {
        AddFeature<Core::IEventTypeFeaturePreWinScreenAnimation>(PreWinScreenAnimation);
    }
    Localization.Initialize(dynamic_cast<Core::SubControllerLocalization*>(CoreInitializationData().Localization));
    Sounds.Initialize(_initializationData.Settings != nullptr ? _initializationData.Settings->ClickSoundId : "");
    // The steps after this one read and change the stored lists and flags, so they cannot be moved
    // above it.
    _commonData.Initialize(LocalStorage(), ModuleFolder(), needClearConfig);
    // Deals with events left in PreRemovedEvents by an earlier session, before this one receives
    // its own through SetEvents.
    TerminateEvents();
    DoMigrationWelcomePopupShowState();
}

// Turns on WelcomePopupShown once when the migration is asked for. The flag is combined with the
// stored ones because SetFlagsEnum replaces the whole value, and SaveCommon is needed because that
// setter changes memory only.
void BramblerunController::DoMigrationWelcomePopupShowState() {
    if (!_isWelcomePopupMigration || _commonData.HasFlag(BramblerunCommonFlags::WelcomePopupShown)) return;
    _commonData.SetFlagsEnum(
        static_cast<BramblerunCommonFlags>(static_cast<std::uint64_t>(_commonData.FlagsEnum()) |
                                           static_cast<std::uint64_t>(BramblerunCommonFlags::WelcomePopupShown)));
    _commonData.SaveCommon();
    _isWelcomePopupMigration = false;
}

void BramblerunController::SetEvents(const std::optional<std::vector<Core::MasterConfigEvent>>& events) {
    Processor.SetEvents(events);
}

// The ids come from the processor's events, not from the CachedEvents list in the stored record.
std::vector<std::uint32_t> BramblerunController::GetCachedEvents() const {
    std::vector<std::uint32_t> ids;
    ids.reserve(Processor.Events().size());
    for (const auto& event : Processor.Events()) {
        ids.push_back(event->EventId());
    }
    return ids;
}

void BramblerunController::TerminateEvents() {
    std::vector<Core::MasterConfigEventPackage> trash;
    _commonData.TerminateEvents(trash);
    RemovePackages(trash, false);
}

void BramblerunController::TerminateEvent(const BramblerunEventMetaData& meta) {
    const BramblerunEventMetaData copy = meta;  // `meta` lives in the lists that change below
    _commonData.TerminateEvent(copy);
    // The record has already been moved and saved at this point; a meta without package data
    // simply has nothing to delete.
    if (!copy.PackagesData.has_value()) {
        return;
    }
    if (copy.PackagesData->Current.has_value()) {
        RemovePackages({copy.PackagesData->Current->begin(), copy.PackagesData->Current->end()}, false);
    }
    if (copy.PackagesData->Update.has_value()) {
        RemovePackages(*copy.PackagesData->Update, true);
    }
}

Core::SubControllers::SubControllerPackages* BramblerunController::PackagesService() const {
    return dynamic_cast<Core::SubControllers::SubControllerPackages*>(CoreInitializationData().Packages);
}

// Without a packages service the call does nothing. The service is given pointers to the caller's
// elements, which for the temporary lists passed here live only until the call ends.
void BramblerunController::RemovePackages(const std::vector<Core::MasterConfigEventPackage>& packages, bool updates) {
    auto* service = PackagesService();
    if (service == nullptr) {
        return;
    }
    for (const auto& package : packages) {
        if (updates) {
            service->RemovePackageUpdate(&package);
        } else {
            service->RemovePackage(&package);
        }
    }
}

// False means that the processor has no such event, and `paused` is then false as well, so the
// return value has to be checked first.
bool BramblerunController::TryGetEventPausedState(std::uint32_t eventId, bool& paused) const {
    paused = false;
    const auto event = Processor.GetEvent(eventId);
    if (event == nullptr) {
        return false;
    }
    paused = event->IsEventPaused();
    return true;
}

// Gives 0 when there is no client service, so that value does not prove that a segment was
// assigned.
std::uint8_t BramblerunController::GetSegment() const {
    const auto* client = dynamic_cast<const Core::SubControllerClient*>(CoreInitializationData().Client);
    return client != nullptr ? static_cast<std::uint8_t>(client->GetSegmentationParameter(EventTypeId())) : 0;
}

const Core::SubControllers::SubControllerStartConditions* BramblerunController::StartConditionsService() const {
    return dynamic_cast<const Core::SubControllers::SubControllerStartConditions*>(
        CoreInitializationData().StartConditions);
}

// Null when the core supplies no awards service of this type, so callers have to check before use.
Core::SubControllerAwards* BramblerunController::AwardsService() const {
    return dynamic_cast<Core::SubControllerAwards*>(CoreInitializationData().Awards);
}

Core::SubControllerRewards* BramblerunController::RewardsService() const {
    return dynamic_cast<Core::SubControllerRewards*>(CoreInitializationData().Rewards);
}

}  // namespace Quillfern::Events::Bramblerun
