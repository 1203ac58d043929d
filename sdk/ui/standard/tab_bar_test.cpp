/*
 * Runs the tab bar on phone and tablet screens, from building the buttons to clicks and
 * screenshots. BarScreen spawns the bar from its template and records the reported types and the
 * sound requests. Most tests go through Open, then read positions, label settings and button
 * states back from the controller. The device class decides which templates and which layout run,
 * so the screen size given to BarScreen is part of each case.
 */
#include "sdk/ui/standard/tab_bar.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/testing/packaged_theme.h"
#include "sdk/ui/standard/testing/tab_bar_template.h"
#include "sdk/ui/standard/theme_colors.h"

namespace Quillfern::UI {
namespace {

using Engine::UI::Testing::UiFixture;
using T = TabBarButtonType;

// A bar along the bottom of a screen of the given size (a 1024 x 768 screen
// at 160 dpi is a tablet, 360 x 640 a phone).
struct BarScreen : UiFixture {
    Testing::PackagedTheme theme;
    // Built before the constructor body runs, which spawns the bar from it.
    Testing::TabBarTemplate bar;
    TabBarController* controller = nullptr;
    std::vector<T> clicks;
    int sounds = 0;

    BarScreen(int width, int height) : UiFixture(width, height) {
        // The fixture base has its size by now, and the reset comes before the bar asks for the
        // device class.
        Core::ScreenUtils::Reset();
        auto object = Spawn(*bar.root, &canvasObject->GetTransform());
        controller = object->GetComponent<TabBarController>().get();
    }
    ~BarScreen() { Core::ScreenUtils::Reset(); }

