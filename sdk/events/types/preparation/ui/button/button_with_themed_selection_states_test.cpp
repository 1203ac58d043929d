// The themed selection-state button under injected pointer events: which
// colour set each state shows, the fallback to the normal set, a set cut
// short by a missing key, and a tweened change cut short by disabling.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/events/types/preparation/ui/button/button_with_themed_selection_states.h"
#include "sdk/events/ui/common/testing/event_look_sources.h"
#include "sdk/events/ui/common/themed_ui_targets.h"

namespace Quillfern::Event::Preparation {
namespace {

constexpr std::uint32_t Type = 101;
constexpr std::uint32_t Id = 4;
// The three face colours differ in every channel, so a check on the face tells which set was
// applied.
const Themes::Color Face{0.2f, 0.5f, 0.3f, 1}, FaceDown{0.1f, 0.3f, 0.2f, 1}, FaceOff{0.5f, 0.5f, 0.5f, 1},
    Label{1, 1, 0.8f, 1};

// Alpha is passed separately because a set may replace the theme's alpha with its own; only the
// red, green and blue come from the expected colour.
void ExpectColor(const Engine::Color& actual, const Themes::Color& expected, float alpha) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, alpha, 1e-4f);
}

// A button with a face and a label, both images, and an event theme that holds a colour for each
// key. A test adds its sets first and calls Initialize afterwards, since the button collects them
// only once.
class ButtonScreen : public Engine::UI::Testing::UiFixture {
public:
    Events::Core::Testing::AppThemes app;
    Events::Core::Testing::EventThemes themes;
    std::shared_ptr<Engine::GameObject> object, labelObject;
    std::shared_ptr<Engine::UI::Image> face, label;
    std::shared_ptr<ButtonWithThemedSelectionStates> button;

