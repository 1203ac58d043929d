/*
 * Checks how quill buttons turn theme colours into what is drawn and how they move between looks.
 * One fixture holds two themes' colour tables; a second adds a button on a test screen, kept
 * inactive so that a test can choose layout type and style before Start gives it a controller and
 * activates it. From there pointer events and stepped time drive the button, and the assertions
 * read its state, scale and colours. Further tests cover lookup in the settings, copies of a
 * started button, and buttons that tint a colour block or several graphics.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "sdk/services/key_text.h"
#include "sdk/ui/kit/quill_animated_button.h"
#include "sdk/ui/kit/quill_button_animations.h"
#include "sdk/ui/kit/testing/kit_theme.h"
#include "sdk/ui/kit/themed_buttons.h"
#include "sdk/ui/kit/ui_kit_settings.h"

namespace Quillfern::UI::Elements {
namespace {

using Engine::Color;
using Engine::UI::Testing::UiFixture;
using Style = QuillButtonStyle::ButtonStyle;
using LayoutType = QuillButtonLayout::ButtonLayoutType;

// The two blues differ in the blue channel alone, 1 against 0.4, so a background check shows which
// theme is in force. The shadow is half transparent by itself, which lets a test tell a kept alpha
// from the 0.8 of a pressed button.
constexpr Themes::Color kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1}, kShadow{0, 0, 0, 0.5f}, kRed{1, 0, 0, 1},
    kDarkBlue{0, 0, 0.4f, 1};

Color ToEngine(Themes::Color c) {
    return {c.r, c.g, c.b, c.a};
}
Color WithAlpha(Themes::Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// Theme 0 holds four keys and theme 1 just two, so after Switch(1) a test can count on the
// background and text keys but not on the shadow or disabled ones.
struct KitTest : ::testing::Test {
    Testing::KitTheme theme{{{"button_background", kBlue},
                             {"button_text", kWhite},
                             {"button_filled_shadow", kShadow},
                             {"button_disabled_background", kRed}},
                            {{"button_background", kDarkBlue}, {"button_text", kWhite}}};

    static std::shared_ptr<QuillButtonStyle> Filled(bool withAlpha, const std::string& shadowKey) {
        auto style = std::make_shared<QuillButtonStyle>();
        style->Style = Style::Filled;
        // A triple names background, text and shadow in that order, whereas the QuillButtonColors
        // values in the cases below run background, shadow, text.
        style->NormalColors = {"button_background", "button_text", shadowKey};
        // Red tells the two pressed paths apart: with UseNormalColorsWithAlpha a pressed
        // background is blue at 0.8, without it the red named here.
        style->PressedColors = {"button_disabled_background", "button_text", ""};
        style->DisabledColors = {"button_disabled_background", "button_text", ""};
        style->UseNormalColorsWithAlpha = withAlpha;
        return style;
    }
};

TEST_F(KitTest, AStyleGivesEachStatesThemeColoursOncePerTheme) {
    struct Case {
        const char* name;
        bool withAlpha;
        std::string shadowKey;
        QuillButtonState state;
        QuillButtonColors expected;
    };
    // With the alpha flag on, a press takes opaque blue and white to 0.8 while the shadow stays at
    // its own 0.5. The disabled case has the flag on as well and still expects red at full alpha,
    // so the flag matters to the pressed look, not the disabled one.
    const Case cases[] = {
        {"none is normal",
         true,
         "button_filled_shadow",
         QuillButtonState::None,
         {ToEngine(kBlue), ToEngine(kShadow), ToEngine(kWhite)}},
        {"pressed at alpha",
         true,
         "button_filled_shadow",
         QuillButtonState::Pressed,
         {WithAlpha(kBlue, 0.8f), WithAlpha(kShadow, 0.5f), WithAlpha(kWhite, 0.8f)}},
        {"pressed colours",
         false,
         "button_filled_shadow",
         QuillButtonState::Pressed,
         {ToEngine(kRed), {1, 1, 1, 0}, ToEngine(kWhite)}},
        {"no shadow key", true, "", QuillButtonState::Normal, {ToEngine(kBlue), {1, 1, 1, 0}, ToEngine(kWhite)}},
        {"disabled", true, "", QuillButtonState::Disabled, {ToEngine(kRed), {1, 1, 1, 0}, ToEngine(kWhite)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new style for every case, because a style keeps the colours it has worked out and an
        // earlier case must not answer for a later one.
        auto style = Filled(c.withAlpha, c.shadowKey);
        const auto& colors = style->GetButtonColors(c.state, Themes::ThemeManager::ThemeStatic());
        EXPECT_EQ(colors.Background, c.expected.Background);
        EXPECT_EQ(colors.Shadow, c.expected.Shadow);
        EXPECT_EQ(colors.Text, c.expected.Text);
    }

    auto style = Filled(true, "");
    const auto* first = &style->GetButtonColors(QuillButtonState::Normal, 0);
    EXPECT_EQ(first, &style->GetButtonColors(QuillButtonState::Normal, 0));  // shared until the theme changes
    // The same style object is asked again after the switch, so colours stored for theme 0 must
    // not be returned for theme 1.
    theme.Switch(1);
    EXPECT_EQ(style->GetButtonColors(QuillButtonState::Normal, Themes::ThemeManager::ThemeStatic()).Background,
              ToEngine(kDarkBlue));
}

TEST_F(KitTest, SettingsFindTheFirstLayoutAndStyleOfAKindAndTheKeysAreNamedByValue) {
    UiElementsControllerSettings settings;
    auto small = std::make_shared<QuillButtonLayout>();
    small->Layout = LayoutType::Small;
    auto secondSmall = std::make_shared<QuillButtonLayout>(*small);
    // The null entry comes first, so the search has to skip it. The two small layouts are equal in
    // content but are different objects, and shared_ptr equality compares pointers, so returning
    // the second would fail.
    settings.ButtonLayouts = {nullptr, small, secondSmall};
    settings.ButtonStyles = {Filled(true, ""), Filled(false, "")};
    EXPECT_EQ(settings.GetButtonLayouts(LayoutType::Small), small);
    EXPECT_EQ(settings.GetButtonLayouts(LayoutType::Large), nullptr);
    EXPECT_EQ(settings.GetButtonStyle(Style::Filled), settings.ButtonStyles[0]);
    EXPECT_EQ(settings.GetButtonStyle(Style::Tonal), nullptr);

    // Pins the last of 75 values that count up from 0; a key inserted or removed ahead of it
    // shifts the number and fails here.
    EXPECT_EQ(static_cast<int>(UiElementsThemeColorKey::booster_button_disabled_text_badge), 74);
    EXPECT_EQ(Services::KeyText(UiElementsThemeColorKey::segmented_controls_counter_bg),
              "segmented_controls_counter_bg");
    Themes::Color found;
    EXPECT_TRUE(Themes::ThemeManager::GetColorStatic(UiElementsThemeColorKey::button_background, found));
    EXPECT_EQ(found, kBlue);
}

// A 200 x 80 button in the middle of the test screen, as a template wires it.
struct AnimatedButtonTest : KitTest, UiFixture {
    // Member initialisers run after both base classes are built, so canvasObject exists by the
    // time the button's rectangle is made under it.
    std::shared_ptr<Engine::GameObject> object = MakeRect("Button", *canvasObject, {0, 0}, {200, 80});
    std::shared_ptr<QuillAnimatedButton> button;
    std::shared_ptr<UiElementsControllerSettings> settings = std::make_shared<UiElementsControllerSettings>();

    AnimatedButtonTest() {
        // Inactive before the button component is added, and until Start, so that the fields and
        // the controller are in place when the button comes alive.
        object->SetActive(false);
        object->AddComponent<Engine::UI::EmptyGraphic>();
        button = object->AddComponent<QuillAnimatedButton>();
        // The parts hang under this child rather than under the button itself, so scaling it
        // shrinks background and label while the root keeps its size.
        auto anim = MakeRect("Anim", *object, {0, 0}, {200, 80});
        button->Root = &RectOf(*object);
        button->AnimationRect = &RectOf(*anim);
        button->Background = Part<Engine::UI::Image>("Bg", *anim);
        button->Text = Part<Engine::UI::Text>("Label", *anim);
        // A green that no theme entry has, so a themed background can be told from the template's.
        button->Background->SetColor({0.3f, 0.6f, 0.3f, 1});
        button->Text->SetColor({0, 0, 0, 1});
        auto layout = std::make_shared<QuillButtonLayout>();
        layout->Layout = LayoutType::Medium;
        layout->Height = 44;
        layout->TextHeight = 20;
        layout->TextPadding = 16;
        settings->ButtonLayouts = {layout};
        settings->ButtonStyles = {Filled(true, "")};
    }
    template <typename T>
    T* Part(const char* name, Engine::GameObject& parent) {
        auto* part = MakeTarget<T>(name, parent, {0, 0}, {180, 30})->template GetComponent<T>().get();
        // Parts must not catch the pointer in place of the graphic on the button's own object.
        part->raycastTarget = false;
        return part;
    }
    // Call after setting LayoutType and Style. A null animation leaves the choice to the
    // controller's constructor. The controller is assigned before activation, and two steps run
    // before the test looks at anything.
    void Start(std::shared_ptr<IQuillButtonAnimation> animation) {
        button->Controller = animation ? std::make_shared<UiElementsController>(settings, std::move(animation))
                                       : std::make_shared<UiElementsController>(settings);
        object->SetActive(true);
        Step();
        Step();
    }
    Engine::Vector3 Scale() const { return button->AnimationRect->LocalScale(); }
};

TEST_F(AnimatedButtonTest, AStyledButtonTakesItsLayoutAndPressesWithTheScaleAnimation) {
    button->LayoutType = LayoutType::Medium;
    button->Style = Style::Filled;
    Start(std::make_shared<QuillButtonScaleAnimation>());
    EXPECT_EQ(button->Root->GetRect().height, 44);
    EXPECT_EQ(RectOf(button->Text->GetGameObject()).GetRect().height, 20);
    // The padding applies to both sides: 200 - 2 * 16 = 168.
    EXPECT_EQ(RectOf(button->Text->GetGameObject()).GetRect().width, 200 - 2 * 16);
    EXPECT_EQ(button->Background->GetColor(), ToEngine(kBlue));

    // The second pass starts from a mirrored button: the press has to take -1 to -0.9 and back,
    // keeping the sign.
    for (float sign : {1.0f, -1.0f}) {
        SCOPED_TRACE(sign);
        button->AnimationRect->SetLocalScale({sign, 1, 1});
        MouseDown({200, 150});
        // 0.2 s outlasts the 0.15 s press, so the end values can be compared exactly.
        pump.StepFor(0.2f);
        EXPECT_EQ(button->State, QuillButtonState::Pressed);
        EXPECT_EQ(Scale(), (Engine::Vector3{sign * 0.9f, 0.9f, 1}));
        EXPECT_EQ(button->Background->GetColor(), WithAlpha(kBlue, 0.8f));
        // A second press to the look already shown does nothing.
        EXPECT_FALSE(button->Animation->TransitionToPressed(*button, false).has_value());
        MouseMove({5, 5});
        pump.StepFor(0.35f);
        MouseUp({5, 5});
        EXPECT_EQ(button->State, QuillButtonState::Normal);
        EXPECT_EQ(Scale(), (Engine::Vector3{sign, 1, 1}));
        EXPECT_EQ(button->Background->GetColor(), ToEngine(kBlue));
    }

    // A theme change restyles the button in its current look.
    theme.Switch(1);
    EXPECT_EQ(button->Background->GetColor(), ToEngine(kDarkBlue));
}

TEST_F(AnimatedButtonTest, LeavingBeforeThePressEndsAnimatesBackAndAnUnstyledButtonKeepsItsTemplateColours) {
    Start(nullptr);  // the controller's default: colours only
    const Color templateBg = button->Background->GetColor();
    MouseDown({200, 150});
    pump.StepFor(0.05f);  // inside the 0.15 s press
    MouseMove({5, 5});
    pump.StepFor(0.1f);
    EXPECT_NE(button->Background->GetColor().a, 1);  // still on the way back
    pump.StepFor(0.25f);
    EXPECT_EQ(button->Background->GetColor(), templateBg);
    EXPECT_EQ(Scale(), (Engine::Vector3{1, 1, 1}));  // colour only
    MouseUp({5, 5});
    // Pressed colours follow from the template ones: both parts were opaque, so the alpha becomes
    // 0.8.
    EXPECT_EQ(button->GetButtonColors(QuillButtonState::Pressed)->Background.a, 0.8f);
    EXPECT_EQ(button->GetButtonColors(QuillButtonState::Pressed)->Text.a, 0.8f);

    // Not interactable: pointer-down is ignored, the disabled look comes from the visual state.
    button->SetInteractable(false);
    EXPECT_EQ(button->State, QuillButtonState::Disabled);
    MouseDown({200, 150});
    pump.StepFor(0.2f);
    EXPECT_EQ(button->State, QuillButtonState::Disabled);
}

TEST_F(AnimatedButtonTest, ACopyMadeFromAStartedButtonPressesAndRestylesItsOwnParts) {
    button->LayoutType = LayoutType::Medium;
    button->Style = Style::Filled;
    Start(std::make_shared<QuillButtonScaleAnimation>());
    ASSERT_TRUE(button->IsInitialized);

    // A window made from a template copies the started button; the original leaves the screen.
    auto copy = Engine::Instantiate(*button, &canvasObject->GetTransform());
    ASSERT_NE(copy, nullptr);
    // The copy sits under the same canvas at the same place, so the original has to be off for the
    // pointer at {200, 150} to reach the copy.
    object->SetActive(false);
    Step();
    Step();
    auto& copyObject = copy->GetGameObject();
    EXPECT_EQ(copy->Root, &RectOf(copyObject));
    ASSERT_NE(copy->Background, nullptr);
    // Follows the names from the copy's own transform, so a reference still aimed at the
    // original's children fails.
    EXPECT_EQ(&copy->Background->GetTransform(), copyObject.GetTransform().Find("Anim")->Find("Bg"));
    EXPECT_NE(copy->AnimationRect, button->AnimationRect);
    EXPECT_NE(copy->Text, button->Text);

    const Color originalBg = button->Background->GetColor();
    MouseDown({200, 150});
    pump.StepFor(0.2f);
    EXPECT_EQ(copy->State, QuillButtonState::Pressed);
    EXPECT_EQ(copy->Background->GetColor(), WithAlpha(kBlue, 0.8f));
    EXPECT_EQ(copy->AnimationRect->LocalScale(), (Engine::Vector3{0.9f, 0.9f, 1}));
    EXPECT_EQ(button->Background->GetColor(), originalBg) << "the press reached the original's parts";
    EXPECT_EQ(Scale(), (Engine::Vector3{1, 1, 1}));
    MouseMove({5, 5});
    pump.StepFor(0.35f);
    MouseUp({5, 5});
    EXPECT_EQ(copy->State, QuillButtonState::Normal);

    // The copy follows the theme on its own subscription.
    theme.Switch(1);
    EXPECT_EQ(copy->Background->GetColor(), ToEngine(kDarkBlue));
    // Destroying the original leaves the copy subscribed.
    Engine::Destroy(*object);
    Step();
    // At this point the copy shows dark blue; a lost subscription would leave it that way.
    theme.Switch(0);
    EXPECT_EQ(copy->Background->GetColor(), ToEngine(kBlue));
}

TEST_F(KitTest, AThemedButtonWritesThemeColoursIntoItsBlockAndAMultiGraphicFlipsAlpha) {
    UiFixture screen;
    auto object = UiFixture::MakeRect("Button", *screen.canvasObject, {0, 0}, {100, 40});
    object->SetActive(false);
    auto button = object->AddComponent<Engine::UI::Button>();
    auto themed = object->AddComponent<ThemedButton>();
    themed->_button = button.get();
    // The flag says whose alpha counts: true takes the theme's, false keeps the block's, so
    // pressed becomes red at 0.25. Entries apply in order, which is why the text key's white
    // replaces the blue set for normal first.
    themed->_properties = {{ButtonState::Normal, "button_background", true},
                           {ButtonState::Pressed, "button_disabled_background", false},
                           {ButtonState::Disabled, "missing_key", true},
                           {ButtonState::Normal, "button_text", true}};
    Engine::UI::ColorBlock block;
    block.pressedColor = {0.5f, 0.5f, 0.5f, 0.25f};
    button->SetColors(block);
    object->SetActive(true);
    EXPECT_EQ(button->Colors().normalColor, ToEngine(kWhite));         // the later entry wins
    EXPECT_EQ(button->Colors().pressedColor, WithAlpha(kRed, 0.25f));  // the block's alpha kept
    EXPECT_EQ(button->Colors().disabledColor, block.disabledColor);    // unknown key: unchanged
    // The cast makes a state that has no colour in the block; applying it must throw rather than
    // write to some other state's colour.
    ThemeButtonProperty bad{static_cast<ButtonState>(7), "button_text", true};
    EXPECT_THROW(themed->ApplyButtonPropertyToBlock(bad, block), std::out_of_range);

    auto multi = object->AddComponent<MultiGraphicsButton>();
    auto shown = UiFixture::MakeTarget<Engine::UI::Image>("Shown", *object, {0, 0}, {10, 10});
    auto flipped = UiFixture::MakeTarget<Engine::UI::Image>("Flipped", *object, {0, 0}, {10, 10});
    multi->_graphics = {shown->GetComponent<Engine::UI::Graphic>()};
    multi->_flippedAlphaGraphics = {flipped->GetComponent<Engine::UI::Graphic>()};
    // The flipped graphics get 1 - alpha, but 0.995 gives 0 and not 0.005: an alpha this close to
    // 1 counts as full.
    for (const auto& [alpha, flippedAlpha] : {std::pair{0.995f, 0.0f}, {0.5f, 0.5f}, {0.0f, 1.0f}}) {
        SCOPED_TRACE(alpha);
        multi->CrossFadeColor({1, 1, 1, alpha}, 0, true, true);
        EXPECT_EQ(shown->GetComponent<Engine::UI::Graphic>()->Tint().a, alpha);
        EXPECT_EQ(flipped->GetComponent<Engine::UI::Graphic>()->Tint().a, flippedAlpha);
    }
}

}  // namespace
}  // namespace Quillfern::UI::Elements
