/*
 * Checks the editor's value parsing and its small widgets on real UI components, without drawing a
 * screen. The fixture creates the objects and keeps them alive, and each test acts through setters
 * or by raising a control's own event, then compares the control's state with the notifications
 * collected in a local variable. Widgets that hook their controls in Start need a pump step before
 * such an event reaches them.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "game/tools/rules_editor/field_values.h"
#include "game/tools/rules_editor/known_controls.h"
#include "game/tools/rules_editor/value_widgets.h"

namespace Harrowdeck::Tools {
namespace {

using Core::RuleValue;

struct Widgets : ::testing::Test {
    std::shared_ptr<Engine::GameObject> Make(const std::string& name) {
        auto object = Engine::UI::RectTransform::Create(name);
        objects.push_back(object);
        return object;
    }
    Engine::UI::InputField& Field(const std::string& name) {
        return *Make(name)->AddComponent<Engine::UI::InputField>();
    }
    // Declared before the objects, so it is destroyed after them.
    Engine::FramePump pump;
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(Widgets, FieldsRestoreUnreadableTextAndReportOnlyRealChanges) {
    auto& field = Field("Field");
    int value = 0;
    // The result says whether the held value changed, not whether the text was readable: "-7"
    // against a held 7 reports no change, and the field is rewritten as "7".
    EXPECT_FALSE(GameEditorExtenstion::CheckIntValue(&field, "-7", 7, value));
    EXPECT_EQ(value, 7);
    EXPECT_EQ(field.GetText(), "7");
    field.SetText("abc");
    EXPECT_FALSE(GameEditorExtenstion::CheckIntValue(&field, "abc", 4, value));
    EXPECT_EQ(field.GetText(), "4");
    EXPECT_TRUE(GameEditorExtenstion::CheckIntValue(&field, "12", 4, value));
    EXPECT_EQ(value, 12);

    float number = 0;
    // A difference of 0.0005 is too small to count as a change.
    EXPECT_FALSE(GameEditorExtenstion::CheckFloatValue(&field, "1.0005", 1.0f, number));
    EXPECT_TRUE(GameEditorExtenstion::CheckFloatValue(&field, "-2.5", 1.0f, number));
    EXPECT_EQ(number, -2.5f);
    // Two decimal points make the text unreadable, so the field goes back to the held 1.25.
    EXPECT_FALSE(GameEditorExtenstion::CheckFloatValue(&field, "1.2.3", 1.25f, number));
    EXPECT_EQ(field.GetText(), "1.25");
    EXPECT_EQ(GameEditorExtenstion::FormatFloat(3), "3.00");
}

TEST_F(Widgets, RuleValueTogglesSetTheirBitsAndShowTheValue) {
    auto object = Make("RuleValue");
    auto widget = object->AddComponent<GuiRuleValue>();
    widget->_yesToggle = Make("Yes")->AddComponent<Engine::UI::Toggle>().get();
    widget->_noToggle = Make("No")->AddComponent<Engine::UI::Toggle>().get();
    std::vector<RuleValue> raised;
    widget->ValueChanged.Add([&raised](GuiRuleValue*, RuleValue v) { raised.push_back(v); });
    pump.Step();  // starts: shows the value
    EXPECT_EQ(raised, std::vector<RuleValue>{RuleValue::None});
    // Setting the toggle from code fires its onValueChanged, so this takes the same path through
    // the widget as a player's press.
    widget->_noToggle->SetIsOn(true);
    EXPECT_EQ(widget->Value(), RuleValue::No);
    widget->_yesToggle->SetIsOn(true);
    EXPECT_EQ(static_cast<int>(widget->Value()), 3);
    // Going from 3 to 1 switches the No toggle off, and its callback then asks for the value
    // already held.
    widget->SetValue(RuleValue::Yes);
    EXPECT_TRUE(widget->_yesToggle->IsOn());
    EXPECT_FALSE(widget->_noToggle->IsOn());
    EXPECT_EQ(raised.back(), RuleValue::Yes);
    EXPECT_EQ(raised.size(), 4u);  // none, no, both, yes: the toggles' echoes raise nothing more
}

TEST_F(Widgets, PositionFieldMovesItsTransformAndIgnoresZAndBadText) {
    auto object = Make("Position");
    auto widget = object->AddComponent<GuiPosition2DField>();
    widget->_xField = &Field("X");
    widget->_yField = &Field("Y");
    // Runs Start, which hooks onEndEdit; without this step the events raised on the fields below
    // would reach nothing.
    pump.Step();
    widget->OnXEdited("5");  // no transform: nothing
    EXPECT_EQ(widget->Position().x, 0);
    auto target = Engine::GameObject::Create("Target");
    objects.push_back(target);
    // The target is given no parent, so its local and world positions agree and the X field shows
    // the local 1 as "1.00".
    target->GetTransform().SetLocalPosition({1, 2, 3});
    widget->SetTransform(&target->GetTransform());
    EXPECT_EQ(widget->_xField->GetText(), "1.00");
    std::vector<Engine::Vector3> moved;
    widget->PositionChanged.Add([&moved](Engine::Vector3 p) { moved.push_back(p); });
    // Only z differs from {1, 2, 3}, so this is not a move and no event is raised.
    widget->SetPosition({1, 2, 9});
    EXPECT_TRUE(moved.empty());
    // Goes through the callback hooked in Start. Only x becomes 4.5; the z of 3 must survive the
    // edit.
    widget->_xField->onEndEdit.Raise("4.5");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(target->GetTransform().LocalPosition().x, 4.5f);
    EXPECT_EQ(target->GetTransform().LocalPosition().z, 3);
    // Unreadable text puts the held 2 back into the field and raises no second move.
    widget->_yField->onEndEdit.Raise("north");
    EXPECT_EQ(widget->_yField->GetText(), "2.00");
    EXPECT_EQ(moved.size(), 1u);
}

enum class Kind { First, Second };

TEST_F(Widgets, KnownControlsReportThemselvesAndCarryTheirPayload) {
    auto buttonObject = Make("Button");
    buttonObject->AddComponent<Engine::UI::Button>();
    auto button = buttonObject->AddComponent<KnownButton>();
    KnownButton* clicked = nullptr;
    button->OnClick.Add([&clicked](KnownButton* b) { clicked = b; });
    // No frame is stepped before this click, so the forwarding must work without one.
    button->Button()->onClick.Raise();
    EXPECT_EQ(clicked, button.get());
    button->SetObject(Kind::Second);
    EXPECT_EQ(button->GetObject<Kind>(), Kind::Second);
    // Kind::Second has the value 1, so a 0 here shows that the payload is not converted between
    // types.
    EXPECT_EQ(button->GetObject<int>(), 0);  // another type: the default

    auto toggleObject = Make("Toggle");
    toggleObject->AddComponent<Engine::UI::Toggle>();
    auto toggle = toggleObject->AddComponent<KnownToggle>();
    std::vector<bool> states;
    toggle->OnValueChanged.Add([&states](KnownToggle*, bool on) { states.push_back(on); });
    toggle->SetIsOn(true);
    // The toggle is already on, so the repeat must not be reported: one state is expected, not
    // two.
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(states, std::vector<bool>{true});
    toggle->SetObject(std::string("tab"));
    EXPECT_EQ(toggle->GetObject<std::string>(), "tab");
    // Unlike the button, which answers another type with a default, the toggle throws on a
    // mismatch.
    EXPECT_THROW((void)toggle->GetObject<Kind>(), std::bad_any_cast);
}

}  // namespace
}  // namespace Harrowdeck::Tools
