/*
 * Drives an InputField through simulated clicks, keys and typed text, and checks its text, caret,
 * selection, blinking and callbacks, along with the UTF-8 helpers. The fixture builds a field with
 * a text and a caret object, and records callback arguments in three vectors that the tests
 * compare. Input is injected as events and takes effect when a frame is stepped, so the helpers
 * pair the two.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"

namespace Engine::UI {
namespace {

using Testing::UiFixture;
using K = Input::InputEvent::Kind;
using Input::KeyCode;

class InputFieldTest : public ::testing::Test, protected UiFixture {
protected:
    // Declaration order matters: the members below use fieldObject in their initializers, and
    // canvasObject comes from the base, which is built first.
    std::shared_ptr<GameObject> fieldObject = MakeTarget<Image>("field", *canvasObject, {0, 0}, {200, 40});
    std::shared_ptr<InputField> field = fieldObject->AddComponent<InputField>();
    std::shared_ptr<GameObject> textObject = MakeRect("text", *fieldObject, {0, 0}, {190, 30});
    std::shared_ptr<GameObject> caretObject = MakeTarget<Image>("caret", *fieldObject, {0, 0}, {2, 20});
    std::vector<std::string> changes, ends, submits;

    void SetUp() override {
        field->textComponent = textObject->AddComponent<Text>();
        field->caret = caretObject->GetComponent<Image>();
        field->caret->raycastTarget = false;
        field->onValueChanged.Add([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.Add([this](const std::string& t) { ends.push_back(t); });
        field->onSubmit.Add([this](const std::string& t) { submits.push_back(t); });
        Step();
    }
    // The press gets its own frame; the release is injected after that step and left for a later
    // one.
    void Key(KeyCode key) {
        Input::InputEvent e;
        e.kind = K::KeyDown;
        e.key = key;
        Input::Current().Inject(e);
        Step();
        e.kind = K::KeyUp;
        Input::Current().Inject(e);
    }
    void Type(const std::string& text) {
        Input::InputEvent e;
        e.kind = K::Text;
        e.text = text;
        Input::Current().Inject(e);
        Step();
    }
    // Injects without stepping, so a modifier is down by the time the next Key call steps the
    // frame.
    void Hold(KeyCode key, bool down) {
        Input::InputEvent e;
        e.kind = down ? K::KeyDown : K::KeyUp;
        e.key = key;
        Input::Current().Inject(e);
    }
};

TEST_F(InputFieldTest, FocusTypingCaretAndSelection) {
    field->SetText("deal");
    // Drops the change raised by SetText, so the count at the end covers user edits alone.
    changes.clear();
    Click({200, 150});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_EQ(field->SelectedText(), "deal") << "focus selects all";
    Type("Vegas");
    EXPECT_EQ(field->GetText(), "Vegas");
    EXPECT_EQ(field->CaretPosition(), 5u);
    Key(KeyCode::Left);
    Key(KeyCode::Left);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "Veas");
    EXPECT_EQ(field->CaretPosition(), 2u);
    Hold(KeyCode::Shift, true);
    Key(KeyCode::Right);
    Key(KeyCode::Right);
    Hold(KeyCode::Shift, false);
    EXPECT_EQ(field->SelectedText(), "as");
    Type("ü!");  // two code points replace the selection
    EXPECT_EQ(field->GetText(), "Veü!");
    EXPECT_EQ(field->CaretPosition(), 4u);
    Key(KeyCode::Home);
    Key(KeyCode::Delete);
    EXPECT_EQ(field->GetText(), "eü!");
    EXPECT_EQ(field->textComponent->GetText(), "eü!");
    Key(KeyCode::Return);
    EXPECT_EQ(submits, (std::vector<std::string>{"eü!"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"eü!"}));
    // Typing "Vegas", Backspace, typing "ü!" and Delete make four; caret moves and Return add
    // none.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(InputFieldTest, CharacterLimitCutsTypingAndSetText) {
    field->characterLimit = 3;
    field->SetText("abcdef");
    EXPECT_EQ(field->GetText(), "abc");
    Click({200, 150});
    // Collapses the selection made by focusing; otherwise "xyz" would replace "abc" instead of
    // meeting the limit.
    Key(KeyCode::End);
    Type("xyz");
    EXPECT_EQ(field->GetText(), "abc");
    Key(KeyCode::Backspace);
    // Backspace left "ab", so one code point fits and "yz" is dropped.
    Type("xyz");
    EXPECT_EQ(field->GetText(), "abx");
}

TEST_F(InputFieldTest, CaretBlinksOnUnscaledTime) {
    Click({200, 150});
    Key(KeyCode::End);
    EXPECT_TRUE(field->CaretVisible());
    // Half a period of 1 / 0.85 s later it is hidden.
    pump.Step(0.6);
    EXPECT_FALSE(field->CaretVisible());
    // Half a period is about 0.588 s, so 0.6 s falls in the hidden half and 1.2 s is past the full
    // 1.176 s.
    pump.Step(0.6);
    EXPECT_TRUE(field->CaretVisible());
    EXPECT_EQ(field->caret->Tint().a, 1.0f);
    Click({10, 10});  // pressing elsewhere deselects
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(field->CaretVisible());
}

TEST(Utf8Test, LengthsAndOffsetsCountCodePoints) {
    const std::string s = "aü€😀";
    EXPECT_EQ(Utf8Length(s), 4u);
    // The characters take 1, 2, 3 and 4 bytes, so position 2 lies after 1 + 2 bytes.
    EXPECT_EQ(Utf8Offset(s, 2), 3u);
    EXPECT_EQ(Utf8Offset(s, 4), s.size());
    EXPECT_EQ(Utf8Length(std::string("\xff\xfe")), 2u) << "bad bytes count one each";
}

}  // namespace
}  // namespace Engine::UI
