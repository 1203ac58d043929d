#pragma once
// Test fixture for the awards manager: the native stand-in (analytics, the
// app controller's ids), the module's files and the key/value store in a
// fresh temporary folder, a fixed clock, a frame pump for routines, and the
// stand-ins of the parts the manager does not build itself yet.

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/frame_pump.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/preference_store.h"
#include "sdk/awards/core/data/awards_data_manager.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/manager/testing/awards_test_parts.h"
#include "sdk/awards/formats/containers/awards_data_models_serializer.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/q_time.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace Quillfern::Awards::Testing {

class AwardsModuleFixture : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Core::MainThreadDispatcher::Clear();
        Native::WrapperContext::Reset();
        Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        Core::ApplicationUtils::ResetCachedDirectories();
        Engine::PreferenceStore::UseFile((Folder / "prefs.json").string());
        Engine::PreferenceStore().DeleteAll();
        Core::QTime::SetClock([this] { return Now; });
    }
    void TearDown() override {
        Manager.reset();
        Core::QTime::SetClock({});
        NativeSdkFixture::TearDown();
        Native::WrapperContext::Reset();
        Core::MainThreadDispatcher::Clear();
    }

    // The setup with the real store and JSON provider.
    [[nodiscard]] AwardsManagerSetup Setup() const {
        AwardsManagerSetup setup;
        setup.JsonProvider = std::make_shared<Json::StandardJsonProvider>();
        setup.DataProvider = std::make_shared<DataManagement::PrefsDataProvider>(setup.JsonProvider);
        return setup;
    }
    static AwardsManagerSettings BothTabs(bool badges = true) {
        AwardsManagerSettings::Values values;
        values.Options = ActiveOptions::Challenges | ActiveOptions::Events;
        values.ShowNewAwardsBadges = badges;
        return AwardsManagerSettings(values, nullptr);
    }
    AwardsManager& Start(AwardsManagerSetup setup, AwardsManagerSettings settings = AwardsManagerSettings()) {
        if (!Sdk) Install();
        Manager = std::make_unique<AwardsManager>();
        Manager->Init(std::move(setup), std::move(settings), Parts.Bundle());
        return *Manager;
    }

    DataModels::AwardsDataModel& Data() { return Manager->DataManager().Data(); }
    [[nodiscard]] static std::filesystem::path ModuleFile() {
        return std::filesystem::path(AwardsDataManager::ModuleDirectory()) / "ModuleData";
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

    Engine::DateTime Now{2024, 5, 1, 10, 0, 0};
    Engine::FramePump Pump;
    TestParts Parts;
    std::unique_ptr<AwardsManager> Manager;
};

}  // namespace Quillfern::Awards::Testing
