// Start-up on the real services: the native SDK stand-in, real storage in a
// temporary folder, no window.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "game/app/root/start_application.h"
#include "game/save/player_profile.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/project_context.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::App {
namespace {

namespace fs = std::filesystem;

class StartupTest : public Quillfern::Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Quillfern::Native::WrapperContext::Reset();
        Quillfern::Core::ProjectContext::ResetStatic();
        Quillfern::Core::ProjectContext::SetHost(nullptr);
    }
    void TearDown() override {
        Quillfern::Core::ProjectContext::ResetStatic();
        if (root) Engine::Destroy(root->GetGameObject());
        pump.Step();
        root.reset();
        Quillfern::Core::MainThreadDispatcher::Clear();
        NativeSdkFixture::TearDown();
        Quillfern::Native::WrapperContext::Reset();
    }
    RootSettings Settings_(std::optional<std::string> language = std::nullopt) {
        RootSettings s;
        s.PersistentDataPath = (Folder / "data").string();
        s.LocalizationDir = fs::path(HD_SOURCE_DIR) / "data/localization";
        s.LocalizationBinaryDir = fs::path(HD_BUILD_DIR) / "data/localization/Binary";
        s.Language = std::move(language);
        return s;
    }
    // Runs frames until the second phase is done (the SDK answers from its thread).
    bool RunUntilSecondPhase() {
        return pump.StepUntil(
            [&] {
                if (Sdk) Sdk->WaitIdle();
                return root->SecondPhaseDone();
            },
            600);
    }

    Engine::FramePump pump;
    std::shared_ptr<ProjectContextHarrowdeck> root;
};

TEST_F(StartupTest, BothPhasesBindInTheirFixedOrderWithTheAbGateBetween) {
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}, {"ab_winscreen_new", "ab_winscreen_new_toresult"}};
    Install();
    root = StartApplication(Settings_("de"));
    EXPECT_EQ(ProjectContextHarrowdeck::Instance(), root.get());
    const std::vector<std::string> firstPhase = {
        "phase one",
        "bind EventManagerHarrowdeck",
        "bind PlayerProfile",
        "bind IDataProvider",
        "bind DataProviderWrapper",
        "bind LocalStorage",
        "bind IConfigController",
        "bind ConfigWrapper",
        "bind IQuillAppController",
        "bind QuillAppController",
        "bind QuillZendesk",
        "bind HarrowdeckAbTestsController",
        "bind IQuillAbController",
        "bind QuillAbController",
        "phase one done",
    };
    // The first phase never waits for the groups.
    EXPECT_EQ(root->Steps(), firstPhase);
    EXPECT_FALSE(root->SecondPhaseDone());

    ASSERT_TRUE(RunUntilSecondPhase());
    auto all = firstPhase;
    for (const char* step : {"gate ab_newloop=ab_newloop_off", "phase two", "bind LocalizationController",
                             "localization callback", "bind ILocalizationController",
                             "init LocalizationTextFileProvider", "init LocalizationController de", "phase two done"}) {
        all.push_back(step);
    }
    EXPECT_EQ(root->Steps(), all);

    auto ab = Quillfern::Core::ProjectContext::GetInstance<HarrowdeckAbTestsController>();
    ASSERT_NE(ab, nullptr);
    EXPECT_TRUE(ab->IsInitialized());
    EXPECT_EQ(ab->NewLoopGroup(), ab_newloop::ab_newloop_off);
    EXPECT_EQ(ab->WinscreenNewGroup(), ab_winscreen_new::ab_winscreen_new_hint);
    EXPECT_EQ(ab->WinscreenOldGroup(), ab_winscreen_old::ab_winscreen_old_out);
    EXPECT_NE(Quillfern::Core::ProjectContext::GetInstance<Core::Data::PlayerProfile>(), nullptr);
    auto localization = Quillfern::Core::ProjectContext::GetInstance<Quillfern::Localization::LocalizationController>();
    ASSERT_NE(localization, nullptr);
    EXPECT_EQ(localization->GetActual(), "de");
}

}  // namespace
}  // namespace Harrowdeck::App
