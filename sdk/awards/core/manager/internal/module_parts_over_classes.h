/*
 * Lets code written against the parts' interfaces drive the concrete awards classes, by forwarding
 * each call to a reference taken at construction. The parts hold no state of their own, so two
 * parts over one object show the same data and events. Most calls pass through unchanged; two
 * catalog queries reduce the manager's data to a flag and a count, and the pull adapts a callback.
 */
#pragma once
// The module's own classes seen through the parts' interfaces that the
// manager and the sync call: the catalog manager, the user-awards manager,
// the backend's pull and the migrator. Each borrows its class.

#include "sdk/awards/core/backend/awards_backend_controller.h"
#include "sdk/awards/core/manager/awards_module_parts.h"
#include "sdk/awards/formats/catalog/awards_meta_manager.h"
#include "sdk/awards/formats/migrator/awards_migrator.h"
#include "sdk/awards/formats/user_awards/user_awards_manager.h"

namespace Quillfern::Awards::Internal {

class MetaManagerPart final : public IAwardsMetaManager {
public:
    explicit MetaManagerPart(AwardsSystem::AwardsMetaManager& manager) : _manager(manager) {}
    const AwardsCatalogAwardMetaModel* ProvideMeta(std::uint32_t awardId) const override {
        return _manager.ProvideMeta(awardId);
    }
    void Initialize() override { _manager.Initialize(); }
    void UpdateAwardsCatalog() override { _manager.UpdateAwardsCatalog(); }
    // True as soon as a catalog is held, even one without any awards in it.
    bool HasAwardsCatalog() const override { return _manager.AwardsCatalog().has_value(); }
    std::size_t CachedAwardsCount() const override { return _manager.CachedAwards().size(); }
    // This is the manager's own event, so handlers added here and on the manager itself are raised
    // together.
    Core::Event<bool>& OnUpdated() override { return _manager.OnUpdated(); }

private:
    // A plain reference: the manager must outlive this part, and destroying the part leaves the
    // manager untouched.
    AwardsSystem::AwardsMetaManager& _manager;
};

class UserAwardsPart final : public IUserAwardsManager {
public:
    explicit UserAwardsPart(AwardsSystem::UserAwardsManager& manager) : _manager(manager) {}
    void OnUserClaimedAward(const DataModels::AbstractAwardModel& award, OnAwardsAcknowledged onSuccess) override {
        _manager.OnUserClaimedAward(award, std::move(onSuccess));
    }
    void OnUserClaimedAwards(const std::vector<const DataModels::AbstractAwardModel*>& awards,
                             OnAwardsAcknowledged onSuccess) override {
        _manager.OnUserClaimedAwards(awards, std::move(onSuccess));
    }

private:
    AwardsSystem::UserAwardsManager& _manager;
};

class PullPart final : public IUserAwardsBackend {
public:
    explicit PullPart(AwardsSystem::AwardsBackendController& backend) : _backend(backend) {}
    // The interface's callback takes a pointer where the backend gives a reference, so the lambda
    // passes the address on; the pointer is non-null even for an empty list. The lambda owns the
    // callback and does not capture this part, so an answer can still be delivered after the part
    // is gone.
    void GetUserAwards(OnReceived onReceived, OnFailed onFailed, std::function<void()> onNotModified) override {
        _backend.GetUserAwards(
            [onReceived = std::move(onReceived)](const std::vector<UserAwardsResponseAwardModel>& received) {
                // The pointer is to the backend's list, not to a copy, so a receiver that needs
                // the awards later has to copy them.
                onReceived(&received);
            },
            std::move(onFailed), std::move(onNotModified));
    }

private:
    AwardsSystem::AwardsBackendController& _backend;
};

class MigratorPart final : public IAwardsMigrator {
public:
    explicit MigratorPart(Migration::AwardsMigrator& migrator) : _migrator(migrator) {}
    bool ActualizeFor160(const AwardsManagerSettings& settings) override { return _migrator.ActualizeFor160(settings); }
    void ActualizeFor200() override { _migrator.ActualizeFor200(); }
    bool MigrationCompleted() const override { return _migrator.MigrationCompleted(); }
    Core::Event<bool>& OnMigrationCompleted() override { return _migrator.OnMigrationCompleted(); }

private:
    Migration::AwardsMigrator& _migrator;
};

}  // namespace Quillfern::Awards::Internal
