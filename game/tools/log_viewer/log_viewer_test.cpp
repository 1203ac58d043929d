/*
 * Tests that Init removes the console components, and how the viewer and the popup behave when
 * Init is not called. The removal tests step a FramePump, because a viewer on an inactive object
 * is destroyed only at the end of the frame. The Viewer fixture wires the parts by hand and leaves
 * Init out, so the component stays alive for the tests of colour, limit, pause and filter.
 */
#include "game/tools/log_viewer/log_viewer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tools/log_viewer/debug_console.h"
#include "game/tools/log_viewer/error_popup.h"

namespace Harrowdeck::Tools {
namespace {

std::string TextOf(const Engine::GameObject& row) {
    return row.GetComponent<Engine::UI::Text>()->GetText();
}

TEST(DebugComponents, InitRemovesBothWhetherTheirObjectIsActiveOrNot) {
    Engine::FramePump pump;
    auto active = Engine::GameObject::Create("Active");
    auto inactive = Engine::GameObject::Create("Inactive");
    inactive->SetActive(false);
    for (auto* object : {active.get(), inactive.get()}) {
        object->AddComponent<ErrorPopup>()->Init();
        // The popup goes at once on either object, so no frame is stepped before this check.
        EXPECT_EQ(object->GetComponent<ErrorPopup>(), nullptr);
    }
    active->AddComponent<LogViewer>()->Init();
    EXPECT_EQ(active->GetComponent<LogViewer>(), nullptr);
    // On an inactive object the viewer goes at the end of the frame.
    inactive->AddComponent<LogViewer>()->Init();
    pump.Step();
    EXPECT_EQ(inactive->GetComponent<LogViewer>(), nullptr);
}

TEST(DebugComponents, TheTemplatesConsoleIsGoneAfterItsInit) {
    Engine::FramePump pump;
    auto root = Engine::GameObject::Create("Root");
    AddDebugConsole(*root);
    // The viewer's object starts inactive, so a search without inactive objects would miss it.
    EXPECT_NE(root->GetComponentInChildren<LogViewer>(Engine::IncludeInactive::Yes), nullptr);
    EXPECT_TRUE(InitDebugConsole(*root));
    // The popup is already gone here; the viewer needs this step.
    pump.Step();
    EXPECT_EQ(root->GetComponentInChildren<ErrorPopup>(Engine::IncludeInactive::Yes), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<LogViewer>(Engine::IncludeInactive::Yes), nullptr);
    // A second call finds neither component and so reports false.
    EXPECT_FALSE(InitDebugConsole(*root));
}

// A viewer with its template parts, as a development build would carry it.
struct Viewer : ::testing::Test {
    Viewer() {
        viewer = object->AddComponent<LogViewer>();
        viewer->root = rootObject.get();
        viewer->logRoot = logRootObject->GetComponent<Engine::UI::RectTransform>().get();
        rowTemplate->AddComponent<Engine::UI::Text>();
        viewer->logMessage = rowTemplate->GetComponent<Engine::UI::Text>().get();
        viewer->clipboard = [this](const std::string& text) { copied = text; };
    }
    // Declared first, so the pump exists before the objects below and is destroyed after them.
    Engine::FramePump pump;
    // Members are initialised in the order they are declared: object must come before rootObject,
    // and rootObject before logRootObject, since each is the parent of the next.
    std::shared_ptr<Engine::GameObject> object = Engine::GameObject::Create("LogViewer");
    std::shared_ptr<Engine::GameObject> rootObject = Engine::UI::RectTransform::Create("Root", &object->GetTransform());
    std::shared_ptr<Engine::GameObject> logRootObject =
        Engine::UI::RectTransform::Create("Rows", &rootObject->GetTransform());
    std::shared_ptr<Engine::GameObject> rowTemplate = Engine::UI::RectTransform::Create("Row");
    std::shared_ptr<LogViewer> viewer;
    std::string copied;
};

TEST_F(Viewer, RowsTakeTheirTypesColourAndTheLimitKeepsTheNewestShownRows) {
    struct Case {
        LogMessageType type;
        Engine::Color want;
    };
    // Only Error and Warning have a colour of their own; the other three types fall to the default
    // case and take logColor.
    for (const auto& c : std::array<Case, 5>{{{LogMessageType::Error, viewer->errorColor},
                                              {LogMessageType::Assert, viewer->logColor},
                                              {LogMessageType::Warning, viewer->warningColor},
                                              {LogMessageType::Log, viewer->logColor},
                                              {LogMessageType::Exception, viewer->logColor}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        viewer->OnLogReceived("m", "trace", c.type);
        const auto got = viewer->Rows().back()->GetComponent<Engine::UI::Text>()->GetColor();
        EXPECT_EQ(got.r, c.want.r);
        EXPECT_EQ(got.g, c.want.g);
        EXPECT_EQ(got.b, c.want.b);
    }
    // Removes the five rows of the colour cases, which would otherwise count towards the limit
    // below.
    viewer->Clear();
    viewer->maxMessages = 2;
    for (int i = 1; i <= 5; ++i) viewer->OnLogReceived("m" + std::to_string(i), "", LogMessageType::Log);
    // A row goes once more than two shown rows are newer: m3 has two newer ones and stays, m2 has
    // three and goes.
    ASSERT_EQ(viewer->Rows().size(), 3u);
    EXPECT_EQ(TextOf(*viewer->Rows()[0]), "---m3");
    EXPECT_EQ(TextOf(*viewer->Rows()[2]), "---m5");
    viewer->CopyToClipBoard();
    // The copy runs from oldest to newest and ends each row, the last one included, with a line
    // break.
    EXPECT_EQ(copied, "---m3\n---m4\n---m5\n");
}

TEST_F(Viewer, AHiddenViewerIgnoresMessagesUntilShownAgain) {
    // The root starts active, so the first call hides it and pauses the viewer.
    viewer->ShowHide();
    EXPECT_TRUE(viewer->IsPaused());
    viewer->OnLogReceived("lost", "", LogMessageType::Log);
    EXPECT_TRUE(viewer->Rows().empty());
    viewer->ShowHide();
    EXPECT_FALSE(viewer->IsPaused());
    viewer->OnLogReceived("kept", "", LogMessageType::Log);
    // A message that arrives during the pause is dropped, not held back, so "lost" does not turn
    // up after the viewer is shown again.
    ASSERT_EQ(viewer->Rows().size(), 1u);
    EXPECT_EQ(TextOf(*viewer->Rows()[0]), "---kept");
}

TEST_F(Viewer, FilterMatchesWithoutCaseAndEmptyShowsEverything) {
    EXPECT_TRUE(viewer->IsTextFiltered("anything"));  // no input field: empty filter
    auto input = Engine::UI::RectTransform::Create("Filter", &rootObject->GetTransform());
    viewer->inputField = input->AddComponent<Engine::UI::InputField>().get();
    viewer->OnLogReceived("Saved Game", "", LogMessageType::Log);
    viewer->OnLogReceived("network down", "", LogMessageType::Error);
    viewer->inputField->SetText("SAVED");
    // The fixture does not link the field to the handler, so the test calls it after setting the
    // text that IsTextFiltered reads.
    viewer->OnFilterValueChanged("SAVED");
    EXPECT_TRUE(viewer->Rows()[0]->ActiveSelf());
    EXPECT_FALSE(viewer->Rows()[1]->ActiveSelf());
    // A new row that fails the filter arrives hidden; hidden rows do not count towards the limit.
    viewer->maxMessages = 1;
    viewer->OnLogReceived("timeout", "", LogMessageType::Log);
    // Only "Saved Game" is shown, so the count reaches 1, which is not above the limit of 1, and
    // all three rows stay.
    ASSERT_EQ(viewer->Rows().size(), 3u);
    EXPECT_FALSE(viewer->Rows()[2]->ActiveSelf());
    viewer->inputField->SetText("");
    // The rows are shown before the limit runs: "timeout" and "network down" bring the count to 2,
    // and 2 > 1 removes "Saved Game".
    viewer->OnFilterValueChanged("");
    for (const auto& row : viewer->Rows()) EXPECT_TRUE(row->ActiveSelf());
    // Three shown rows under a limit of one: the two newest remain.
    ASSERT_EQ(viewer->Rows().size(), 2u);
    EXPECT_EQ(TextOf(*viewer->Rows()[0]), "---network down");
}

TEST(ErrorPopupShown, OnlyExceptionsShowAndTheErrorIsCopied) {
    Engine::FramePump pump;
    auto object = Engine::GameObject::Create("ErrorPopup");
    auto root = Engine::UI::RectTransform::Create("Root", &object->GetTransform());
    // Hidden from the start, so the check after the Error message can tell whether that message
    // showed the popup.
    root->SetActive(false);
    auto message = Engine::UI::RectTransform::Create("Message", &root->GetTransform());
    auto trace = Engine::UI::RectTransform::Create("Trace", &root->GetTransform());
    auto popup = object->AddComponent<ErrorPopup>();
    popup->root = root.get();
    popup->messageText = message->AddComponent<Engine::UI::Text>().get();
    popup->stackTraceText = trace->AddComponent<Engine::UI::Text>().get();
    int fades = 0;
    std::string copied;
    popup->fadeOutCover = [&] { ++fades; };
    popup->clipboard = [&](const std::string& text) { copied = text; };

    popup->OnLogReceived("plain", "t", LogMessageType::Error);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(fades, 0);
    popup->OnLogReceived("boom", "at Deal()", LogMessageType::Exception);
    EXPECT_TRUE(root->ActiveSelf());
    // One fade after two messages: the Error returned before it reached the cover.
    EXPECT_EQ(fades, 1);
    EXPECT_EQ(popup->messageText->GetText(), "boom");
    EXPECT_EQ(popup->stackTraceText->GetText(), "at Deal()");
    popup->OnCopyPressed();
    // The stored error has a space on each side of the line break, unlike the texts in the two
    // fields.
    EXPECT_EQ(copied, "boom \n at Deal()");
    popup->OnOkPressed();
    EXPECT_FALSE(root->ActiveSelf());
}

}  // namespace
}  // namespace Harrowdeck::Tools