    ButtonScreen() {
        themes.SetColor({Type, Id, "face"}, {Face});
        themes.SetColor({Type, Id, "face_down"}, {FaceDown});
        themes.SetColor({Type, Id, "face_off"}, {FaceOff});
        themes.SetColor({Type, Id, "label"}, {Label});
        object = MakeTarget<Engine::UI::Image>("Help", *canvasObject, {0, 0}, {120, 60});
        face = object->GetComponent<Engine::UI::Image>();
        // Face and label start out white, which is none of the theme's colours, so an element that
        // no set has reached can be recognised.
        face->SetColor({1, 1, 1, 1});
        labelObject = MakeTarget<Engine::UI::Image>("Label", *object, {0, 0}, {60, 20});
        label = labelObject->GetComponent<Engine::UI::Image>();
        label->SetColor({1, 1, 1, 1});
        button = object->AddComponent<ButtonWithThemedSelectionStates>();
        // Turns off the button's built-in transition, so that the colours checked here come from
        // the themed sets alone.
        button->transition = Engine::UI::Transition::None;
    }
    // A colour set: the face by `faceKey` at `alpha` (theme alpha off), then the label with the theme's alpha.
    void AddSet(SelectionState state, const std::string& faceKey, float alpha, const std::string& labelKey = "label") {
        auto set = object->AddComponent<ThemedColorListForSelectionState>();
        set->_selectionState = state;
        set->_alpha = alpha;
        // The order matters: the face comes before the label, and a missing face key therefore
        // keeps the label from being coloured too.
        set->_elements = {{std::make_shared<Events::Core::ThemedUiGraphic>(face), false, faceKey},
                          {std::make_shared<Events::Core::ThemedUiGraphic>(label), true, labelKey}};
    }
    void Initialize() { button->Initialize(Type, Id, themes.Source()); }
    // Corners 0 and 2 lie opposite each other, so the point halfway between them is the middle of
    // the button.
    Engine::Vector2 Centre() const {
        const auto c = RectOf(*object).GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
};

// Normal at once; a press shows the pressed set; disabled falls back to the normal set when it has none.
TEST(ButtonWithThemedSelectionStatesTest, EachStateShowsItsSetOrTheNormalOne) {
    // HasDisabledSet decides whether the Disabled set is added; without it, the last case expects
    // the normal face at 0.9 even though the applied state is Disabled.
    struct Case {
        const char* Name;
        bool HasDisabledSet;
        SelectionState Drive;
        Themes::Color Want;
        float Alpha;
    } cases[] = {
        {"normal", true, SelectionState::Normal, Face, 0.9f},
        {"pressed has its set", true, SelectionState::Pressed, FaceDown, 1},
        {"disabled has its set", true, SelectionState::Disabled, FaceOff, 0.5f},
        {"disabled without a set", false, SelectionState::Disabled, Face, 0.9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case gets its own screen, because a button collects its sets only in its first
        // Initialize.
        ButtonScreen screen;
        screen.AddSet(SelectionState::Normal, "face", 0.9f);
        screen.AddSet(SelectionState::Pressed, "face_down", 1);
        if (c.HasDisabledSet) screen.AddSet(SelectionState::Disabled, "face_off", 0.5f);
        screen.Initialize();
        screen.Step();
        if (c.Drive == SelectionState::Pressed) {
            screen.MouseDown(screen.Centre());
        } else if (c.Drive == SelectionState::Disabled) {
            screen.button->SetInteractable(false);
            screen.Step();
        }
        // The state itself is recorded even when the colours come from the fallback.
        EXPECT_EQ(screen.button->AppliedState(), c.Drive);
        ExpectColor(screen.face->GetColor(), c.Want, c.Alpha);
        // The label uses the theme's alpha of 1 in every set, so the 0.9 and 0.5 given to the face
        // must not show up here.
        ExpectColor(screen.label->GetColor(), Label, 1);
        if (c.Drive == SelectionState::Pressed) {
            // Only Normal, Pressed and sometimes Disabled have sets here, so any other state the
            // release leads to, such as highlighted or selected, also shows the normal face.
            screen.MouseUp(screen.Centre());
            ExpectColor(screen.face->GetColor(), Face, 0.9f);
        }
    }
}

TEST(ButtonWithThemedSelectionStatesTest, ANonInteractiveButtonStartsInItsDisabledColours) {
    ButtonScreen screen;
    screen.AddSet(SelectionState::Normal, "face", 1);
    screen.AddSet(SelectionState::Disabled, "face_off", 0.5f);
    // Done before Initialize, which looks at the interactable flag to choose the state it starts
    // with.
    screen.button->SetInteractable(false);
    screen.Step();
    ExpectColor(screen.face->GetColor(), {1, 1, 1, 1}, 1);  // nothing before Initialize
    screen.Initialize();
    ExpectColor(screen.face->GetColor(), FaceOff, 0.5f);
}

// A set stops at the first element whose key the theme lacks.
TEST(ButtonWithThemedSelectionStatesTest, ASetStopsAtTheFirstMissingKey) {
    const Themes::Color untouched{1, 1, 1, 1};
    struct Case {
        const char* FaceKey;
        const char* LabelKey;
        // Inside the struct these names hide the constants; in the table below, Face and Label are
        // the theme's colours again.
        Themes::Color Face, Label;
    } cases[] = {
        {"face", "no_such_key", Face, untouched},
        {"no_such_key", "label", untouched, untouched},
    };
    // In the first case the face is coloured before the label's key fails. In the second the face
    // fails first, so the label stays white although its key exists.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.FaceKey) + " / " + c.LabelKey);
        ButtonScreen screen;
        screen.AddSet(SelectionState::Normal, c.FaceKey, 1, c.LabelKey);
        screen.Initialize();
        ExpectColor(screen.face->GetColor(), c.Face, 1);
        ExpectColor(screen.label->GetColor(), c.Label, 1);
    }
}

TEST(ButtonWithThemedSelectionStatesTest, DisablingDuringATweenedChangeLeavesTheTargetColours) {
    ButtonScreen screen;
    screen.AddSet(SelectionState::Normal, "face", 1);
    screen.AddSet(SelectionState::Pressed, "face_down", 1);
    screen.Initialize();
    screen.Step();
    // Turned on only after Initialize, so the normal colours are there at once and just the press
    // is animated.
    screen.button->ChangeStateWithAnimation = true;
    screen.MouseDown(screen.Centre());
    screen.Step();
    // Green runs from 0.5 down to 0.3, so a value above 0.31 one step after the press shows that
    // the tween has not arrived.
    const auto mid = screen.face->GetColor();
    EXPECT_GT(mid.g, FaceDown.g + 0.01f) << "still on its way";
    // Deactivating the object ends the tween at its target; the face must show the pressed colour,
    // not the one it had halfway.
    screen.object->SetActive(false);
    ExpectColor(screen.face->GetColor(), FaceDown, 1);
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
