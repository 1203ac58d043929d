// The bottom bar's drag guard under real pointer input, the height fitter's
// interpolation, and the vertical scale of resolution-dependent elements.

#include <gtest/gtest.h>

#include "engine/core/template_parts.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/controls.h"
#include "engine/ui/testing/ui_fixture.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/layout/bottom_bar_handler.h"
#include "game/menus/layout/height_fitter.h"
#include "game/menus/layout/resolution_observer.h"
#include "game/menus/me_hub/testing/menu_windows_screen.h"
#include "sdk/core/screen/device_type.h"

namespace Harrowdeck::Menus {
namespace {

using Engine::UI::Testing::UiFixture;

// A 400-wide bar across the bottom of the 400 x 300 test canvas, guarding a
// button elsewhere on the screen and forwarding its clicks to another.
struct BottomBar : ::testing::Test, UiFixture {
    // A centre at y -130 on a 300-high canvas puts the bar at screen y 0 to 40, while the guarded
    // button covers y 230 to 270. A pointer at y 20 therefore lands on the bar and not on the
    // button it guards.
    std::shared_ptr<Engine::GameObject> bar = MakeTarget("Bar", *canvasObject, {0, -130}, {400, 40});
    std::shared_ptr<Engine::GameObject> guardedObject = MakeTarget("Guarded", *canvasObject, {0, 100}, {100, 40});
    std::shared_ptr<Engine::GameObject> handledObject = MakeRect("Handled", *canvasObject, {0, 0}, {10, 10});
    std::shared_ptr<Engine::UI::Button> guarded = guardedObject->AddComponent<Engine::UI::Button>();
    std::shared_ptr<Engine::UI::Button> handled = handledObject->AddComponent<Engine::UI::Button>();
    std::shared_ptr<BottomBarHandler> handler = bar->AddComponent<BottomBarHandler>();
    int clicks = 0;

