/*
 * Checks the tab lists, the shared list's refill, the two-button rule for showing a bar, and the
 * element that copies the bar's height. The bar tests spawn a controller from a template on a
 * screen of a chosen size.
 */
#include "game/me/tab_bar_buttons.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/ui_fixture.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/testing/tab_bar_template.h"

namespace Harrowdeck::Ui {
namespace {

using T = TabBarButtonType;
using List = TabBarButtonList;

TEST(TabBarButtonsTest, TheMeTabOnlyWithTheMeButton) {
    EXPECT_EQ(TabBarButtons::GetBarButtons(true), (List{T::Main, T::DailyChallenge, T::Me}));
    EXPECT_EQ(TabBarButtons::GetBarButtons(false), (List{T::Main, T::DailyChallenge}));
    // Comparing addresses shows that both functions return the same list, not equal copies.
    EXPECT_EQ(&TabBarButtons::GetBarButtons(true), &TabBarButtons::GetMeButtons());
}

TEST(ProjectTabBarControllerTest, OneSharedListRefilledEachTime) {
    ProjectTabBarController::CreateAllButtons();
    // The second call must replace the first one's entries; appending would give six.
    ProjectTabBarController::CreateAllButtons();
    EXPECT_EQ(ProjectTabBarController::GetButtons(), (List{T::Main, T::DailyChallenge, T::Me}));
    EXPECT_TRUE(ProjectTabBarController::CreateButtons().empty());
}

// Holds a spawned tab bar and a background object. ScreenUtils is reset before the spawn and again
// on destruction, so its state does not carry over from one test to the next.
struct BarScreen : Engine::UI::Testing::UiFixture {
    Quillfern::UI::Testing::TabBarTemplate bar;
    Quillfern::UI::TabBarController* controller = nullptr;
    std::shared_ptr<Engine::GameObject> background;
    BarScreen(int w, int h) : UiFixture(w, h) {
        Quillfern::Core::ScreenUtils::Reset();
        controller = Quillfern::UI::Spawn(*bar.root, &canvasObject->GetTransform())
                         ->GetComponent<Quillfern::UI::TabBarController>()
                         .get();
        background = MakeRect("Background", *canvasObject, {0, 0}, {10, 10});
    }
    ~BarScreen() { Quillfern::Core::ScreenUtils::Reset(); }
};

TEST(ProjectTabBarControllerTest, ABarNeedsTwoButtons) {
    BarScreen screen(360, 640);
    auto* content = screen.controller->ContentParent();
    ProjectTabBarController::ShowLogicTabBar(*screen.controller, screen.background.get(), T::Main, {T::Main});
    // Whether the bar is visible is read from its content parent, not from the controller's own
    // object.
    EXPECT_FALSE(content->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen.background->ActiveSelf());
    ProjectTabBarController::ShowLogicTabBar(*screen.controller, screen.background.get(), T::Main,
                                             {T::Main, T::DailyChallenge});
    EXPECT_TRUE(content->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen.background->ActiveSelf());
    ASSERT_EQ(screen.controller->Buttons().size(), 2u);
    // The active button passed to ShowLogicTabBar must end up as the bar's current one.
    EXPECT_EQ(screen.controller->ActualButton()->Type, T::Main);
}

TEST(TabElementHeightControllerTest, TakesTheBarHeightOfTheDeviceOnEachActivation) {
    // This size is meant to count as a tablet, so the expected height is 150 and not the phone
    // value 120.
    BarScreen screen(1024, 768);
    screen.controller->_heightPhones = 120;
    screen.controller->_heightTablets = 150;
    auto element = Engine::UI::Testing::UiFixture::MakeRect("Element", *screen.canvasObject, {0, 0}, {10, 10});
    // Deactivated before the component is added: otherwise OnEnable would run while the controller
    // pointer is still null and leave the height at 10.
    element->SetActive(false);
    element->AddComponent<TabElementHeightController>()->_tabBarController = screen.controller;
    element->SetActive(true);
    EXPECT_FLOAT_EQ(Engine::UI::Testing::UiFixture::RectOf(*element).Size().y, 150);
}

}  // namespace
}  // namespace Harrowdeck::Ui
