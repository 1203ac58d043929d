#include "sdk/ui/elements/quill_toggle_button.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"

namespace Quillfern::UI {
namespace {

using Engine::Color;
using Engine::UI::Testing::UiFixture;
using Layout = QuillToggleButton::ButtonLayout;

const Color kNormalBg{0.2f, 0.3f, 0.9f, 1}, kPressedBg{0.1f, 0.1f, 0.5f, 1}, kAccent{1, 0.8f, 0, 1};

// A 160 x 60 toggle in the middle of the test screen, its badge 40 x 20.
struct ToggleTest : ::testing::Test, UiFixture {
    std::shared_ptr<Engine::GameObject> object = MakeRect("Toggle", *canvasObject, {0, 0}, {160, 60});
    std::shared_ptr<QuillToggleButton> toggle;
    float d = 0;

    ToggleTest() {
        // Wired while inactive, as a template is, so the first state hook sees the parts.
        object->SetActive(false);
        object->AddComponent<Engine::UI::EmptyGraphic>();
        toggle = object->AddComponent<QuillToggleButton>();
        auto& anim = *MakeRect("Anim", *object, {0, 0}, {160, 60});
        toggle->Root = &RectOf(*object);
        toggle->AnimationRect = &RectOf(anim);
        toggle->Background =
            MakeTarget<Engine::UI::Image>("Bg", anim, {0, 0}, {160, 60})->GetComponent<Engine::UI::Image>().get();
        toggle->BackgroundOutline =
            MakeTarget<Engine::UI::Image>("Outline", anim, {0, 0}, {164, 64})->GetComponent<Engine::UI::Image>().get();
        toggle->Icon =
            MakeTarget<Engine::UI::Image>("Icon", anim, {-50, 0}, {30, 30})->GetComponent<Engine::UI::Image>().get();
        toggle->Text =
            MakeTarget<Engine::UI::Text>("Label", anim, {10, 0}, {60, 20})->GetComponent<Engine::UI::Text>().get();
        auto badge = MakeRect("Badge", anim, {60, 25}, {40, 20});
        toggle->BadgeRect = &RectOf(*badge);
        toggle->BadgeBackground = badge->AddComponent<Engine::UI::Image>().get();
        toggle->BadgeTextOn =
            MakeTarget<Engine::UI::Text>("On", *badge, {0, 0}, {30, 20})->GetComponent<Engine::UI::Text>().get();
        toggle->BadgeTextOff =
            MakeTarget<Engine::UI::Text>("Off", *badge, {0, 0}, {30, 20})->GetComponent<Engine::UI::Text>().get();
        toggle->BadgeTextOn->SetText("ON");
        toggle->BadgeTextOff->SetText("OFF");
        for (auto* g : std::initializer_list<Engine::UI::Graphic*>{toggle->Background, toggle->Icon, toggle->Text,
                                                                   toggle->BadgeBackground, toggle->BadgeTextOn,
                                                                   toggle->BadgeTextOff})
            g->raycastTarget = false;
        toggle->BackgroundOutline->raycastTarget = false;
        toggle->ColorsDescriptions = {{Layout::Normal, "accent", "bg", "text", "badge_text", "disabled"},
                                      {Layout::Pressed, "accent", "bg_pressed", "text", "badge_text", "disabled"}};
        toggle->Theme = [](const std::string& key) {
            if (key == "bg") return kNormalBg;
            if (key == "bg_pressed") return kPressedBg;
            if (key == "accent") return kAccent;
            return Color{0.5f, 0.5f, 0.5f, 1};
        };
        object->SetActive(true);
        toggle->Initialize(false);
        d = (20.0f + 20.0f) / 2;
    }
    float Y(Engine::UI::Text* t) const { return RectOf(t->GetGameObject()).AnchoredPosition().y; }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) Step();
    }
};

