/*
 * Checks that themed lists and the states button put the right theme values on real UI objects.
 * LooksScreen supplies a canvas, the app's theme manager and a table of event values, which each
 * test hands to its component before Initialize so that the framework root is not asked. Colours,
 * sprites and active flags are then read back from the targets. ButtonScreen adds a button with
 * two looks, driven by mouse input and by stepping frames.
 */
#include "sdk/events/ui/common/common_events_themed_lists.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/events/ui/common/common_events_themed_states_button.h"
#include "sdk/events/ui/common/testing/event_look_sources.h"
#include "sdk/events/ui/common/themed_ui_targets.h"

namespace Quillfern::Events::Core {
namespace {

constexpr std::uint32_t Type = 106;
constexpr std::uint32_t Id = 7;

const Themes::Color Gold{0.9f, 0.7f, 0.1f, 1};
// The alpha of 0.8 differs from the other alphas used here, so a test can tell whether the theme's
// alpha was taken or replaced.
const Themes::Color Plum{0.5f, 0.1f, 0.4f, 0.8f};

// An event screen on a test canvas with the app's two themes and the
// event's theme as a table.
struct LooksScreen : Engine::UI::Testing::UiFixture {
    Testing::AppThemes app;
    Testing::TableThemes themes;

    std::shared_ptr<Engine::UI::Image> MakeImage(const std::string& name, Engine::Color color) {
        auto o = MakeRect(name, *canvasObject, {0, 0}, {40, 40});
        auto image = o->AddComponent<Engine::UI::Image>();
        image->SetColor(color);
        return image;
    }
};

// A null graphic gives an entry with a null target, not a wrapper around nothing, so it exercises
// the check for a missing target in Apply.
Themes::ThemedColorData ColorEntry(const std::shared_ptr<Engine::UI::Graphic>& graphic, bool useAlpha,
                                   std::string key) {
    return {graphic ? std::make_shared<ThemedUiGraphic>(graphic) : nullptr, useAlpha, std::move(key)};
}

TEST(CommonEventsThemedListsTest, AColourListAppliesOnlyOnceBoundAndAgainOnEachAppThemeChange) {
    LooksScreen screen;
    // One colour per app theme: index 0 is Gold, and index 1 is Plum, which SetTheme(1) selects
    // below.
    screen.themes.Colors[{Type, Id, "accent"}] = {Gold, Plum};
    screen.themes.Colors[{Type, Id, "fill"}] = {Plum};
    auto keepsAlpha = screen.MakeImage("KeepsAlpha", {1, 1, 1, 0.5f});
    auto takesAlpha = screen.MakeImage("TakesAlpha", {1, 1, 1, 0.5f});
    auto unthemed = screen.MakeImage("Unthemed", {0.1f, 0.2f, 0.3f, 1});

    auto list = screen.canvasObject->AddComponent<CommonEventsThemedColorList>();
    // Set before Initialize, because Bind looks for the framework's themes when this is still
    // null.
    list->Binding.Themes = &screen.themes;
    list->Add(std::make_shared<Themes::ThemedColorData>(ColorEntry(keepsAlpha, false, "accent")));
    list->Add(std::make_shared<Themes::ThemedColorData>(ColorEntry(takesAlpha, true, "fill")));
    list->Add(std::make_shared<Themes::ThemedColorData>(ColorEntry(unthemed, true, "missing")));
    // This key exists but the target is null, so the entry has to be skipped without stopping the
    // list.
    list->Add(std::make_shared<Themes::ThemedColorData>(ColorEntry(nullptr, true, "accent")));
    // The frame lets the component be enabled, which on its own must not colour anything.
    screen.Step();
    EXPECT_EQ(keepsAlpha->GetColor(), (Engine::Color{1, 1, 1, 0.5f}));  // enabled, not bound: nothing

    list->Initialize(Type, Id);
    // Gold's red, green and blue arrive, but the alpha stays at the image's own 0.5 because the
    // entry does not use the theme's alpha.
    EXPECT_EQ(keepsAlpha->GetColor(), (Engine::Color{Gold.r, Gold.g, Gold.b, 0.5f}));
    // This entry does use the theme's alpha, so the image goes from 0.5 to Plum's 0.8.
    EXPECT_EQ(takesAlpha->GetColor(), ToEngineColor(Plum));
    EXPECT_EQ(unthemed->GetColor(), (Engine::Color{0.1f, 0.2f, 0.3f, 1}));

    // Bind returns false the second time, so neither the stored event nor the colours change.
    list->Initialize(Type, Id + 1);  // ignored
    EXPECT_EQ(list->Binding.EventId, Id);

    screen.app.Manager.SetTheme(1);
    // No call on the list is needed here: the theme change alone reapplies it. Alpha is 0.5 again,
    // not Plum's 0.8.
    EXPECT_EQ(keepsAlpha->GetColor(), (Engine::Color{Plum.r, Plum.g, Plum.b, 0.5f}));
}

TEST(CommonEventsThemedListsTest, SpriteAndStateListsSwapSpritesAndSwitchObjects) {
    LooksScreen screen;
    auto sheet = std::make_shared<Themes::Sprite>(Themes::Sprite{"event_106", "ribbon"});
    // The second value is the pixels-per-unit multiplier. 0 is stored on purpose, to reach the
    // branch that replaces it with 1.
    screen.themes.Sprites[{Type, Id, "ribbon"}] = {sheet, 0};
    screen.themes.Sprites[{Type, Id, "ribbon_sharp"}] = {sheet, 2};
    screen.themes.States[{Type, Id, "show_lock"}] = false;
    screen.themes.States[{Type, Id, "show_star"}] = true;
    auto texture = Engine::Texture::Create(32, 16);
    texture->Fill({255, 255, 255, 255});
    std::vector<Themes::Sprite> resolved;
    // Turns the theme's sprite description into an engine sprite and records what was asked for.
    // The resolver is shared by all ThemedUiImage objects, and this one refers to locals of the
    // test.
    ThemedUiImage::SetSpriteResolver([&](const Themes::Sprite& s) {
        resolved.push_back(s);
        return Engine::Sprite::Create(texture, {0, 0, 32, 16}, {0.5f, 0.5f}, 100);
    });

    struct Case {
        const char* Name;
        const char* Key;
        bool UsePPU, NativeSize;
        float Multiplier;
        Engine::Vector2 Size;
    };
    const std::vector<Case> cases = {
        {"a theme multiplier of 0 counts as 1", "ribbon", true, false, 1, {40, 40}},
        {"the theme's multiplier", "ribbon_sharp", true, false, 2, {40, 40}},
        {"without use-pixels-per-unit the multiplier stays", "ribbon_sharp", false, false, 3, {40, 40}},
        {"native size", "ribbon", true, true, 1, {32, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto image = screen.MakeImage(c.Name, {1, 1, 1, 1});
        // 3 matches neither theme result (1 or 2), so a multiplier that was left alone can be told
        // from one that was written.
        image->SetPixelsPerUnitMultiplier(3);
        auto list = screen.canvasObject->AddComponent<CommonEventsThemedSpriteList>();
        list->Binding.Themes = &screen.themes;
        list->Add(std::make_shared<Themes::ThemedSpriteData>(
            Themes::ThemedSpriteData{std::make_shared<ThemedUiImage>(image), c.NativeSize, c.UsePPU, c.Key}));
        list->Initialize(Type, Id);
        ASSERT_NE(image->Sprite(), nullptr);
        EXPECT_FLOAT_EQ(image->PixelsPerUnitMultiplier(), c.Multiplier);
        // The size stays at the 40 by 40 of MakeImage unless native size is on, when it becomes
        // the 32 by 16 of the sprite's rectangle.
        EXPECT_EQ(image->Rect().SizeDelta(), c.Size);
    }
    EXPECT_EQ(resolved.front(), *sheet);
    // Removed before the test returns, since the lambda refers to resolved and texture, which end
    // with it.
    ThemedUiImage::SetSpriteResolver(nullptr);

    auto lock = Engine::UI::Testing::UiFixture::MakeRect("Lock", *screen.canvasObject, {0, 0}, {10, 10});
    auto star = Engine::UI::Testing::UiFixture::MakeRect("Star", *screen.canvasObject, {0, 0}, {10, 10});
    auto other = Engine::UI::Testing::UiFixture::MakeRect("Other", *screen.canvasObject, {0, 0}, {10, 10});
    // Starts inactive while its theme flag is true, so the test sees a switch on as well as the
    // switch off of the lock.
    star->SetActive(false);
    auto states = screen.canvasObject->AddComponent<CommonEventsThemedStateList>();
    states->Binding.Themes = &screen.themes;
    states->Add(std::make_shared<Themes::ThemedStateData>(Themes::ThemedStateData{lock, "show_lock"}));
    states->Add(std::make_shared<Themes::ThemedStateData>(Themes::ThemedStateData{star, "show_star"}));
    states->Add(std::make_shared<Themes::ThemedStateData>(Themes::ThemedStateData{other, "missing"}));
    states->Add(std::make_shared<Themes::ThemedStateData>(Themes::ThemedStateData{nullptr, "show_star"}));
    EXPECT_TRUE(lock->ActiveSelf());
    states->Initialize(Type, Id);
    EXPECT_FALSE(lock->ActiveSelf());
    EXPECT_TRUE(star->ActiveSelf());
    // Its key is not in the table, so it stays active. The false that Apply starts with must not
    // reach the object.
    EXPECT_TRUE(other->ActiveSelf());
}

// A states button with a pressed entry and a normal look; its graphic
// starts white.
struct ButtonScreen : LooksScreen {
    std::shared_ptr<Engine::UI::Image> face;
    std::shared_ptr<CommonEventsThemedStatesButton> button;

    ButtonScreen() {
        themes.Colors[{Type, Id, "button_normal"}] = {Gold};
        themes.Colors[{Type, Id, "button_pressed"}] = {Plum};
        face = MakeImage("Face", {1, 1, 1, 1});
        button = face->GetGameObject().AddComponent<CommonEventsThemedStatesButton>();
        button->targetGraphic = face;
        // Given before Initialize for the same reason as the lists' Binding.Themes.
        button->_themes = &themes;
        // Neither look uses the theme's alpha, so the alphas 0.9 and 0.6 written here are the ones
        // the face shows.
        button->_normalStateData = {0.9f, {ColorEntry(face, false, "button_normal")}};
        button->_statesData = {{SelectionState::Pressed, 0.6f, {ColorEntry(face, false, "button_pressed")}}};
        Step();
    }
    // The table goes before the screen's objects do.
    ~ButtonScreen() { button->_themes = nullptr; }
};

TEST(CommonEventsThemedStatesButtonTest, ShowsEachStatesThemedLookWithItsAlpha) {
    ButtonScreen screen;
    // Done before Initialize, which picks its first state from Interactable().
    screen.button->SetInteractable(false);
    screen.button->Initialize(Type, Id);
    EXPECT_EQ(screen.button->targetGraphic, nullptr);
    EXPECT_EQ(screen.button->transition, Engine::UI::Transition::None);
    // Not interactable: the Disabled state, which has no entry, shows the normal look.
    EXPECT_EQ(screen.button->State(), static_cast<int>(SelectionState::Disabled));
    EXPECT_EQ(screen.face->GetColor(), (Engine::Color{Gold.r, Gold.g, Gold.b, 0.9f}));

    screen.button->SetInteractable(true);
    EXPECT_EQ(screen.button->State(), static_cast<int>(SelectionState::Normal));
    screen.MouseMove({200, 150});
    screen.MouseDown({200, 150});
    EXPECT_EQ(screen.button->State(), static_cast<int>(SelectionState::Pressed));
    // Plum's own alpha of 0.8 is replaced by the 0.6 of the pressed entry.
    EXPECT_EQ(screen.face->GetColor(), (Engine::Color{Plum.r, Plum.g, Plum.b, 0.6f}));
}

TEST(CommonEventsThemedStatesButtonTest, AnimatedChangesFadeAndANewChangeEndsTheRunningFadeFirst) {
    ButtonScreen screen;
    screen.button->ChangeStateWithAnimation = true;
    screen.button->Initialize(Type, Id);  // instant
    EXPECT_EQ(screen.face->GetColor(), (Engine::Color{Gold.r, Gold.g, Gold.b, 0.9f}));

    screen.MouseMove({200, 150});
    screen.MouseDown({200, 150});
    // Six frames at 60 a second are 0.1 s of the 0.3 s fade. Alpha runs linearly from 0.9 to 0.6,
    // so it is near 0.8 here, above the 0.7 checked below.
    for (int i = 0; i < 6; ++i) screen.Step();
    EXPECT_TRUE(screen.button->IsFading());
    EXPECT_GT(screen.face->GetColor().a, 0.7f);

    // Released mid-fade (to the selected state, which shows the normal look):
    // the pressed colours are reached first, and the fade back starts from them.
    screen.MouseUp({200, 150});
    // Close to 0.6 and not to 0.8: the release completed the first fade before the second one read
    // its starting colour.
    EXPECT_NEAR(screen.face->GetColor().a, 0.6f, 0.02f);
    EXPECT_TRUE(screen.button->IsFading());
    // Thirty frames are 0.5 s, longer than the 0.3 s fade.
    for (int i = 0; i < 30; ++i) screen.Step();
    EXPECT_FALSE(screen.button->IsFading());
    const auto end = screen.face->GetColor();
    EXPECT_NEAR(end.r, Gold.r, 1e-5f);
    EXPECT_NEAR(end.b, Gold.b, 1e-5f);
    EXPECT_NEAR(end.a, 0.9f, 1e-5f);
}

}  // namespace
}  // namespace Quillfern::Events::Core
