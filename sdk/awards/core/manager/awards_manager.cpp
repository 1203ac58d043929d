#include "sdk/awards/core/manager/awards_manager.h"

#include <stdexcept>
#include <utility>

#include "sdk/awards/core/lists/award_registration.h"
#include "sdk/awards/formats/records/date_time_extensions.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/core/q_time.h"
#include "sdk/net/qfcs/qfcs_content_provider.h"
#include "sdk/persistence/stores/file_data_providers.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/standard/toast_controller.h"

namespace Quillfern::Awards {

using DataTypes::AwardType;

namespace {

AwardsManager*& InstanceSlot() {
    static AwardsManager* instance = nullptr;
    return instance;
}

std::uint64_t Now() {
    return Extensions::DateTimeExtensions::ToUnixTime(Core::QTime::Now());
}

}  // namespace

namespace {

// The catalog manager as the display lists look awards up.
class CatalogLookup final : public IAwardsCatalogLookup {
public:
    explicit CatalogLookup(const AwardsSystem::AwardsMetaManager& manager) : _manager(manager) {}
    const AwardsCatalogAwardMetaModel* ProvideMeta(std::uint32_t awardId) const override {
        return _manager.ProvideMeta(awardId);
    }

private:
    const AwardsSystem::AwardsMetaManager& _manager;
};

}  // namespace

struct AwardsManager::Module {
    AwardsManagerSetup Setup;
    AwardsManagerSettings Settings;
    std::unique_ptr<QFCS::QFCSContentProvider> ContentProvider;
    std::unique_ptr<AwardsDataManager> DataManager;
    std::unique_ptr<AwardsSystem::AwardsBackendController> Backend;
    std::unique_ptr<AwardsSystem::AwardsMetaManager> MetaManager;
    std::unique_ptr<AwardsSystem::UserAwardsManager> UserAwards;
    std::unique_ptr<Migration::AwardsMigrator> Migrator;
    std::unique_ptr<AwardsSync> Sync;
    std::unique_ptr<CatalogLookup> Catalog;
    // Over the catalog manager and the content provider, so it goes first.
    std::unique_ptr<AwardArt> Art;

