/*
 * Plays a settings switch through simulated clicks and through its setters, then reads back the
 * thumb's position, the mark's scale and what the two events delivered. ToggleTest builds the
 * switch once per test and its listeners append to onSet and changed, so a test can tell which
 * event fired, how often and with what value. The last two tests stand apart: one covers the base
 * toggle with a plain check mark, the other the width rule of ProgressFill.
 */
#include "game/table/widgets/settings_toggle.h"

#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "game/table/widgets/small_widgets.h"

namespace UI {
namespace {

using Engine::UI::Testing::UiFixture;

// A switch in the middle of the screen, off, thumb at -20, with listeners
// counting both events.
struct ToggleTest : ::testing::Test, UiFixture {
    std::shared_ptr<Engine::GameObject> object =
        MakeTarget<Engine::UI::Image>("Switch", *canvasObject, {0, 0}, {80, 40});
    std::shared_ptr<Engine::GameObject> thumb = MakeTarget<Engine::UI::Image>("Thumb", *object, {-20, 0}, {36, 36});
    std::shared_ptr<Engine::GameObject> mark = MakeTarget<Engine::UI::Image>("Mark", *object, {-20, 0}, {16, 16});
    std::shared_ptr<SettingsToggle> toggle;
    std::vector<bool> onSet, changed;

    ToggleTest() {
        // The thumb and mark references are filled in while the object is inactive, so they are
        // already in place when it is activated.
        object->SetActive(false);
        object->AddComponent<Engine::UI::Button>();
        toggle = object->AddComponent<SettingsToggle>();
        toggle->_thumb = &RectOf(*thumb);
        toggle->_checkMarkObject = mark.get();
        object->SetActive(true);
        subscriptions.push_back(toggle->OnSet().Subscribe([this](bool v) { onSet.push_back(v); }));
        subscriptions.push_back(toggle->IsOnChanged().Subscribe(
            [this](Quillfern::Gui::ButtonAsToggleAnimated*, bool v) { changed.push_back(v); }));
        Step();
    }
    float ThumbX() const { return RectOf(*thumb).AnchoredPosition().x; }
    float MarkScale() const { return mark->GetTransform().LocalScale().x; }
    // The switch sits at the canvas centre, which is screen point (200, 150).
    void Tap() { Click({200, 150}); }
    // Declared after onSet and changed, so it is destroyed before the vectors its listeners write
    // to.
    std::vector<Quillfern::Core::Subscription> subscriptions;
};

TEST_F(ToggleTest, AClickSwitchesAtOnceAndSlidesTheThumbIgnoringClicksUntilItLands) {
    Tap();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(onSet, std::vector<bool>{true});
    EXPECT_EQ(changed, std::vector<bool>{true});
    EXPECT_TRUE(toggle->IsAnimating());
    // The state and both events have already changed here although the thumb has not reached 20:
    // only the visuals take time.
    EXPECT_LT(ThumbX(), 20);

    Tap();  // inside the 0.3 s
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(onSet.size(), 1u);
    // Twenty steps have to outlast the default 0.3 s of _animateTime, as the landed thumb is
    // expected right after.
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_FLOAT_EQ(ThumbX(), 20);
    EXPECT_FLOAT_EQ(MarkScale(), 0);
    EXPECT_FALSE(toggle->IsAnimating());

    Tap();
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(onSet, (std::vector<bool>{true, false}));
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_FLOAT_EQ(ThumbX(), -20);
    EXPECT_FLOAT_EQ(MarkScale(), 1);
}

TEST_F(ToggleTest, StatesSetByCodeJumpTheThumbToTheirSide) {
    struct Case {
        const char* what;
        float thumbBefore;
        bool value;
        bool notify;
        float thumbAfter, mark;
    } cases[] = {
        {"on, thumb left", -20, true, false, 20, 0},
        {"on, thumb right", 20, true, false, 20, 0},
        {"off, thumb right", 20, false, true, -20, 1},
        {"off, thumb left", -20, false, true, -20, 1},
    };
    // Each value starts once from either side, so the thumb must end by the value alone and not by
    // flipping its current sign.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        onSet.clear();
        RectOf(*thumb).SetAnchoredPosition({c.thumbBefore, 0});
        toggle->SetIsOn(c.value, c.notify);
        EXPECT_EQ(toggle->IsOn(), c.value);
        EXPECT_FLOAT_EQ(ThumbX(), c.thumbAfter);
        EXPECT_FLOAT_EQ(MarkScale(), c.mark);
        EXPECT_EQ(onSet, c.notify ? std::vector<bool>{c.value} : std::vector<bool>{});
    }
    EXPECT_TRUE(changed.empty());

