/*
 * Runs the camera component through real scene loads, the rectangle helpers on a laid-out box and
 * on hand-picked points, and the widget base through a minimal subclass. The camera test tells
 * cameras apart by where each one projects the world's origin, so every scene's camera is given
 * its own x.
 */
#include "sdk/ui/standard/canvas_camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/ui/standard/abstract_widget_controller.h"

namespace Quillfern::UI {
namespace {

using Engine::UI::Testing::UiFixture;

// Steps back to z -10 to have the origin in front of it; a different x then shifts the origin's
// place on the screen, which is what OriginX reads.
std::shared_ptr<Engine::Camera> MainCamera(const std::string& name, float x) {
    auto object = Engine::GameObject::Create(name);
    object->GetTransform().SetPosition({x, 0, -10});
    auto camera = object->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    return camera;
}

// Where the canvas's camera puts the world's origin on the screen.
float OriginX(const Engine::UI::Canvas& canvas) {
    return canvas.worldCamera ? canvas.worldCamera->WorldToScreenPoint({0, 0, 0}).x : -1;
}

TEST(SetupMainCameraToCanvasTest, TheCanvasFollowsTheMainCameraAcrossSceneLoads) {
    UiFixture screen;
    MainCamera("First camera", 0);
    auto hud = Engine::GameObject::Create("Hud");
    auto canvas = hud->AddComponent<Engine::UI::Canvas>();
    // The main camera already exists here, and the assertion below runs before any Step, so the
    // adapter has to be set while the component is being added.
    hud->AddComponent<SetupMainCameraToCanvas>();
    // The canvas must outlive the scene change, or there would be nothing left to compare after
    // the load.
    Engine::DontDestroyOnLoad(*hud);
    ASSERT_NE(canvas->worldCamera, nullptr);
    const float before = OriginX(*canvas);

    Engine::SceneManager::RegisterScene("CameraTestNext", [] { MainCamera("Next camera", 3); });
    Engine::SceneManager::LoadScene("CameraTestNext");
    screen.Step();
    screen.Step();
    ASSERT_NE(canvas->worldCamera, nullptr);
    EXPECT_NE(OriginX(*canvas), before) << "the new scene's main camera draws the canvas";

    // Gone with its canvas, it is not called at the next load.
    Engine::DestroyImmediate(*hud);
    Engine::SceneManager::RegisterScene("CameraTestLast", [] { MainCamera("Last camera", 6); });
    Engine::SceneManager::LoadScene("CameraTestLast");
    // No expectation follows: the load itself is the check, since a callback left behind would run
    // on the destroyed component.
    screen.Step();
    screen.Step();
}

TEST(UiUtilsTest, CornersAreViewportPointsMirroredInArabicAndMakeARectOnTheFullScreen) {
    UiFixture screen;
    auto camera = MainCamera("Camera", 0);
    auto rect = UiFixture::MakeRect("Box", *screen.canvasObject, {0, 0}, {100, 50});
    screen.Step();
    EXPECT_EQ(UiUtils::GetRectCorners(UiFixture::RectOf(*rect), nullptr, false)[1].x, 0) << "no camera: zero";
    const auto corners = UiUtils::GetRectCorners(UiFixture::RectOf(*rect), camera.get(), false);
    const auto mirrored = UiUtils::GetRectCorners(UiFixture::RectOf(*rect), camera.get(), true);
    // Mirroring may touch x only, so y is compared unchanged for both points.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(mirrored[i].x, 1 - corners[i].x, 1e-5f);
        EXPECT_NEAR(mirrored[i].y, corners[i].y, 1e-5f);
    }
    Engine::Vector2 bottomLeft, size;
    // The second point lies lower than the first: 300 * (0.25 - 0.5) is -75, which must come out
    // as a height of 75, while the width is 400 * (0.75 - 0.25) = 200.
    UiUtils::SetRectByCorners({Engine::Vector2{0.25f, 0.5f}, Engine::Vector2{0.75f, 0.25f}}, bottomLeft, size,
                              {400, 300});
    EXPECT_FLOAT_EQ(bottomLeft.x, 100);
    EXPECT_FLOAT_EQ(bottomLeft.y, 150);
    EXPECT_FLOAT_EQ(size.x, 200);
    EXPECT_FLOAT_EQ(size.y, 75) << "sizes are positive whichever way the points lie";
}

// Fills in the pure virtual members with stubs and leaves the other defaults alone, so that the
// test exercises the base's own behaviour; only Init is overridden, to count the calls that arrive
// through Initialize.
class PlainWidget final : public AbstractWidgetController {
public:
    int inits = 0;
    Engine::UI::CanvasGroup* Group() override { return nullptr; }
    Engine::UI::RectTransform* ContentParent() override { return nullptr; }
    Core::Event<>& OnShow() override { return _show; }
    Core::Event<>& OnHide() override { return _hide; }
    void Subscribe() override {}
    void Unsubscribe() override {}
    void Show() override {}
    void Hide() override {}
    void Init() override { ++inits; }

private:
    Core::Event<> _show, _hide;
};

TEST(KitWidgetControllerTest, TheDefaultsInitAndEndTheAnimationAtOnce) {
    PlainWidget widget;
    widget.Initialize(std::any{42});
    EXPECT_EQ(widget.inits, 1);
    bool ended = false;
    // The flag is a local captured by reference, and it is checked with no frame in between: the
    // default has to call back before it returns.
    widget.LaunchAnimation([&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(widget.GetWidgetStateOnShow());
    EXPECT_EQ(widget.GetWidgetAnimationType(), AbstractWidgetController::WidgetAnimationType::Isolated);
    widget.SetWidgetAnimationType(AbstractWidgetController::WidgetAnimationType::Shared);
    widget.SetHasAnimation(true);
    EXPECT_EQ(widget.GetWidgetAnimationType(), AbstractWidgetController::WidgetAnimationType::Shared);
    EXPECT_TRUE(widget.HasAnimation());
    // Never set above, so it must still be false after its two neighbours were changed.
    EXPECT_FALSE(widget.IsNeedFocusForAnimation());
}

}  // namespace
}  // namespace Quillfern::UI
