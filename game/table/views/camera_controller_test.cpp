/*
 * Runs the controller against a real engine camera, first alive and then destroyed. The fixture
 * fixes the screen size, the camera's position and its orthographic size, and the expected numbers
 * follow from those. Conversions are compared with the camera's own answers, since the controller
 * should only pass them on.
 */
#include "game/table/views/camera_controller.h"

#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace Harrowdeck::Core {
namespace {

class CameraControllerTest : public testing::Test {
protected:
    void SetUp() override {
        // Twice as wide as high, so the size of 4 set below gives a half-width of 8.
        Engine::Screen::SetSize(1000, 500);
        object = Engine::GameObject::Create("Main Camera");
        object->GetTransform().SetPosition({1, 2, -10});
        camera = object->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(4);
    }
    // Declared first, so it is destroyed after the object and camera.
    Engine::FramePump pump;
    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<Engine::Camera> camera;
};

TEST_F(CameraControllerTest, ConvertsAndMovesThroughTheSceneCamera) {
    CameraController controller(camera);
    const auto bounds = controller.Bounds();
    EXPECT_FLOAT_EQ(bounds.Center.x, 1);
    EXPECT_FLOAT_EQ(bounds.Center.y, 2);
    EXPECT_FLOAT_EQ(bounds.Center.z, 0);
    EXPECT_FLOAT_EQ(bounds.Extents.x, 8) << "half-width is the size times the screen's aspect";
    EXPECT_FLOAT_EQ(bounds.Extents.y, 4);

    const Engine::Vector3 world{3, -1, 0};
    const auto screen = controller.WorldToScreenPoint(world);
    EXPECT_EQ(screen, camera->WorldToScreenPoint(world));
    const auto back = controller.ScreenToWorldPoint(screen);
    // The trip to the screen and back goes through float arithmetic, hence the tolerance.
    EXPECT_NEAR(back.x, world.x, 1e-4);
    EXPECT_NEAR(back.y, world.y, 1e-4);
    EXPECT_EQ(controller.ViewportToScreenPoint({0.5f, 0.5f, 0}), camera->ViewportToScreenPoint({0.5f, 0.5f, 0}));

    controller.SetPositionX(7);
    EXPECT_EQ(object->GetTransform().Position(), (Engine::Vector3{7, 2, -10})) << "y and z are kept";
    controller.SetOrthographicSize(6);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6);
    EXPECT_THROW(controller.SetOrthographicSize(0), std::invalid_argument);
}

TEST_F(CameraControllerTest, ACameraWhoseSceneHasGoneLeavesPointsAsTheyAreAndIgnoresMoves) {
    CameraController controller(camera);
    // Destroying comes first because it needs the object; dropping the fixture's pointers then
    // leaves the controller's weak one as the only link tested here.
    Engine::DestroyImmediate(*object);
    camera.reset();
    object.reset();
    EXPECT_EQ(controller.Camera(), nullptr);
    const Engine::Vector3 point{3, 4, 5};
    EXPECT_EQ(controller.WorldToScreenPoint(point), point);
    EXPECT_EQ(controller.ViewportToWorldPoint(point), point);
    controller.SetPosition({1, 1, 1});
    // With a live camera this size throws; here it must be ignored.
    controller.SetOrthographicSize(0);
    EXPECT_FLOAT_EQ(controller.Bounds().Extents.y, 0);
}

}  // namespace
}  // namespace Harrowdeck::Core