    BottomBar() {
        // The handler holds bare pointers; the fixture's shared pointers keep both buttons alive
        // while it uses them.
        handler->_button = guarded.get();
        handler->_handledButton = handled.get();
        // No test points at the handled button, so a count here can come only from a click the
        // handler forwards.
        handled->onClick.Add([this] { ++clicks; });
        Step();
    }
};

TEST_F(BottomBar, ATapForwardsTheClickAndLeavesTheButtonUsable) {
    MouseDown({200, 20});
    EXPECT_FALSE(guarded->Interactable()) << "a press on the bar must make the button inert";
    // The release is 10 across and 5 up from the press, about 11 away and well short of the 40
    // that makes a drag.
    MouseUp({210, 25});
    EXPECT_TRUE(guarded->Interactable());
    EXPECT_EQ(clicks, 1);
    // The mouse's press is recorded under pointer id -1; a tap must erase that record as well as
    // free the button.
    EXPECT_FALSE(handler->IsPressed(-1));
}

TEST_F(BottomBar, ADragOfFortyOrMoreKeepsTheButtonInertUntilAShortRelease) {
    MouseDown({100, 20});
    MouseMove({140, 20});
    MouseUp({140, 20});  // exactly 40 away
    EXPECT_FALSE(guarded->Interactable()) << "a drag across the bar counted as a tap";
    EXPECT_TRUE(handler->IsPressed(-1));

    // The record of the first press stays: a later release near it frees the button.
    MouseDown({300, 20});
    // The pointer comes up 180 from the second press at x 300 but only 20 from the first at x 100.
    // The button can become usable only if the distance is taken from the first press, so the
    // second must not overwrite the record.
    MouseUp({120, 20});
    EXPECT_TRUE(guarded->Interactable());
    EXPECT_FALSE(handler->IsPressed(-1));
}

TEST_F(BottomBar, AReleaseOfAnUnknownPointerMakesTheButtonUsable) {
    // The button starts inert, so the final check can pass only if the handler itself enables it.
    guarded->SetInteractable(false);
    Engine::UI::PointerEventData up;
    up.pointerId = 7;
    up.position = {0, 0};
    // Calling the handler directly delivers a release whose id was never pressed, without going
    // through the input system.
    handler->OnPointerUp(up);
    EXPECT_TRUE(guarded->Interactable());
}

TEST(HeightFitter, InterpolatesBetweenItsFitPointsAndHoldsOutsideThem) {
    // HeightFor needs just the two fit points, so the fitter is tested here without a game object
    // or a screen. Each point pairs an aspect with a height.
    HeightFitter fitter;
    fitter._minPosition = {0.5f, 100};
    fitter._maxPosition = {0.75f, 200};
    struct Case {
        float aspect, height;
    };
    // Aspect 0.625 is halfway from 0.5 to 0.75, so it gives 100 + 0.5 * 100 = 150. The values 0.4
    // and 1.3 lie outside the points and must take the nearer point's height instead of extending
    // the line.
    for (const auto& c : {Case{0.4f, 100}, Case{0.5f, 100}, Case{0.625f, 150}, Case{0.75f, 200}, Case{1.3f, 200}})
        EXPECT_FLOAT_EQ(fitter.HeightFor(c.aspect), c.height) << "aspect " << c.aspect;
    // Both points now sit at aspect 0.5, so the span to divide by is zero. The aspect asked for,
    // 0.9, is above both, yet the min height is expected and not the max.
    fitter._maxPosition.Value = 0.5f;
    EXPECT_FLOAT_EQ(fitter.HeightFor(0.9f), 100) << "equal fit points must give the min height";
}

// Fitted when it starts; a changed screen is fitted again only in a frame in which the space key goes down.
TEST(HeightFitter, SizesItsRectangleFromTheScreenWhenItStartsAndWhenTheSpaceKeyGoesDown) {
    UiFixture ui(300, 600);  // aspect 0.5
    auto panel = UiFixture::MakeRect("Panel", *ui.canvasObject, {0, 0}, {300, 10});
    auto fitter = panel->AddComponent<HeightFitter>();
    // The points are set before the first frame because the fit made at start reads them. Aspect
    // 0.5 is halfway from 0.4 to 0.6, which gives height 200.
    fitter->_minPosition = {0.4f, 100};
    fitter->_maxPosition = {0.6f, 300};
    ui.Step();
    EXPECT_FLOAT_EQ(UiFixture::RectOf(*panel).Size().y, 200);
    EXPECT_FLOAT_EQ(UiFixture::RectOf(*panel).Size().x, 300);

    Engine::Screen::SetSize(330, 600);  // aspect 0.55
    // The event is injected before the step, so the frame that follows is the one in which the key
    // goes down.
    auto press = [&ui](Engine::Input::KeyCode key) {
        Engine::Input::InputEvent e;
        e.kind = Engine::Input::InputEvent::Kind::KeyDown;
        e.key = key;
        Engine::Input::Current().Inject(e);
        ui.Step();
    };
    // The new size first gets a plain frame and then one with another key, so neither the resize
    // nor an arbitrary key can pass for the trigger.
    ui.Step();
    press(Engine::Input::KeyCode::A);
    EXPECT_FLOAT_EQ(UiFixture::RectOf(*panel).Size().y, 200) << "no refit without the space key";
    press(Engine::Input::KeyCode::Space);
    // Aspect 0.55 is three quarters of the way from 0.4 to 0.6: 100 + 0.75 * 200 = 250.
    EXPECT_FLOAT_EQ(UiFixture::RectOf(*panel).Size().y, 250);
}

using Testing::FixedDevice;

// A 750 x 1334 screen under a 375 x 667 expand-mode canvas: scale 2.
// The app's device type comes handed down with the menu windows' services.
struct ResolutionScale : ::testing::TestWithParam<bool>, UiFixture {
    std::shared_ptr<Engine::GameObject> root, kept, scaled;
    std::shared_ptr<ResolutionDependedObjects> objects;

