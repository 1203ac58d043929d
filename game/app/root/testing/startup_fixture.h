#pragma once
// The start-up tests' fixture: the application on the real services (the
// native SDK stand-in, real storage in a temporary folder, no window), with a
// stand-in game scene that deals the current game. A restart drops the
// engine's world and every container and starts again over the same data
// folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "game/app/root/start_application.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/utils/autolock_controller.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/rules/test_support/rules_test_game.h"
#include "game/save/player_profile.h"
#include "game/save/testing/preferences_sandbox.h"
#include "game/session/app/session_root.h"
#include "game/session/testing/session_app.h"
#include "hd_source_dir.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/project_context.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/crash/quill_crashlytics.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::App::Testing {

namespace fs = std::filesystem;
using Scenes = HarrowdeckSceneManager;

class StartupFixture : public Quillfern::Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        ResetContainers();
    }
    void TearDown() override {
        StopApp();
        NativeSdkFixture::TearDown();
    }
    static void ResetContainers() {
        Quillfern::Native::WrapperContext::Reset();
        Quillfern::Core::ProjectContext::ResetStatic();
        Quillfern::Core::ProjectContext::SetHost(nullptr);
        Quillfern::Core::MainThreadDispatcher::Clear();
        Quillfern::Native::QuillCrashlytics::Reset();
    }
    RootSettings Settings_(std::optional<std::string> language = std::nullopt) {
        RootSettings s;
        s.PersistentDataPath = (Folder / "data").string();
        s.LocalizationDir = fs::path(HD_SOURCE_DIR) / "data/localization";
        s.LocalizationBinaryDir = fs::path(HD_BUILD_DIR) / "data/localization/Binary";
        s.TemplatesDir = fs::path(HD_SOURCE_DIR) / "data/templates";
        s.ThemesCatalogFile = fs::path(HD_SOURCE_DIR) / "data/themes/catalog.json";
        s.Language = std::move(language);
        s.ServicesUrl = services;
        s.CryptoSettingsFile = fs::path(HD_SOURCE_DIR) / "data/configs/crypto_settings.json";
        s.SoundSettingsFile = fs::path(HD_SOURCE_DIR) / "data/sound/sound_settings.json";
        s.SoundsDir = fs::path(HD_BUILD_DIR) / "data/sounds";
        s.LevelsDir = fs::path(HD_BUILD_DIR) / "data/levels";
        s.PackedTablesDir = fs::path(HD_BUILD_DIR) / "data/configs";
        s.ConfigsDir = fs::path(HD_SOURCE_DIR) / "data/configs";
        return s;
    }
    // A new engine world with a stand-in game scene, the stand-in SDK
    // installed, and the application started (its loading scene is built
    // in the first frame).
    ProjectContextHarrowdeck& StartApp(std::optional<std::string> language = std::nullopt) {
        pump.emplace();
        Engine::SceneManager::RegisterScene(Scenes::GameScene, [this] { DealCurrentGame(); });
        Engine::SceneManager::SceneLoaded().Add([this](Engine::Scene scene) { scenes.push_back(scene.name); });
        Install();
        StartApplication(Settings_(std::move(language)));
        pump->Step();
        auto* root = ProjectContextHarrowdeck::Instance();
        EXPECT_NE(root, nullptr);
        return *root;
    }
    void StopApp() {
        if (Sdk) Sdk->WaitIdle();
        Quillfern::Core::ProjectContext::ResetStatic();
        pump.reset();
        ResetContainers();
        Sdk.reset();
        scenes.clear();
    }
    // Runs frames (the SDK answers from its thread) until `done`.
    bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        return pump->StepUntil(
            [&] {
                if (Sdk) Sdk->WaitIdle();
                return done();
            },
            frames);
    }
    bool RunUntilSecondPhase() {
        return RunUntil([] { return ProjectContextHarrowdeck::Instance()->SecondPhaseDone(); });
    }
    bool RunUntilScene(const char* name) {
        return RunUntil([name] { return Scenes::IsCurrentScene(name); });
    }
    // The stand-in game scene: deals (or restores) the current game on the
    // rules engine, as the table does when the scene loads.
    void DealCurrentGame() {
        auto game = Session().Manager->Game();
        if (!game) return;
        Session::LevelDataProvider levels(Session().Modes, seeded, Session().Debug, &random);
        game->Prepare(rules, levels);
    }
    static Session::SessionRoot& Session() { return *ProjectContextHarrowdeck::Instance()->SessionServices(); }

    Core::Data::Testing::PreferencesSandbox prefs;
    Core::GameRules rules = Core::Testing::LoadRules("klondike.json");
    Session::Testing::SeededLevels seeded;
    Session::Testing::FixedRandom random;
    std::optional<Engine::FramePump> pump;
    std::vector<std::string> scenes;
    // Nothing listens on the discard port: every request fails.
    std::string services = "http://127.0.0.1:9";
};

}  // namespace Harrowdeck::App::Testing
