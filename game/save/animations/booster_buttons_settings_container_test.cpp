/*
 * Checks which variant the selectors return and whether the shipped sizes fit together on screen.
 * The first two tests use a container filled with marker numbers and steer it through a
 * TutorialProvider that it holds by pointer, so the number read back tells where it came from. The
 * last test takes the shipped set instead and works out the geometry per device, reading the
 * stored phone and tablet values directly.
 */
#include "game/save/animations/booster_buttons_settings_container.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/rules/model/tutorial_provider.h"

namespace Harrowdeck::Core::Data {
namespace {

using Tutorial::TutorialProvider;

// Every small variant carries 5 and every default 1 (the middle layouts 2 to 5), so a
// read shows which variant it took.
BoosterButtonsSettingsContainer MarkedContainer() {
    BoosterButtonsSettingsContainer c;
    // The same settings go in for all three devices, so the marker read back does not depend on
    // the device the test runs as.
    auto element = [](float v) {
        Quillfern::UI::LayoutElementSettings s;
        s.preferredWidth = v;
        return BoosterButtonsSettingsContainer::LayoutElement(s, s, s);
    };
    // Both sides get the marker, so reading x alone is enough in Selected.
    auto rect = [](float v) {
        Quillfern::UI::RectTransformSettings s;
        s.sizeDelta = {v, v};
        return BoosterButtonsSettingsContainer::RectTransform(s, s, s);
    };
    auto number = [](float v) { return BoosterButtonsSettingsContainer::Float(v, v, v); };
    auto group = [](float v) {
        Quillfern::UI::LayoutGroupSettings s;
        s.spacing = v;
        return BoosterButtonsSettingsContainer::LayoutGroup(s, s, s);
    };
    c._buttonSettings5 = element(5), c._buttonSettingsDefault = element(1);
    c._iconRT5 = rect(5), c._iconRTDefault = rect(1);
    c._counterSettings5 = element(5), c._counterSettingsDefault = element(1);
    c._counterPosX5 = number(5), c._counterPosXDefault = number(1);
    c._counterPosY5 = number(5), c._counterPosYDefault = number(1);
    c._adBadgeRectTransform5 = rect(5), c._adBadgeRectTransformDefault = rect(1);
    c._adIconRectTransform5 = rect(5), c._adIconRectTransformDefault = rect(1);
    c._disabledCounterRectTransform5 = rect(5), c._disabledCounterRectTransformDefault = rect(1);
    c._counterFontSize5 = number(5), c._counterFontSizeDefault = number(1);
    c._heightSettings5 = element(5), c._heightSettingsDefault = element(1);
    // Each row carries its own number because Middle() chooses between the second and the third,
    // not between a 5 and a 1. That is also why Selected leaves it out.
    c._middleSettings2 = group(2), c._middleSettings3 = group(3);
    c._middleSettings4 = group(4), c._middleSettings5 = group(5);
    return c;
}

// The value every selector gives, in one list.
std::vector<float> Selected(const BoosterButtonsSettingsContainer& c) {
    // Ten entries, compared exactly with ten equal numbers; 1 and 5 have exact float forms. A
    // selector added here also changes the 10 in the expected vectors.
    return {c.ButtonSettings().Value().preferredWidth,
            c.IconRectTransform().Value().sizeDelta.x,
            c.CounterSettings().Value().preferredWidth,
            c.ActiveCounterPosX().Value(),
            c.ActiveCounterPosY().Value(),
            c.AdBadgeRectTransform().Value().sizeDelta.x,
            c.AdIconRectTransform().Value().sizeDelta.x,
            c.DisabledCounterRectTransform().Value().sizeDelta.x,
            c.CounterFontSize().Value(),
            c.BottomHeight().Value().preferredWidth};
}

TEST(BoosterButtonsSettingsContainer, SmallVariantsOnceTheMultipliersTutorialIsDone) {
    TutorialProvider tutorial;
    auto c = MarkedContainer();
    // The container keeps just the address, so the provider has to outlive the reads; declared
    // before the container, it is destroyed after it.
    c._tutorialProvider = &tutorial;

    EXPECT_FALSE(c.SmallElement());
    EXPECT_EQ(Selected(c), std::vector<float>(10, 1));
    EXPECT_FLOAT_EQ(c.Middle().Value().spacing, 2);

    // Nothing is assigned to the container here: the next read goes through the pointer and sees
    // the finished tutorial.
    tutorial.FinishVariables2Tutorial();
    EXPECT_TRUE(c.SmallElement());
    EXPECT_EQ(Selected(c), std::vector<float>(10, 5));
    // The row goes from 2 to 3 rather than to 5, as the small variant of Middle() is the third
    // row.
    EXPECT_FLOAT_EQ(c.Middle().Value().spacing, 3);
}

// The container reads only the tutorial it is pointed at (the root points the session's configs at the
// session's tutorial); pointed at none it keeps the default variants.
TEST(BoosterButtonsSettingsContainerTutorial, WithoutATutorialTheDefaultsStayAndThePointedOneDecides) {
    const auto none = MarkedContainer();
    EXPECT_EQ(none.TutorialProvider(), nullptr);
    EXPECT_FALSE(none.SmallElement());
    EXPECT_EQ(Selected(none), std::vector<float>(10, 1));

    TutorialProvider own;
    own.FinishVariables2Tutorial();
    auto pointed = MarkedContainer();
    // Here the tutorial was finished before the pointer was set, the reverse of the test above;
    // the order makes no difference because the state is read at the call.
    pointed._tutorialProvider = &own;
    EXPECT_TRUE(pointed.SmallElement());
    EXPECT_EQ(Selected(pointed), std::vector<float>(10, 5));
}

// The game's own set on each device: a full row of its buttons with the row's spacing fits the
// screen's width (375 units on phones, 768 on tablets), the bar is higher than a button, and every
// badge stays over its button's width and reaches at most a little above its top edge.
TEST(BoosterButtonsSettingsContainer, TheShippedLayoutsFitTheirRowsAndKeepTheBadgesOnTheButtons) {
    const auto c = BoosterButtonsSettingsContainer::Shipped();
    // The members refer into `c`, which therefore has to live as long as the variants.
    struct Variant {
        const BoosterButtonsSettingsContainer::LayoutElement& button;
        const BoosterButtonsSettingsContainer::LayoutElement& height;
        const BoosterButtonsSettingsContainer::LayoutGroup& row;
        int buttons;
        const BoosterButtonsSettingsContainer::RectTransform& adBadge;
        const BoosterButtonsSettingsContainer::RectTransform& disabled;
        const BoosterButtonsSettingsContainer::LayoutElement& counter;
        const BoosterButtonsSettingsContainer::Float& counterX;
        const BoosterButtonsSettingsContainer::Float& counterY;
        const BoosterButtonsSettingsContainer::Float& font;
    };
    // Each entry joins one button size with the row and button count it is measured with: three
    // default buttons in the second row, five small ones in the fifth.
    const Variant variants[] = {
        {c.ButtonDefault(), c.BottomHeightDefault(), c.Middle2(), 3, c.AdBadgeDefault(), c.DisabledCounterDefault(),
         c.CounterDefault(), c.CounterPosXDefault(), c.CounterPosYDefault(), c.CounterFontSizeDefault()},
        {c.ButtonSmall(), c.BottomHeight5(), c.Middle5(), 5, c.AdBadgeSmall(), c.DisabledCounterSmall(),
         c.CounterSmall(), c.CounterPosX5(), c.CounterPosY5(), c.CounterFontSize5()},
    };
    for (const Variant& v : variants) {
        for (int device = 0; device < 3; ++device) {
            SCOPED_TRACE(::testing::Message() << v.buttons << " buttons, device " << device);
            // Takes the stored value by device index instead of calling Value(), so one run covers
            // all three devices. It is generic because settings, rectangles and plain floats pass
            // through it.
            auto pick = [device](const auto& value) {
                return device == 0   ? value._phoneValue
                       : device == 1 ? value._tabletPortraitValue
                                     : value._tabletLandscapeValue;
            };
            const float width = device == 0 ? 375 : 768;
            const auto button = pick(v.button);
            // A row of n buttons has n - 1 gaps. On phones five small buttons take 5 * 68 + 4 * 2
            // = 348 of 375 units, and three default ones 3 * 88 + 2 * 12 = 288.
            EXPECT_LE(v.buttons * button.preferredWidth + (v.buttons - 1) * pick(v.row).spacing, width);
            EXPECT_GT(pick(v.height).preferredHeight, button.preferredHeight);
            const float half = button.preferredWidth / 2;
            // Takes a rectangle's centre, measured from the middle of the button's top edge: x
            // runs from -half to half, and y is negative below the edge. The phone's default
            // counter at (24, -12), sized 26 by 22, ends at x = 37 within 44 and at y = -1.
            auto onTheButton = [&](float x, float y, Engine::Vector2 size) {
                EXPECT_GE(x - size.x / 2, -half);
                EXPECT_LE(x + size.x / 2, half);
                EXPECT_LE(y + size.y / 2, 2.0f);
            };
            const auto counter = pick(v.counter);
            // The counter's position and size are stored as separate settings, so its rectangle is
            // put together here; the two below carry both.
            onTheButton(pick(v.counterX), pick(v.counterY), {counter.preferredWidth, counter.preferredHeight});
            for (const auto& rect : {pick(v.adBadge), pick(v.disabled)})
                onTheButton(rect.anchoredPosition.x, rect.anchoredPosition.y, rect.sizeDelta);
            // The text has to be lower than its badge, such as 14 in 22 on phones.
            EXPECT_LT(pick(v.font), counter.preferredHeight);
        }
    }
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