    [[nodiscard]] DataModels::AwardsDataModel& Data() const { return DataManager->Data(); }
};

AwardsManager::AwardsManager() {
    InstanceSlot() = this;
}

AwardsManager::~AwardsManager() {
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

AwardsManager* AwardsManager::Instance() {
    return InstanceSlot();
}

AwardsManager::Module& AwardsManager::M() const {
    if (!_module) throw std::logic_error("AwardsManager: Init has not run");
    return *_module;
}

void AwardsManager::Init(AwardsManagerSetup setup, AwardsManagerSettings settings) {
    if (!setup.DataProvider) throw Core::ArgumentNullException("DataProvider");
    if (!setup.JsonProvider) throw Core::ArgumentNullException("JsonProvider");
    if (!setup.Network) throw Core::ArgumentNullException("Network");
    if (!setup.LocalizationController) throw Core::ArgumentNullException("LocalizationController");
    if (!setup.QuillAppController) throw Core::ArgumentNullException("QuillAppController");
    if (!setup.AbController) throw Core::ArgumentNullException("AbController");
    auto module = std::make_unique<Module>();
    module->Setup = std::move(setup);
    module->Settings = std::move(settings);
    _module = std::move(module);
    Module& m = *_module;
    _texts = AwardTexts(m.Setup.LocalizationController.get());

    m.ContentProvider = std::make_unique<QFCS::QFCSContentProvider>(
        m.Setup.Network->AppController(), *m.Setup.Network,
        DataManagement::FileBinaryDataProvider::GetPathForDataType(DataManagement::FileDataType::OpsContent), "awards");

    m.DataManager = std::make_unique<AwardsDataManager>(*m.Setup.DataProvider, *m.Setup.JsonProvider);
    AwardsDataManager& dataManager = *m.DataManager;
    dataManager.Initialize();

    m.Backend = std::make_unique<AwardsSystem::AwardsBackendController>(
        *m.Setup.Network, *m.Setup.LocalizationController, dataManager, *m.Setup.QuillAppController,
        *m.Setup.AbController, m.Setup.Services, m.Setup.AppVersion);

    m.MetaManager = std::make_unique<AwardsSystem::AwardsMetaManager>(*m.Backend, dataManager, *m.Setup.DataProvider);
    m.Catalog = std::make_unique<CatalogLookup>(*m.MetaManager);
    m.Art = std::make_unique<AwardArt>(*m.MetaManager, *m.ContentProvider, AwardLoadFail);
    _catalogUpdated =
        m.MetaManager->OnUpdated().Subscribe(_lifetime.Guard([this](bool success) { CatalogUpdated(success); }));
    m.MetaManager->Initialize();

    m.UserAwards = std::make_unique<AwardsSystem::UserAwardsManager>(*m.Backend);
    m.Migrator = std::make_unique<Migration::AwardsMigrator>(dataManager, *m.Backend, this, *m.Setup.JsonProvider);
    m.Sync = std::make_unique<AwardsSync>(
        dataManager, *m.UserAwards, *m.Backend, *m.Migrator, m.Setup.QuillAppController.get(),
        AwardsSync::Hooks{[this] { OnAwardsCountChanged(); }, [this] { return _dataActualized; }});

    _migrationCompleted = m.Migrator->OnMigrationCompleted().Subscribe(
        _lifetime.Guard([this](bool anyAwardMigrated) { HandleMigrationCompleted(anyAwardMigrated); }));
    m.Migrator->Migrate(m.Settings);

    // The completion event may already have come during the step.
    if (!_dataActualized && m.Migrator->MigrationCompleted()) DataActualizedConfirmed(false);

    _isInitialized = true;
    OnInitialized.Raise();
}
void AwardsManager::HandleMigrationCompleted(bool anyAwardMigrated) {
    DataActualizedConfirmed(anyAwardMigrated);
}

void AwardsManager::DataActualizedConfirmed(bool anyAwardMigrated) {
    _migrationCompleted = {};
    _dataActualized = true;
    OnDataActualized.Raise();
    OnAwardsCountChanged();
    if (!anyAwardMigrated) {
        StartSync();
        return;
    }
    const auto& data = M().Data();
    std::vector<const AbstractAwardModel*> awards;
    if (data.ChallengeModels) {
        for (const auto& cup : *data.ChallengeModels) {
            if (cup.IsSyncRequired()) awards.push_back(&cup);
        }
    }
    if (data.EventModels) {
        for (const auto& award : *data.EventModels) {
            if (award.IsSyncRequired()) awards.push_back(&award);
        }
    }
    if (awards.empty()) return;
    M().UserAwards->OnUserClaimedAwards(awards,
                                        _lifetime.Guard([this](const std::vector<UserClaimedAwardModel>& acknowledged) {
                                            OnSuccessPostUserClaimedAwards(acknowledged);
                                            StartSync();
                                        }));
}

void AwardsManager::StartSync() {
    // Without a running app (no routine host) there is no pull.
    if (auto host = Core::RoutineManager::Instance()) host->StartCor(M().Sync->SyncAwards());
}

// --- collaborators -----------------------------------------------------------

const AwardsManagerSettings& AwardsManager::Settings() const {
    return M().Settings;
}
Localization::LocalizationControllerBase* AwardsManager::Localization() const {
    return M().Setup.LocalizationController.get();
}
IAwardsAdapterSounds* AwardsManager::Sounds() const {
    return M().Setup.AwardsAdapterSounds.get();
}
IAwardsAdapterChallenges* AwardsManager::AdapterChallenges() const {
    return M().Setup.AdapterChallenges.get();
}
Native::IQuillAppController* AwardsManager::AppController() const {
    return M().Setup.QuillAppController.get();
}
AwardsDataManager& AwardsManager::DataManager() const {
    return *M().DataManager;
}
AwardsSystem::AwardsBackendController& AwardsManager::AwardsBackend() const {
    return *M().Backend;
}
AwardsSystem::AwardsMetaManager& AwardsManager::AwardsMetaManager() const {
    return *M().MetaManager;
}
AwardsSystem::UserAwardsManager& AwardsManager::UserAwardsManager() const {
    return *M().UserAwards;
}
Migration::AwardsMigrator& AwardsManager::Migrator() const {
    return *M().Migrator;
}
AwardsSync& AwardsManager::Sync() const {
    return *M().Sync;
}
QFCS::QFCSContentProvider& AwardsManager::QfcsContentProvider() const {
    return *M().ContentProvider;
}
AwardArt& AwardsManager::Art() const {
    return *M().Art;
}

// --- award art ------------------------------------------------------------------

void AwardsManager::ProvideSprite(std::uint32_t awardId, AwardResourceType type, SpriteCallback callback,
                                  std::function<void()> failed) {
    Art().ProvideSprite(awardId, type, std::move(callback), std::move(failed));
}
void AwardsManager::ProvideSprite(std::uint32_t awardId, const std::string& suffix, int crcIndex,
                                  SpriteCallback callback, std::function<void()> failed, bool forceSingleRequest) {
    Art().ProvideSprite(awardId, suffix, crcIndex, std::move(callback), std::move(failed), forceSingleRequest);
}
void AwardsManager::CacheSprite(std::uint32_t awardId, AwardResourceType type) {
    Art().CacheSprite(awardId, type);
}
void AwardsManager::CacheSprite(std::uint32_t awardId, const std::string& suffix, int crcIndex) {
    Art().CacheSprite(awardId, suffix, crcIndex);
}
void AwardsManager::ReleaseSprite(const SpritePtr& sprite) {
    Art().ReleaseSprite(sprite);
}
void AwardsManager::GetAwardSpriteAsync(const AbstractAwardModel& award, AwardResourceType type,
                                        std::function<void(const AbstractAwardModel&, const SpritePtr&)> callback) {
    Art().GetAwardSpriteAsync(award, type, std::move(callback));
}

// --- claims and cup progress --------------------------------------------------

OnAwardsAcknowledged AwardsManager::AcknowledgeStep() {
    return _lifetime.Guard([this](const std::vector<UserClaimedAwardModel>& acknowledged) {
        OnSuccessPostUserClaimedAwards(acknowledged);
    });
}

void AwardsManager::OnSuccessPostUserClaimedAwards(const std::vector<UserClaimedAwardModel>& acknowledged) {
    AcknowledgePostedAwards(*M().DataManager, acknowledged);
}

void AwardsManager::ClaimAward(const ClaimAwardModel& model) {
    auto& data = M().Data();
    const auto ref =
        AwardRegistration::ClaimAwardInternal(data, model.AwardId(), model.AwardType(), model.IsSyncRequired(),
                                              model.ReceivedTime(), false, model.AdditionalParams());
    if (!ref) return;
    CheckUnwatched(false);
    OnAwardsCountChanged();
    M().DataManager->Save();
    M().UserAwards->OnUserClaimedAward(AwardRegistration::Resolve(data, *ref), AcknowledgeStep());
}

bool AwardsManager::ClaimAwards(const std::vector<ClaimAwardModel>& models, bool saveAwardsData) {
    auto& data = M().Data();
    std::vector<StoredAwardRef> registered;
    for (const auto& model : models) {
        const auto ref =
            AwardRegistration::ClaimAwardInternal(data, model.AwardId(), model.AwardType(), model.IsSyncRequired(),
                                                  model.ReceivedTime(), model.IsWatched(), model.AdditionalParams());
        if (ref) registered.push_back(*ref);
    }
    if (registered.empty()) return false;
    // Resolved after every claim: appending may have moved earlier records.
    std::vector<const AbstractAwardModel*> awards;
    awards.reserve(registered.size());
    for (const auto& ref : registered) awards.push_back(&AwardRegistration::Resolve(data, ref));
    M().UserAwards->OnUserClaimedAwards(awards, AcknowledgeStep());
    if (saveAwardsData) {
        OnAwardsCountChanged();
        M().DataManager->Save();
    }
    CheckUnwatched(false);
    return true;
}

void AwardsManager::SetChallengeAwardValues(const ChallengeAwardValueModel& model) {
    auto* award = AwardRegistration::FindChallengeAward(M().Data(), model.AwardId);
    if (AwardRegistration::SetChallengeAwardValuesInternal(award, model.CurrentValue, model.RequiredValue, false,
                                                           Now())) {
        OnAwardsCountChanged();
        M().DataManager->Save();
    }
    if (award && award->IsSyncRequired()) M().UserAwards->OnUserClaimedAward(*award, AcknowledgeStep());
}

void AwardsManager::SetChallengeAwardsValues(const std::vector<ChallengeAwardValueModel>& models) {
    auto& data = M().Data();
    bool changed = false;
    std::vector<const AbstractAwardModel*> toPost;
    for (const auto& model : models) {
        auto* award = AwardRegistration::FindChallengeAward(data, model.AwardId);
        changed |= AwardRegistration::SetChallengeAwardValuesInternal(award, model.CurrentValue, model.RequiredValue,
                                                                      false, Now());
        if (award && award->IsSyncRequired()) toPost.push_back(award);
    }
    if (changed) {
        OnAwardsCountChanged();
        M().DataManager->Save();
    }
    if (!toPost.empty()) M().UserAwards->OnUserClaimedAwards(toPost, AcknowledgeStep());
}

// --- catalog --------------------------------------------------------------------

AwardType AwardsManager::GetAwardType(const std::string& remoteType) {
    return Awards::GetAwardType(remoteType);
}

void AwardsManager::UpdateAwardsCatalog() {
    if (!M().MetaManager->AwardsCatalog().has_value()) M().MetaManager->UpdateAwardsCatalog();
}

bool AwardsManager::IsCatalogDownloaded() const {
    return !M().MetaManager->CachedAwards().empty();
}

void AwardsManager::CatalogUpdated(bool success) {
    OnCatalogUpdated.Raise(success);
}

void AwardsManager::ShowChallengesAwardsRetry() {
    OnShowChallengesAwardsRetry.Raise();
}

void AwardsManager::OnAwardsCountChanged() {
    AwardsCountChanged.Raise();
}

// --- display lists, tabs and counts ------------------------------------------------

AwardLists AwardsManager::Lists() const {
    return AwardLists(M().Data(), *M().Catalog, M().Settings.ShowNewAwardsBadges());
}

std::vector<AwardChallengeModel*> AwardsManager::GetChallengesAwards() const {
    return Lists().GetChallengesAwards();
}
std::vector<AwardEventModel*> AwardsManager::GetEventsAwards() const {
    return Lists().GetEventsAwards();
}
std::optional<std::vector<AbstractAwardModel*>> AwardsManager::GetAwards(AwardsTabType tab) const {
    return Lists().GetAwards(tab);
}
EventAwardsByYears AwardsManager::GetCollectedEventAwardsByYears() const {
    return Lists().GetCollectedEventAwardsByYears();
}
bool AwardsManager::HasCollectedDailyChallengesAwards() const {
    return Lists().HasCollectedDailyChallengesAwards();
}
bool AwardsManager::HasCollectedEventAwards() const {
    return Lists().HasCollectedEventAwards();
}
int AwardsManager::GetMonthParam(std::uint32_t awardId) const {
    return Lists().GetMonthParam(awardId);
}
int AwardsManager::GetYearParam(std::uint32_t awardId) const {
    return Lists().GetYearParam(awardId);
}

int AwardsManager::GetAwardsCountByType(AwardBackendType type) const {
    const char* name = type == AwardBackendType::liveops       ? "liveops"
                       : type == AwardBackendType::tournaments ? "tournaments"
                       : type == AwardBackendType::dc          ? "dc"
                                                               : nullptr;
    if (!name) throw Core::ArgumentOutOfRangeException("type");
    return GetAwardsCountByType(std::string(name));
}

int AwardsManager::GetAwardsCountByType(const std::string& type) const {
    if (!_module) return 0;
    return Lists().GetAwardsCountByType(type);
}

ActiveOptions AwardsManager::GetOptions() const {
    return M().Data().Options();
}

void AwardsManager::SetOptions(ActiveOptions options) {
    auto& data = M().Data();
    if (data.Options() == options) return;
    data.SetOptions(options);
    M().DataManager->Save();
}

std::vector<AwardsTabType> AwardsManager::GetAllTabs() const {
    return Lists().GetAllTabs();
}
std::map<AwardsTabType, int> AwardsManager::GetAllTabsWithCount(std::vector<AwardsTabType>* tabs) const {
    return Lists().GetAllTabsWithCount(tabs);
}
int AwardsManager::GetUnwatchedCountByTab(AwardsTabType tab) const {
    return Lists().GetUnwatchedCountByTab(tab);
}
int AwardsManager::GetTotalUnwatched() const {
    return Lists().GetTotalUnwatched();
}

void AwardsManager::SetTabWatched(AwardsTabType tab) {
    if (!Lists().SetTabWatched(tab)) return;
    M().DataManager->Save();
    CheckUnwatched(false);
}

void AwardsManager::CheckUnwatched(bool disableNotify) {
    auto& data = M().Data();
    const int total = Lists().GetTotalUnwatched();
    if (total == data.TotalUnwatched) return;
    data.TotalUnwatched = total;
    if (disableNotify) return;
    M().DataManager->Save();
    UnwatchedCountChanged.Raise();
}

bool AwardsManager::ShowProgressOnZero() const {
    return M().Settings.ShowProgressOnZero();
}

// --- texts ---------------------------------------------------------------------------

std::string AwardsManager::GetAwardLocalized(const AbstractAwardModel& award) const {
    const AwardsCatalogAwardMetaModel* meta = M().MetaManager->ProvideMeta(award.AwardId());
    if (!meta) return {};
    static const std::map<std::string, std::string> NoTexts;
    return _texts.GetAwardNameLocalized(meta->Type(), meta->localization ? *meta->localization : NoTexts);
}

std::string AwardsManager::GetLocalizedTab(AwardsTabType tab) const {
    switch (tab) {
        case AwardsTabType::Challenges:
            return _texts.GetLocalizedTab("Challenges");
        case AwardsTabType::Events:
            return _texts.GetLocalizedTab("Events");
        case AwardsTabType::None:
            return _texts.GetLocalizedTab("None");
    }
    throw Core::ArgumentOutOfRangeException("tab");
}

std::string AwardsManager::GetProgressTextLocalized(const AwardChallengeModel& award) const {
    return _texts.GetProgressTextLocalized(award.CurrentValue, award.RequiredValue);
}

void AwardsManager::ConfigureToastTexts(UI::ToastControllerSettings& settings, ToastType& type) const {
    type = _texts.ConfigureToastTexts(settings) ? ToastType::offline : ToastType::error;
}

// --- sync ----------------------------------------------------------------------------

std::optional<std::vector<std::uint8_t>> AwardsManager::GetSyncData() const {
    if (!_module) return std::nullopt;
    return _module->Sync->GetSyncData();
}

bool AwardsManager::SetSyncData(const std::vector<std::uint8_t>& bytes) {
    if (!_module) return false;
    return _module->Sync->SetSyncData(bytes);
}

}  // namespace Quillfern::Awards
