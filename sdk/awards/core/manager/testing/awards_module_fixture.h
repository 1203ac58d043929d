#pragma once
// Test fixture for the awards manager on the module's own parts: the
// network fixture's native stand-in, app and A/B controllers, localization,
// request queue and stand-in awards and user-profile services, with the
// module's files and store in a fresh temporary folder, a fixed clock, and
// a frame pump for the manager's routines. Nothing is started until Start.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/frame_pump.h"
#include "sdk/awards/core/backend/testing/awards_backend_fixture.h"
#include "sdk/awards/core/data/awards_data_manager.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/formats/containers/awards_data_models_serializer.h"
#include "sdk/core/q_time.h"
#include "sdk/persistence/stores/json_provider.h"

namespace Quillfern::Awards::Testing {

class AwardsModuleFixture : public AwardsBackendFixture {
protected:
    using ServiceAward = Harrowdeck::DevServer::AwardsServiceAward;
    using UserAward = Harrowdeck::DevServer::AwardsServiceUserAward;

    void SetUp() override {
        AwardsBackendFixture::SetUp();
        // The module starts from what the store and its folder hold.
        Backend.reset();
        Data.reset();
        AwardsDataManager::DeleteAll();
        Core::QTime::SetClock([this] { return Now; });
    }
    void TearDown() override {
        Manager.reset();
        Core::QTime::SetClock({});
        AwardsBackendFixture::TearDown();
    }

    // A catalog entry with a title.
    static ServiceAward CatalogAward(std::uint32_t id, std::string type = "liveops", std::uint32_t setId = 0,
                                     std::int16_t weight = 0, std::map<std::string, std::string> uiParams = {}) {
        ServiceAward a;
        a.AwardId = id;
        a.Type = std::move(type);
        a.SetId = setId;
        a.Weight = weight;
        a.Localization = {{"title", "Award " + std::to_string(id)}};
        a.UiParams = std::move(uiParams);
        a.Res = "res/" + std::to_string(id);
        return a;
    }
    // An award the user-profile service holds.
    static UserAward HeldAward(std::uint32_t id, std::string type, std::uint64_t obtainedAt,
                               std::map<std::uint16_t, std::uint32_t> params = {}) {
        UserAward a;
        a.Id = id;
        a.Type = std::move(type);
        a.ObtainedAt = obtainedAt;
        a.AdditionalParams = std::move(params);
        return a;
    }

    static AwardsManagerSettings Tabs(bool badges = true) {
        AwardsManagerSettings::Values values;
        values.Options = ActiveOptions::Challenges | ActiveOptions::Events;
        values.ShowNewAwardsBadges = badges;
        return AwardsManagerSettings(values, nullptr);
    }
    // The setup over the fixture's collaborators and services.
    AwardsManagerSetup MakeSetup() {
        AwardsManagerSetup setup(Borrowed<DataManagement::IDataProvider>(Store),
                                 std::make_shared<Json::StandardJsonProvider>(), AppController, nullptr,
                                 Borrowed(Queue), Borrowed<Localization::LocalizationControllerBase>(*Languages),
                                 AbController, nullptr);
        setup.Services = {Service.AwardsHost(), Service.ProfileHost()};
        setup.AppVersion = AppVersion;
        return setup;
    }
    // A new manager, initialised; `before` runs between its construction
    // and Init (to subscribe to its events).
    AwardsManager& Start(AwardsManagerSettings settings = Tabs(),
                         const std::function<void(AwardsManager&)>& before = {}) {
        Manager.reset();
        Manager = std::make_unique<AwardsManager>();
        if (before) before(*Manager);
        Manager->Init(MakeSetup(), std::move(settings));
        return *Manager;
    }
    // Writes the module data file that the next Start loads.
    static void WriteModuleData(const DataModels::AwardsDataModel& data) {
        const auto bytes = DataModels::AwardsDataModelsSerializer::Serialize(data);
        std::filesystem::create_directories(AwardsDataManager::ModuleSaveDirectory());
        std::ofstream(ModuleFile(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Module data already migrated, as a later start finds it.
    static DataModels::AwardsDataModel Migrated() {
        DataModels::AwardsDataModel data;
        data.VersionStr = "2.2.0";
        data.IsDataMigratedToAwardsApi = true;
        data.IsDataMigratedFromLegacy = true;
        data.OptionsField = 3;
        return data;
    }

    // Frames of the game (routines) and of the request queue until `done`.
    bool Run(const std::function<bool()>& done) {
        return PumpUntil([&] {
            Pump.Step(0.02);
            return done();
        });
    }
    // Frames until the request queue has nothing left to do.
    bool Settle() {
        return Run([this] {
            return Queue.RequestsInProcessNow() + Queue.RequestsInPendingNow() + Queue.RequestsWaitingNow() +
                       Queue.RequestsDelayedNow() ==
                   0;
        });
    }
    // The ids of each push the user-profile service received, in order.
    std::vector<std::vector<std::uint32_t>> Pushes() const {
        std::vector<std::vector<std::uint32_t>> pushes;
        for (const auto& r : Server.Requests()) {
            if (r.Method != "POST" || r.Path != Service.ProfilePath()) continue;
            auto& ids = pushes.emplace_back();
            if (const auto claimed = Harrowdeck::DevServer::AwardsService::DecodeClaimed(r.Body)) {
                for (const auto& a : *claimed) ids.push_back(a.Id);
            }
        }
        return pushes;
    }

    DataModels::AwardsDataModel& Stored() { return Manager->DataManager().Data(); }
    [[nodiscard]] static std::filesystem::path ModuleFile() {
        return std::filesystem::path(AwardsDataManager::ModuleSaveDirectory()) / "ModuleData";
    }
    // Removes the saved module data file, so that WasSaved tells whether a
    // later step wrote it.
    static void ForgetSavedFile() { std::filesystem::remove(ModuleFile()); }
    [[nodiscard]] static bool WasSaved() { return std::filesystem::exists(ModuleFile()); }
    // The module data file as saved; none when missing or unreadable.
    [[nodiscard]] static std::optional<DataModels::AwardsDataModel> SavedData() {
        std::ifstream in(ModuleFile(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::optional<DataModels::AwardsDataModel> data;
        if (!DataModels::AwardsDataModelsSerializer::TryDeserialize(Serializer::ReadBuffer(bytes), data)) {
            return std::nullopt;
        }
        return data;
    }

    // Borrows a fixture member as a shared collaborator of the setup.
    template <typename T>
    static std::shared_ptr<T> Borrowed(T& value) {
        return std::shared_ptr<T>(std::shared_ptr<void>(), &value);
    }

    Engine::DateTime Now{2024, 5, 1, 10, 0, 0};
    Engine::FramePump Pump;
    std::unique_ptr<AwardsManager> Manager;
};

}  // namespace Quillfern::Awards::Testing