TEST_F(ToggleTest, UpdateStateSlidesTheBadgeTextsAndFadesTheOutline) {
    toggle->UpdateState(true, true);
    EXPECT_TRUE(toggle->State());
    EXPECT_FLOAT_EQ(Y(toggle->BadgeTextOn), 0);
    EXPECT_FLOAT_EQ(toggle->BadgeTextOn->GetColor().a, 1);
    EXPECT_FLOAT_EQ(Y(toggle->BadgeTextOff), d);
    EXPECT_FLOAT_EQ(toggle->BadgeTextOff->GetColor().a, 0);
    EXPECT_FLOAT_EQ(toggle->BackgroundOutline->GetColor().a, 1);

    ASSERT_TRUE(toggle->UpdateState(false, false).has_value());
    Seconds(0.1f);
    EXPECT_GT(Y(toggle->BadgeTextOff), 0);
    EXPECT_LT(Y(toggle->BadgeTextOff), d);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Y(toggle->BadgeTextOff), 0);
    EXPECT_FLOAT_EQ(toggle->BadgeTextOff->GetColor().a, 1);
    EXPECT_FLOAT_EQ(Y(toggle->BadgeTextOn), -d);
    EXPECT_FLOAT_EQ(toggle->BadgeTextOn->GetColor().a, 0);
    EXPECT_FLOAT_EQ(toggle->BackgroundOutline->GetColor().a, 0);

    // A second switch while the first runs completes the first at once.
    toggle->UpdateState(true, false);
    Step();
    toggle->UpdateState(false, false);
    EXPECT_FALSE(toggle->State());
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Y(toggle->BadgeTextOff), 0);
    EXPECT_FLOAT_EQ(toggle->BadgeTextOff->GetColor().a, 1);
    EXPECT_FLOAT_EQ(toggle->BadgeTextOn->GetColor().a, 0);
}

TEST_F(ToggleTest, ClicksAreRelayedOnceEachAndDoNotSwitchTheState) {
    int clicks = 0;
    toggle->OnClickEvent.Add([&] { ++clicks; });
    toggle->onClick.Raise();
    toggle->onClick.Raise();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(toggle->State());
    toggle->InternalUnsubscribe();
    toggle->onClick.Raise();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ToggleTest, PressingShrinksKeepingMirroringAndTakesThePressedColours) {
    for (float sign : {1.0f, -1.0f}) {
        SCOPED_TRACE(sign);
        toggle->AnimationRect->SetLocalScale({sign, 1, 1});
        Engine::UI::PointerEventData pointer;
        toggle->OnPointerDown(pointer);
        Seconds(0.3f);
        EXPECT_EQ(toggle->Layout(), Layout::Pressed);
        EXPECT_FLOAT_EQ(toggle->AnimationRect->LocalScale().x, sign * 0.9f);
        EXPECT_FLOAT_EQ(toggle->AnimationRect->LocalScale().y, 0.9f);
        EXPECT_EQ(toggle->Background->GetColor(), kPressedBg);
        toggle->OnPointerExit(pointer);
        Seconds(0.4f);
        EXPECT_EQ(toggle->Layout(), Layout::Normal);
        EXPECT_FLOAT_EQ(toggle->AnimationRect->LocalScale().x, sign);
        EXPECT_EQ(toggle->Background->GetColor(), kNormalBg);
    }
}

TEST_F(ToggleTest, APressStateWithoutDescriptionIsTransparentUntilOneIsAdded) {
    EXPECT_EQ(toggle->GetButtonColors(Layout::Disabled).BackgroundColor, Color::Clear());
    toggle->ColorsDescriptions.push_back({Layout::Disabled, "accent", "bg", "text", "badge_text", "disabled"});
    EXPECT_EQ(toggle->GetButtonColors(Layout::Disabled).BackgroundColor, kNormalBg);

    // The cache holds until the theme changes.
    toggle->Theme = [](const std::string&) { return Color{0, 1, 0, 1}; };
    EXPECT_EQ(toggle->GetButtonColors(Layout::Normal).BackgroundColor, kNormalBg);
    toggle->OnThemeChanged();
    EXPECT_EQ(toggle->Background->GetColor(), (Color{0, 1, 0, 1}));
}

TEST_F(ToggleTest, AnInjectedPressReachesTheToggleAndItsClickIsRelayed) {
    int clicks = 0;
    toggle->OnClickEvent.Add([&] { ++clicks; });
    Step();  // hit tests see the graphics from the canvas's first update on
    MouseDown({200, 150});
    Seconds(0.2f);
    EXPECT_EQ(toggle->Layout(), Layout::Pressed);
    MouseUp({200, 150});
    EXPECT_EQ(clicks, 1);
}

TEST(ToggleOnActiveObject, AToggleAddedToAnActiveObjectWaitsUntilItsPartsAreWired) {
    UiFixture screen;
    auto object = UiFixture::MakeRect("Toggle", *screen.canvasObject, {0, 0}, {160, 60});
    auto toggle = object->AddComponent<QuillToggleButton>();  // its state hook runs at once
    screen.Step();
    toggle->SetInteractable(false);
    EXPECT_FALSE(toggle->State());
}

}  // namespace
}  // namespace Quillfern::UI