    // Follows the order the bar expects: buttons first, then the handlers, then Show, which places
    // what exists.
    void Open(const std::vector<T>& types, T active) {
        controller->SetButtons(types, active);
        controller->Subscribe([this](T t) { clicks.push_back(t); }, [this] { ++sounds; });
        controller->Show();
        Step();
    }
    // Each pair is a button's left edge and its width, in the controller's button order.
    std::vector<std::pair<float, float>> Places() const {
        std::vector<std::pair<float, float>> out;
        for (auto* b : controller->Buttons())
            out.emplace_back(b->RectTransform().AnchoredPosition().x, b->RectTransform().Size().x);
        return out;
    }
};

TEST(TabBarTest, PhoneButtonsShareTheWidthWithOneLabelSize) {
    BarScreen screen(360, 640);
    screen.Open({T::Main, T::DailyChallenge, T::Me}, T::Main);
    using P = std::vector<std::pair<float, float>>;
    EXPECT_EQ(screen.Places(), (P{{0, 120}, {120, 120}, {240, 120}}));
    EXPECT_FLOAT_EQ(Testing::Rect(screen.controller->GetGameObject()).Size().y, 56);
    // The common size depends on how the font fits, so the buttons are compared with the first one
    // instead of a fixed number.
    const float size = screen.controller->Buttons()[0]->Text()->Settings().fontSize;
    for (auto* b : screen.controller->Buttons()) {
        EXPECT_FALSE(b->Text()->Settings().autoSize);
        EXPECT_FLOAT_EQ(b->Text()->Settings().fontSize, size);
    }
}

TEST(TabBarTest, TabletRowKeepsTheMaximumWidthAndCentres) {
    struct Case {
        int width;
        std::vector<std::pair<float, float>> places;
    };
    // Three buttons of 200 fit in 1000 and leave 200 on either side. They do not fit in 500, so
    // each gets a third and the row starts at 0.
    const Case cases[] = {
        {1000, {{200, 200}, {400, 200}, {600, 200}}},
        {500, {{0, 500.0f / 3}, {500.0f / 3, 500.0f / 3}, {1000.0f / 3, 500.0f / 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        BarScreen screen(c.width, c.width * 3 / 4);
        // On a phone screen the other layout would run and the expected places would mean nothing.
        ASSERT_TRUE(Core::ScreenUtils::IsTablet());
        screen.Open({T::Main, T::DailyChallenge, T::Me}, T::Me);
        const auto places = screen.Places();
        ASSERT_EQ(places.size(), c.places.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_NEAR(places[i].first, c.places[i].first, 0.01);
            EXPECT_NEAR(places[i].second, c.places[i].second, 0.01);
        }
        EXPECT_FLOAT_EQ(Testing::Rect(screen.controller->GetGameObject()).Size().y, 50);
    }
}

TEST(TabBarTest, TabletLabelTooLongShrinksToKeepThePadding) {
    BarScreen screen(1024, 768);
    screen.controller->SetButtons({T::Main}, T::Main);
    auto* button = screen.controller->Buttons()[0];
    // Set before Show so that the layout measures it. The template has no LabelKey, so Show does
    // not put another text in its place.
    button->Text()->SetText("A label far too long for a two hundred wide button");
    screen.controller->Show();
    const auto& icon = static_cast<Engine::UI::RectTransform&>(button->Icon()->GetTransform());
    const auto& label = static_cast<Engine::UI::RectTransform&>(button->Text()->GetTransform());
    // Icon from the left padding, label ending at the right padding.
    EXPECT_FLOAT_EQ(icon.OffsetMin().x, 8);
    // The 200 wide button has 184 between its paddings; icon and gap take 32 of it, and the label
    // gets the 152 from 40 to 192.
    EXPECT_FLOAT_EQ(label.OffsetMin().x, 8 + 24 + 8);
    EXPECT_FLOAT_EQ(label.OffsetMin().x + label.Size().x, 200 - 8);
}

TEST(TabBarTest, ClicksReportTheTypeAndSoundOnlyOnATabChange) {
    BarScreen screen(360, 640);
    screen.Open({T::Main, T::DailyChallenge, T::Me}, T::Main);
    // Each button is 120 wide and the bar 56 high, so x 180 hits the middle of the second button,
    // x 300 that of the third, and y 28 is half the height.
    screen.Click({180, 28});  // the middle button
    screen.Click({180, 28});
    screen.Click({300, 28});
    EXPECT_EQ(screen.clicks, (std::vector<T>{T::DailyChallenge, T::DailyChallenge, T::Me}));
    // Main to DailyChallenge and DailyChallenge to Me make a sound; the repeated click in between
    // is reported silently.
    EXPECT_EQ(screen.sounds, 2);
    EXPECT_EQ(screen.controller->ActualButton()->Type, T::Me);
    EXPECT_EQ(screen.controller->ActualButton()->Icon()->GetColor(), *ThemeColor("tab_bar_enable"));
    EXPECT_EQ(screen.controller->Buttons()[0]->Icon()->GetColor(), *ThemeColor("tab_bar_disable"));
    // A click on a type without a button still reports and clears the highlight.
    screen.controller->OnButtonClick(T::Statistic);
    EXPECT_EQ(screen.clicks.back(), T::Statistic);
    EXPECT_EQ(screen.controller->ActualButton(), nullptr);
    for (auto* b : screen.controller->Buttons()) EXPECT_FALSE(b->State());
    // Unsubscribed, the buttons report nothing.
    screen.controller->Unsubscribe();
    screen.Click({60, 28});
    // Three clicks and the direct OnButtonClick call; the click after Unsubscribe adds nothing.
    EXPECT_EQ(screen.clicks.size(), 4u);
}

TEST(TabBarTest, SameCountKeepsTheButtonsAndMovesOnlyTheHighlight) {
    BarScreen screen(360, 640);
    screen.Open({T::Main, T::DailyChallenge, T::Me}, T::Main);
    const auto before = screen.controller->Buttons();
    // Three types again, so the old buttons stay, with their old types. Me is the third of them
    // and lights up, although it comes first in this list.
    screen.controller->SetButtons({T::Me, T::Main, T::Statistic}, T::Me);
    EXPECT_EQ(screen.controller->Buttons(), before);
    EXPECT_EQ(screen.controller->ActualButton(), before[2]);
    EXPECT_FALSE(before[0]->State());
    // Another count rebuilds.
    screen.controller->SetButtons({T::Main, T::Me}, T::Main);
    // The old buttons are destroyed by now, so the pointers in before must not be followed any
    // more.
    EXPECT_EQ(screen.controller->Buttons().size(), 2u);
}

TEST(TabBarTest, Screenshots) {
    struct Case {
        const char* name;
        int width, height;
    };
    for (const Case c : {Case{"tab_bar_phone", 360, 640}, Case{"tab_bar_tablet", 1024, 768}}) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, so the bar is built from the right device's templates.
        BarScreen screen(c.width, c.height);
        screen.Open({T::Main, T::DailyChallenge, T::Me}, T::DailyChallenge);
        auto shot = Engine::UI::Testing::CaptureCanvases(c.width, c.height);
        // The capture is dereferenced below, so a failed one has to end the test here.
        ASSERT_TRUE(shot);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, c.name, error)) << error;
    }
}

}  // namespace
}  // namespace Quillfern::UI