    ResolutionScale() : UiFixture(750, 1334) {
        root = MakeRect("Root", *canvasObject, {0, 0}, {375, 667});
        MenuServices services;
        services.deviceType = std::make_shared<FixedDevice>(GetParam());
        // The services must be in place before the first frame, since the group looks them up from
        // its ancestors when it starts.
        HandDown(*root, std::make_shared<const MenuServices>(std::move(services)));
        auto scaler = root->AddComponent<Engine::UI::CanvasScaler>();
        scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
        scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
        scaler->settings.referenceResolution = {375, 667};
        scaled = MakeRect("Scaled", *root, {0, 0}, {100, 2});
        // Unequal x and z values show whether scaling touches anything but y.
        UiFixture::RectOf(*scaled).SetLocalScale({3, 1, 5});
        kept = MakeRect("Kept", *root, {0, 0}, {100, 2});
        auto group = MakeRect("Group", *root, {0, 0}, {10, 10});
        objects = group->AddComponent<ResolutionDependedObjects>();
        // The null entry checks that gaps in the list are skipped; "Kept" is left out of the list
        // on purpose, as the element that must not change.
        objects->_verticalScale = {&UiFixture::RectOf(*scaled), nullptr};
    }
};

TEST_P(ResolutionScale, UndoesTheCanvasScaleVerticallyWithATabletFloor) {
    Step();
    const auto scale = UiFixture::RectOf(*scaled).LocalScale();
    // The canvas scale of 2 gives 1 / 2 = 0.5, which a phone takes as it is and a tablet raises to
    // 0.64.
    EXPECT_FLOAT_EQ(scale.y, GetParam() ? 0.64f : 0.5f);
    EXPECT_FLOAT_EQ(scale.x, 3);
    EXPECT_FLOAT_EQ(scale.z, 5);
    EXPECT_FLOAT_EQ(UiFixture::RectOf(*kept).LocalScale().y, 1) << "an element outside the group was scaled";
}

TEST_P(ResolutionScale, TheObserverScalesAgainWhenTheScreenChanges) {
    auto observer = root->AddComponent<ResolutionObserver>();
    observer->_resolutionDependedObjects = objects.get();
    Step();
    auto& rect = UiFixture::RectOf(*scaled);
    // Putting y back to 1 makes another scaling visible: the next frame has the same screen size,
    // so the 1 must survive it.
    rect.SetLocalScale({1, 1, 1});
    Step();
    EXPECT_FLOAT_EQ(rect.LocalScale().y, 1) << "scaled again without a change of the screen";
    // Both sides double, so the canvas scale becomes 1500 / 375 = 4 and a phone gets 0.25. A
    // tablet stays at 0.64, which still differs from the 1 set above and so proves that scaling
    // ran again.
    Engine::Screen::SetSize(1500, 2668);  // expand scale 4
    Step();
    EXPECT_FLOAT_EQ(rect.LocalScale().y, GetParam() ? 0.64f : 0.25f);
}

// A window is a copy of its template: the copy's components point at the copy's own parts.
struct LayoutComponentsInATemplate : ::testing::Test, UiFixture {};

TEST_F(LayoutComponentsInATemplate, ACopyPointsAtItsOwnParts) {
    auto root = Engine::UI::RectTransform::Create("Template");
    root->SetActive(false);
    auto bar = Engine::UI::RectTransform::Create("Bar", &root->GetTransform());
    auto button = Engine::UI::RectTransform::Create("Button", &bar->GetTransform())->AddComponent<Engine::UI::Button>();
    auto handler = bar->AddComponent<BottomBarHandler>();
    handler->_button = button.get();
    // Both fields name the same button, so in the copy both must lead to the one copied button.
    handler->_handledButton = button.get();
    auto fitted = Engine::UI::RectTransform::Create("Fitted", &root->GetTransform());
    auto fitter = root->AddComponent<HeightFitter>();
    fitter->_rectTransform = &UiFixture::RectOf(*fitted);
    auto objects = root->AddComponent<ResolutionDependedObjects>();
    objects->_verticalScale = {&UiFixture::RectOf(*fitted)};
    auto observer = root->AddComponent<ResolutionObserver>();
    observer->_resolutionDependedObjects = objects.get();

    auto copy = Engine::Instantiate(*root);
    // ResolutionDependedObjects and ResolutionObserver rebind their pointers in Awake, so the copy
    // is made active before anything is compared.
    copy->SetActive(true);
    auto* ownBar = Engine::FindDescendant(copy->GetTransform(), "Bar");
    auto* ownFitted = Engine::FindDescendant(copy->GetTransform(), "Fitted");
    ASSERT_NE(ownBar, nullptr);
    ASSERT_NE(ownFitted, nullptr);
    // The search starts at the copy's own bar, so the button found cannot be the template's.
    auto ownButton = Engine::FindDescendant(*ownBar, "Button")->GetGameObject().GetComponent<Engine::UI::Button>();
    auto ownHandler = ownBar->GetGameObject().GetComponent<BottomBarHandler>();
    EXPECT_EQ(ownHandler->_button, ownButton.get());
    EXPECT_EQ(ownHandler->_handledButton, ownButton.get());
    EXPECT_EQ(copy->GetComponent<HeightFitter>()->_rectTransform, ownFitted);
    ASSERT_EQ(copy->GetComponent<ResolutionDependedObjects>()->_verticalScale.size(), 1u);
    EXPECT_EQ(copy->GetComponent<ResolutionDependedObjects>()->_verticalScale[0], ownFitted);
    // This pointer names a component and not a rectangle, so rebinding has to work for both kinds.
    EXPECT_EQ(copy->GetComponent<ResolutionObserver>()->_resolutionDependedObjects,
              copy->GetComponent<ResolutionDependedObjects>().get());
}

// The parameter is what FixedDevice reports as the device type, so each ResolutionScale test runs
// once as a phone and once as a tablet.
INSTANTIATE_TEST_SUITE_P(Device, ResolutionScale, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

}  // namespace
}  // namespace Harrowdeck::Menus
