#pragma once
// AwardsManager: the awards module's facade. The host creates one, runs
// Init once and keeps it for the life of the app; other features reach the
// module only through it:
//   - the daily challenge claims a cup per month and reports its progress;
//   - live events, the live-ops client and tournaments claim medals;
//   - the profile tab shows a badge from the unwatched total;
//   - the trophy room reads the display lists, tabs, counts and texts.
//
// Init starts the parts in a fixed order: data, catalog, migrations. The
// data counts as reconciled (DataActualized) once the migration of older
// data has finished, at once or after the awards service answered; the
// pull from the user-profile service starts then. Claims, progress and the
// lists work before that. Every change is saved at once; nothing is saved at
// shutdown. Main thread only.
//
// Every operation other than the constructor, the events and the two
// lifecycle flags needs Init first and throws std::logic_error without it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/awards/core/lists/award_lists.h"
#include "sdk/awards/core/manager/awards_manager_setup.h"
#include "sdk/awards/core/manager/claim_award_model.h"
#include "sdk/awards/core/manager/i_awards_adapters.h"
#include "sdk/awards/core/settings/awards_analytics.h"
#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/awards/core/settings/awards_manager_settings.h"
#include "sdk/awards/core/sync/awards_sync.h"
#include "sdk/awards/core/texts/award_texts.h"
#include "sdk/awards/formats/catalog/awards_meta_manager.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"

namespace Quillfern::UI {
struct ToastControllerSettings;
}

namespace Quillfern::Awards {

class AwardsManager {
public:
    // Becomes Instance (a later construction replaces it).
    AwardsManager();
    virtual ~AwardsManager();
    AwardsManager(const AwardsManager&) = delete;
    AwardsManager& operator=(const AwardsManager&) = delete;

    // The last constructed manager that still exists, or null.
    static AwardsManager* Instance();

    // Keeps the setup and settings and starts the parts in this order: the
    // data manager (over the setup's store) loads the module data; the catalog manager is subscribed
    // to and asked for the catalog; the 1.6.0 migration step runs (the legacy
    // record is saved when it changed); the 2.0.0 step runs, and the data is
    // reconciled at once when it completed, otherwise when it reports its
    // completion. Raises OnInitialized last. Meant to run once; throws
    // Core::ArgumentNullException without the setup's store, JSON provider,
    // queue, localization, app or A/B controller.
    // The parts are built over the setup: the data manager over its store,
    // the backend over its queue, services' addresses and app version, the
    // catalog manager, the user-awards manager and the migrator.
    void Init(AwardsManagerSetup setup, AwardsManagerSettings settings);

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    // Local data and the server migration are reconciled; stays true.
    [[nodiscard]] bool DataActualized() const { return _dataActualized; }

    // --- collaborators -------------------------------------------------------
    [[nodiscard]] const AwardsManagerSettings& Settings() const;
    [[nodiscard]] Localization::LocalizationControllerBase* Localization() const;
    [[nodiscard]] IAwardsAdapterSounds* Sounds() const;
    [[nodiscard]] IAwardsAdapterChallenges* AdapterChallenges() const;
    [[nodiscard]] Native::IQuillAppController* AppController() const;
    [[nodiscard]] AwardsDataManager& DataManager() const;
    [[nodiscard]] AwardsSystem::AwardsBackendController& AwardsBackend() const;
    [[nodiscard]] AwardsSystem::AwardsMetaManager& AwardsMetaManager() const;
    [[nodiscard]] AwardsSystem::UserAwardsManager& UserAwardsManager() const;
    [[nodiscard]] Migration::AwardsMigrator& Migrator() const;

    // --- claims and cup progress --------------------------------------------
    // Registers one award (as unwatched, whatever the model says); when it
    // was registered: recounts the unwatched awards, raises
    // AwardsCountChanged, saves, and posts it when it needs sync.
    void ClaimAward(const ClaimAwardModel& model);
    // Registers several awards, each with its own watched flag, and posts
    // those that need sync in one request; with `saveAwardsData` raises
    // AwardsCountChanged and saves. True when any was registered (nothing
    // else happens otherwise).
    bool ClaimAwards(const std::vector<ClaimAwardModel>& models, bool saveAwardsData);
    // Applies one cup's progress (saving and raising AwardsCountChanged when
    // it changed) and posts the cup when it needs sync, changed or not.
    void SetChallengeAwardValues(const ChallengeAwardValueModel& model);
    // Several reports: one save and one post for all.
    void SetChallengeAwardsValues(const std::vector<ChallengeAwardValueModel>& models);

