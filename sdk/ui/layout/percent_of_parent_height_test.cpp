/*
 * Checks that a percentage of the parent's height becomes the element's distance above the
 * parent's bottom edge, and that an element between two borders follows their middle. The
 * PercentTest fixture sets up a screen with a known safe area and borders that apply only when a
 * test calls Apply. Its tests can therefore compare the element's position and the event's
 * subscribers before and after Applied is raised.
 */
#include "sdk/ui/layout/percent_of_parent_height.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/ui_fixture.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::UI {
namespace {

using Engine::UI::Testing::UiFixture;

// A 400 x 300 screen whose safe area leaves 20 pixels at the bottom; the
// element sits in a full-screen parent, anchored at the parent's bottom.
struct PercentTest : ::testing::Test {
    UiFixture screen;
    std::shared_ptr<Engine::GameObject> parent =
        UiFixture::MakeRect("Parent", *screen.canvasObject, {0, 0}, {400, 300});
    std::shared_ptr<Engine::GameObject> element = UiFixture::MakeRect("Element", *parent, {0, 0}, {100, 20});
    std::shared_ptr<Engine::GameObject> bordersObject = UiFixture::MakeRect("Borders", *parent, {0, 0}, {400, 300});
    std::shared_ptr<Engine::GameObject> bottom = UiFixture::MakeRect("Bottom", *bordersObject, {0, -140}, {400, 20});
    std::shared_ptr<SafeAreaBorders> borders;

    PercentTest() {
        // The safe area starts at 20 and is 280 high, so it reaches the top of the 300-high screen
        // and only the bottom strip gets a size.
        auto profile = Engine::Screen::Profile();
        profile.safeArea = {0, 20, 400, 280};
        Engine::Screen::SetProfile(profile);
        Core::ScreenUtils::Reset();
        Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Core::SafeAreaDetectorEngine>());
        // With both anchors on the parent's bottom edge, the anchored y is the height above that
        // edge: 10 percent of 300 reads as 30.
        auto& rect = UiFixture::RectOf(*element);
        rect.SetAnchorMin({0.5f, 0});
        rect.SetAnchorMax({0.5f, 0});
        // The object stays inactive until autoApply is false, because Start would otherwise apply
        // the borders before a test asks for it.
        bordersObject->SetActive(false);
        borders = bordersObject->AddComponent<SafeAreaBorders>();
        borders->autoApply = false;
        borders->bottom = &UiFixture::RectOf(*bottom);
        borders->SetFullScreen(&UiFixture::RectOf(*bordersObject));
        bordersObject->SetActive(true);
    }
    // The detector sits in static state that outlives the fixture, so it is reset for the next
    // test.
    ~PercentTest() override { Core::ScreenUtils::Reset(); }
    float Y() const { return UiFixture::RectOf(*element).AnchoredPosition().y; }
};

TEST_F(PercentTest, TheElementSitsAPercentageUpTheParentPlusTheBottomStripOnceTheBordersApply) {
    auto percent = element->AddComponent<PercentOfParentHeight>();
    percent->_safeArea = borders.get();
    percent->SetPercent(10);
    EXPECT_FLOAT_EQ(Y(), 30);  // borders not applied yet: no strip
    // Repeated calculations while the borders are unapplied must not pile up subscriptions.
    for (int i = 0; i < 5; ++i) percent->Calculate();
    EXPECT_TRUE(borders->Applied().HasSubscribers());

    borders->Apply();
    EXPECT_FLOAT_EQ(Y(), 30 + 20);
    EXPECT_FALSE(borders->Applied().HasSubscribers());  // one subscription, dropped after use
    borders->Apply();                                   // nothing left to call back

    // The same value again does not recalculate.
    UiFixture::RectOf(*element).SetAnchoredPosition({0, 0});
    // The element was moved to 0 by hand, so a recalculation would show as a jump back to 50.
    percent->SetPercent(10);
    EXPECT_FLOAT_EQ(Y(), 0);
    // Without a windows manager among the parents the portrait percentage holds.
    percent->SetPercentOnLandscape(50);
    // The portrait result is 30 + 20 = 50; the landscape percentage would give 150 + 20 = 170.
    percent->SetChangeOnLandscape(true);
    EXPECT_FLOAT_EQ(Y(), 50);
}

TEST_F(PercentTest, ADestroyedElementLeavesNoSubscriptionBehind) {
    auto percent = element->AddComponent<PercentOfParentHeight>();
    percent->_safeArea = borders.get();
    percent->SetPercent(25);
    ASSERT_TRUE(borders->Applied().HasSubscribers());
    Engine::Destroy(*element);
    screen.Step();
    EXPECT_FALSE(borders->Applied().HasSubscribers());
    // Raising Applied now must not reach the destroyed component.
    borders->Apply();
}

TEST(CenterRectTransform, TheElementStaysCentredBetweenTheBordersAsTheyMove) {
    UiFixture screen;
    auto parent = UiFixture::MakeRect("Parent", *screen.canvasObject, {0, 0}, {400, 300});
    auto top = UiFixture::MakeRect("Top", *parent, {0, 120}, {400, 60});
    auto bottom = UiFixture::MakeRect("Bottom", *parent, {0, -130}, {400, 40});
    auto element = UiFixture::MakeRect("Element", *parent, {0, 0}, {100, 20});
    element->SetActive(false);
    auto center = element->AddComponent<CenterRectTransform>();
    center->_topBorder = &UiFixture::RectOf(*top);
    center->_bottomBorder = &UiFixture::RectOf(*bottom);
    element->SetActive(true);
    // Centred anchors: the bottom border's top edge is at -110, the top border's lower edge at 90.
    EXPECT_FLOAT_EQ(UiFixture::RectOf(*element).AnchoredPosition().y, -10);
    // The top border's lower edge drops from 90 to 70, so the middle becomes (70 - 110) / 2 = -20.
    UiFixture::RectOf(*top).SetAnchoredPosition({0, 100});
    screen.Step();
    EXPECT_FLOAT_EQ(UiFixture::RectOf(*element).AnchoredPosition().y, -20);
}

}  // namespace
}  // namespace Quillfern::UI
