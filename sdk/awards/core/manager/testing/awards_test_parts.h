#pragma once
// Test stand-ins for the awards module's parts that the manager starts and
// calls: a catalog from a table, a user-awards
// manager that records its posts until a test acknowledges them, a pull
// that keeps its callbacks, and a migrator that completes when told.
//
// JOIN: they stand in for the backend, catalog, user-awards and migrator
// classes until those implement the parts' interfaces; the join
// step moves these tests onto the real classes.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/awards/core/manager/awards_module_parts.h"

namespace Quillfern::Awards::Testing {

// One line per call of interest, shared by the parts of one test.
using CallLog = std::vector<std::string>;

class TableCatalog final : public IAwardsMetaManager {
public:
    explicit TableCatalog(CallLog* log = nullptr) : _log(log) {}
    // Adds an award description.
    void Add(std::uint32_t id, std::uint32_t setId = 0, std::int16_t weight = 0, std::string type = "liveops",
             std::map<std::string, std::string> uiParams = {}, std::map<std::string, std::string> texts = {}) {
        AwardsCatalogAwardMetaModel meta;
        meta.award_id = id;
        meta.set_id = setId;
        meta.weight = weight;
        meta.type = std::move(type);
        meta.uiParams = std::move(uiParams);
        meta.localization = std::move(texts);
        Metas[id] = std::move(meta);
        HasCatalog = true;
    }
    const AwardsCatalogAwardMetaModel* ProvideMeta(std::uint32_t awardId) const override {
        const auto it = Metas.find(awardId);
        return it == Metas.end() ? nullptr : &it->second;
    }
    void Initialize() override {
        if (_log) _log->push_back("catalog.Initialize");
        UpdateAwardsCatalog();
    }
    void UpdateAwardsCatalog() override {
        if (_log) _log->push_back("catalog.Update");
        ++Updates;
    }
    bool HasAwardsCatalog() const override { return HasCatalog; }
    std::size_t CachedAwardsCount() const override { return Metas.size(); }
    Core::Event<bool>& OnUpdated() override { return Updated; }

    std::map<std::uint32_t, AwardsCatalogAwardMetaModel> Metas;
    bool HasCatalog = false;
    int Updates = 0;
    Core::Event<bool> Updated;

private:
    CallLog* _log;
};

class RecordingUserAwards final : public IUserAwardsManager {
public:
    struct Post {
        std::vector<UserClaimedAwardModel> Awards;
        OnAwardsAcknowledged OnSuccess;
        // The ids posted, in order.
        [[nodiscard]] std::vector<std::uint32_t> Ids() const {
            std::vector<std::uint32_t> ids;
            for (const auto& a : Awards) ids.push_back(a.id);
            return ids;
        }
    };
    void OnUserClaimedAward(const DataModels::AbstractAwardModel& award, OnAwardsAcknowledged onSuccess) override {
        OnUserClaimedAwards({&award}, std::move(onSuccess));
    }
    void OnUserClaimedAwards(const std::vector<const DataModels::AbstractAwardModel*>& awards,
                             OnAwardsAcknowledged onSuccess) override {
        Post post{{}, std::move(onSuccess)};
        for (const auto* award : awards) {
            if (!award->IsSyncRequired()) continue;
            UserClaimedAwardModel claimed;
            claimed.id = award->AwardId();
            claimed.obtained_at = award->ReceivedTimestamp();
            if (const auto* event = dynamic_cast<const DataModels::AwardEventModel*>(award)) {
                claimed.additional_params = event->AdditionalParams;
            }
            post.Awards.push_back(std::move(claimed));
        }
        if (!post.Awards.empty()) Posts.push_back(std::move(post));
    }
    // The service acknowledges post `index` whole.
    void Acknowledge(std::size_t index = 0) { Posts.at(index).OnSuccess(Posts.at(index).Awards); }

    std::vector<Post> Posts;
};

class KeptPull final : public IUserAwardsBackend {
public:
    void GetUserAwards(OnReceived onReceived, OnFailed onFailed, std::function<void()> onNotModified) override {
        ++Calls;
        Received = std::move(onReceived);
        Failed = std::move(onFailed);
        NotModified = std::move(onNotModified);
    }
    int Calls = 0;
    OnReceived Received;
    OnFailed Failed;
    std::function<void()> NotModified;
};

class ToldMigrator final : public IAwardsMigrator {
public:
    explicit ToldMigrator(CallLog* log = nullptr) : _log(log) {}
    bool ActualizeFor160(const AwardsManagerSettings&) override {
        if (_log) _log->push_back("migrator.160");
        return Changed160;
    }
    void ActualizeFor200() override {
        if (_log) _log->push_back("migrator.200");
        ++Runs200;
        Completed = CompletesAtOnce;
    }
    bool MigrationCompleted() const override { return Completed; }
    Core::Event<bool>& OnMigrationCompleted() override { return CompletedEvent; }
    // The awards service answered.
    void Complete(bool anyAwardMigrated) {
        Completed = true;
        CompletedEvent.Raise(anyAwardMigrated);
    }

    bool Changed160 = false;
    bool CompletesAtOnce = true;
    bool Completed = false;
    int Runs200 = 0;
    Core::Event<bool> CompletedEvent;

private:
    CallLog* _log;
};

// One of each, and the bundle that hands them to Init.
struct TestParts {
    CallLog Log;
    std::shared_ptr<TableCatalog> Catalog = std::make_shared<TableCatalog>(&Log);
    std::shared_ptr<RecordingUserAwards> UserAwards = std::make_shared<RecordingUserAwards>();
    std::shared_ptr<KeptPull> Pull = std::make_shared<KeptPull>();
    std::shared_ptr<ToldMigrator> Migrator = std::make_shared<ToldMigrator>(&Log);

    [[nodiscard]] AwardsModuleParts Bundle() const { return {Pull, Catalog, UserAwards, Migrator}; }
};

}  // namespace Quillfern::Awards::Testing