    // --- catalog --------------------------------------------------------------
    [[nodiscard]] static DataTypes::AwardType GetAwardType(const std::string& remoteType);
    // Asks for the catalog only when none is held.
    void UpdateAwardsCatalog();
    // The catalog holds at least one award.
    [[nodiscard]] bool IsCatalogDownloaded() const;
    // Relays the catalog manager's update event.
    void CatalogUpdated(bool success);
    void ShowChallengesAwardsRetry();
    virtual void OnAwardsCountChanged();

    // --- display lists, tabs and counts ------------------------------------------
    [[nodiscard]] std::vector<AwardChallengeModel*> GetChallengesAwards() const;
    [[nodiscard]] std::vector<AwardEventModel*> GetEventsAwards() const;
    [[nodiscard]] std::optional<std::vector<AbstractAwardModel*>> GetAwards(AwardsTabType tab) const;
    [[nodiscard]] EventAwardsByYears GetCollectedEventAwardsByYears() const;
    [[nodiscard]] bool HasCollectedDailyChallengesAwards() const;
    [[nodiscard]] bool HasCollectedEventAwards() const;
    [[nodiscard]] int GetMonthParam(std::uint32_t awardId) const;
    [[nodiscard]] int GetYearParam(std::uint32_t awardId) const;
    [[nodiscard]] int GetAwardsCountByType(AwardBackendType type) const;
    [[nodiscard]] int GetAwardsCountByType(const std::string& type) const;
    [[nodiscard]] ActiveOptions GetOptions() const;
    // Stores the options; saves only when they differ.
    void SetOptions(ActiveOptions options);
    [[nodiscard]] std::vector<AwardsTabType> GetAllTabs() const;
    [[nodiscard]] std::map<AwardsTabType, int> GetAllTabsWithCount(std::vector<AwardsTabType>* tabs = nullptr) const;
    [[nodiscard]] int GetUnwatchedCountByTab(AwardsTabType tab) const;
    [[nodiscard]] int GetTotalUnwatched() const;
    // Marks the tab's awards seen; when any changed, saves and recounts.
    void SetTabWatched(AwardsTabType tab);
    // Stores a changed unwatched total; unless `disableNotify`, also saves
    // and raises UnwatchedCountChanged.
    void CheckUnwatched(bool disableNotify);
    [[nodiscard]] bool ShowProgressOnZero() const;

    // --- texts ---------------------------------------------------------------------
    [[nodiscard]] const AwardTexts& Texts() const { return _texts; }
    // The award's name from the catalog; empty without a catalog entry.
    [[nodiscard]] std::string GetAwardLocalized(const AbstractAwardModel& award) const;
    [[nodiscard]] std::string GetLocalizedTab(AwardsTabType tab) const;
    [[nodiscard]] std::string GetProgressTextLocalized(const AwardChallengeModel& award) const;
    // Fills the network toast's texts and gives its type.
    void ConfigureToastTexts(UI::ToastControllerSettings& settings, ToastType& type) const;

    // --- sync with the user-profile service ---------------------------------------
    [[nodiscard]] AwardsSync& Sync() const;
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> GetSyncData() const;
    bool SetSyncData(const std::vector<std::uint8_t>& bytes);

    // --- events --------------------------------------------------------------------
    Core::Event<> OnDataActualized;
    Core::Event<> OnInitialized;
    Core::Event<> OnShowChallengesAwardsRetry;
    Core::Event<bool> OnCatalogUpdated;
    // An award's art could not load.
    Core::Event<DataTypes::AwardType, std::uint32_t> AwardLoadFail;
    // The set or state of awards changed.
    Core::Event<> AwardsCountChanged;
    // The stored unwatched total changed.
    Core::Event<> UnwatchedCountChanged;

private:
    struct Module;

    [[nodiscard]] Module& M() const;

    [[nodiscard]] AwardLists Lists() const;
    void OnSuccessPostUserClaimedAwards(const std::vector<UserClaimedAwardModel>& acknowledged);
    [[nodiscard]] OnAwardsAcknowledged AcknowledgeStep();
    void HandleMigrationCompleted(bool anyAwardMigrated);
    void DataActualizedConfirmed(bool anyAwardMigrated);
    void StartSync();

    std::unique_ptr<Module> _module;
    AwardTexts _texts{nullptr};
    bool _isInitialized = false;
    bool _dataActualized = false;
    Core::Subscription _catalogUpdated;
    Core::Subscription _migrationCompleted;
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::Awards