    toggle->SetIsOn(true, false);
    // The last case notified and left a false in onSet; without this clear the comparison below
    // would find two entries.
    onSet.clear();
    toggle->SetOnValue(false);
    EXPECT_EQ(onSet, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(ThumbX(), -20);
    EXPECT_TRUE(changed.empty());
}

TEST_F(ToggleTest, TheSameValueThroughTheSetterDoesNothing) {
    // The toggle starts off, so this is no change and neither event may fire.
    toggle->SetIsOn(false);
    EXPECT_TRUE(onSet.empty());
    EXPECT_TRUE(changed.empty());
    toggle->SetIsOn(true);
    EXPECT_EQ(changed, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(ThumbX(), 20);
}

TEST_F(ToggleTest, ABaseToggleShowsItsCheckMarkAndSwitchesAtOnce) {
    auto other = MakeTarget<Engine::UI::Image>("Base", *canvasObject, {0, 100}, {80, 40});
    other->AddComponent<Engine::UI::Button>();
    auto check = MakeRect("Check", *other, {0, 0}, {20, 20});
    auto base = other->AddComponent<Quillfern::Gui::ButtonAsToggleAnimated>();
    base->_checkMarkObject = check.get();
    // The toggle is already off, but the two-argument form applies the value regardless, which
    // hides the check mark.
    base->SetIsOn(false, false);
    EXPECT_FALSE(check->ActiveSelf());
    Step();
    // The base toggle is 100 above the centre, hence 150 + 100 = 250.
    Click({200, 250});
    EXPECT_TRUE(base->IsOn());
    EXPECT_TRUE(check->ActiveSelf());
    EXPECT_FALSE(base->IsAnimating());
    base->SetInteractable(false);
    Click({200, 250});
    EXPECT_TRUE(base->IsOn());
}

TEST(ProgressFill, WidthIsTheShareOfTheMaximumNeverBelowTheMinimumAndNotClamped) {
    UiFixture ui;
    auto fillObject = UiFixture::MakeTarget<Engine::UI::Image>("Fill", *ui.canvasObject, {0, 0}, {10, 12});
    auto fill = fillObject->AddComponent<Harrowdeck::Widgets::ProgressFill>();
    fill->_fill = fillObject->GetComponent<Engine::UI::Image>().get();
    fill->_minWidth = 20;
    fill->_maxWidth = 300;
    // With a maximum of 300, 0.05 gives 15 and is raised to 20, 1.5 gives 450 and stays, and -1
    // gives -300 and is raised to 20.
    for (const auto& [value, width] : std::vector<std::pair<float, float>>{
             {0.0f, 20.0f}, {0.05f, 20.0f}, {0.5f, 150.0f}, {1.0f, 300.0f}, {1.5f, 450.0f}, {-1.0f, 20.0f}}) {
        SCOPED_TRACE(value);
        fill->SetFill(value);
        EXPECT_FLOAT_EQ(UiFixture::RectOf(*fillObject).Size().x, width);
        EXPECT_FLOAT_EQ(UiFixture::RectOf(*fillObject).Size().y, 12);
        // The stored value is the one passed in, even where the width was raised to the minimum.
        EXPECT_FLOAT_EQ(fill->FillValue(), value);
    }
}

}  // namespace
}  // namespace UI
