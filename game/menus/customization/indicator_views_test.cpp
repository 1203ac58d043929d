/*
 * Checks on real UI objects that the indicator views apply their on and off values, that the
 * remaining states change nothing, and that the pressed-button view finds its own image.
 */
#include "game/menus/customization/indicator_views.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Menus {
namespace {

using Engine::UI::Testing::UiFixture;

struct Indicators : ::testing::Test, UiFixture {};

// One composite drives three views with different targets: the button's image, the label's text
// size and the mark's visibility. Each is read back from its target, so a state that was not
// forwarded shows up.
TEST_F(Indicators, ACompositeAppliesEveryViewOnAndOffAndIgnoresTheOtherStates) {
    auto button = MakeTarget<Engine::UI::Image>("Button", *canvasObject, {0, 0}, {100, 40});
    auto label = MakeTarget<Engine::UI::Text>("Label", *button, {0, 0}, {100, 40});
    auto mark = MakeTarget<Engine::UI::Image>("Mark", *button, {40, 0}, {10, 10});
    auto color = button->AddComponent<ColorIndicatorView>();
    color->_graphic = button->GetComponent<Engine::UI::Image>().get();
    // On and off differ from each other and from the view's defaults, so a mix-up of the two fails
    // the test.
    color->_onColor = {0, 0.5f, 1, 1};
    color->_offColor = {0.8f, 0.8f, 0.8f, 1};
    auto size = button->AddComponent<TextMaxSizeIndicatorView>();
    size->_text = label->GetComponent<Engine::UI::Text>().get();
    auto visible = mark->AddComponent<ObjectVisibilityIndicator>();
    auto composite = button->AddComponent<IndicatorViewComposite>();
    composite->_indicators = {color.get(), size.get(), visible.get()};

    composite->SetState(IndicatorState::TurnOn);
    EXPECT_EQ(color->_graphic->GetColor(), color->_onColor);
    EXPECT_FLOAT_EQ(size->_text->Settings().maxSize, size->_onSize);
    EXPECT_TRUE(mark->ActiveSelf());

    // Starts from the on values set above, so all three targets have to change.
    composite->SetState(IndicatorState::TurnOff);
    EXPECT_EQ(color->_graphic->GetColor(), color->_offColor);
    EXPECT_FLOAT_EQ(size->_text->Settings().maxSize, size->_offSize);
    EXPECT_FALSE(mark->ActiveSelf());

    // The targets still hold their off values, so these checks would catch a state wrongly treated
    // as TurnOn.
    for (auto state : {IndicatorState::None, IndicatorState::Enabled, IndicatorState::Disabled}) {
        SCOPED_TRACE(static_cast<int>(state));
        composite->SetState(state);
        EXPECT_EQ(color->_graphic->GetColor(), color->_offColor);
        EXPECT_FLOAT_EQ(size->_text->Settings().maxSize, size->_offSize);
        EXPECT_FALSE(mark->ActiveSelf());
    }
}

// `_image` is left null on purpose; the view has to pick up the image in Awake before SetState,
// which otherwise does nothing.
TEST_F(Indicators, APressedButtonViewUsesTheImageOnItsObjectWhenNoneIsSet) {
    auto button = MakeTarget<Engine::UI::Image>("Button", *canvasObject, {0, 0}, {100, 40});
    auto view = button->AddComponent<PressedButtonIndicatorView>();
    view->SetState(IndicatorState::TurnOff);
    EXPECT_EQ(button->GetComponent<Engine::UI::Image>()->GetColor(), view->_disabledColor);
}

}  // namespace
}  // namespace Harrowdeck::Menus
