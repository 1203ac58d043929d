/*
 * Starts the app through the fixture and follows two root utilities: one must survive a scene
 * change, the other must be gone soon after start-up.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/app/root/testing/startup_fixture.h"
#include "game/app/utils/gyro_controller.h"
#include "game/app/utils/resources_loader.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

class RootUtilitiesTest : public Testing::StartupFixture {};

TEST_F(RootUtilitiesTest, TheResourcesLoaderOutlivesTheLoadingSceneAndTheGyroControllerRemovesItself) {
    StartApp();
    ASSERT_TRUE(RunUntilSecondPhase());
    auto loader = Quillfern::Core::ProjectContext::GetInstance<Utils::ResourcesLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->GetGameObject().Name(), "ResourcesLoader");
    ASSERT_NE(loader->Store(), nullptr);
    pump->Step();
    // Inactive objects are searched too, so a controller that was merely switched off would still
    // fail here.
    EXPECT_TRUE(Engine::FindObjectsOfType<Utils::GyroController>(Engine::IncludeInactive::Yes).empty());

    // A first launch leaves the loading scene for the tutorial game.
    ASSERT_TRUE(RunUntilScene(Testing::Scenes::GameScene));
    EXPECT_FALSE(loader->GetGameObject().IsDestroyed());
    // Comparing the whole list also catches a second loader made along the way, which the pointer
    // check above would miss.
    EXPECT_EQ(Engine::FindObjectsOfType<Utils::ResourcesLoader>(),
              (std::vector<std::shared_ptr<Utils::ResourcesLoader>>{loader}));
}

}  // namespace
}  // namespace Harrowdeck::App
