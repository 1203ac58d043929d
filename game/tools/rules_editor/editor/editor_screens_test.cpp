/*
 * Walks the complete editor once per screen profile, using a simulated screen that can click,
 * type, step and take screenshots. Each profile gets a fresh editor, goes through the rule tabs,
 * then the layout tabs, then the two dialogs, and takes a shot at each stop. Along the way it
 * checks that one rule page is active at a time and that an edit to the camera reaches the
 * selected layout. The stages build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/tools/rules_editor/editor/file_dialogs.h"
#include "game/tools/rules_editor/layout/card_position_list.h"
#include "game/tools/rules_editor/layout/view_tabs.h"
#include "game/tools/rules_editor/tabs/column_tabs.h"
#include "game/tools/rules_editor/testing/editor_scene_screen.h"
#include "game/tools/rules_editor/value_widgets.h"

namespace Harrowdeck::Tools {
namespace {

using Testing::EditorScreen;

// Every page of the editor on a desktop and a tablet in landscape, into the
// test screenshots: each rule tab (the columns tab with a tableau
// selected), the two layout tabs and the two dialogs.
TEST(EditorScreens, EveryTabAndDialogIsDrawn) {
    // The portrait phone is included for a narrow screen. A failed ASSERT ends the test and skips
    // the remaining profiles, while a failed EXPECT lets the walk go on.
    for (const std::string profile : {"desktop", "tablet-landscape", "phone-portrait"}) {
        SCOPED_TRACE(profile);
        EditorScreen screen(profile);
        ASSERT_NE(screen.window, nullptr);
        std::string error;
        auto* tabs = screen.window->EditorTabs();
        ASSERT_EQ(tabs->Tabs().size(), 6u);
        // A tableau selected by a press on its view shows the tableau page.
        const auto& views = screen.controller->ColumnViews();
        // Index 5 is used next, so at least six column views are required.
        ASSERT_GT(views.size(), 5u);
        // Selected before the tabs are visited, so that the columns page is shot with a column's
        // settings in it.
        screen.controller->SetSelected(views[5].get());
        for (std::size_t i = 0; i < tabs->Tabs().size(); ++i) {
            auto* toggle = screen.TabToggle(i);
            ASSERT_NE(toggle, nullptr);
            // The tab group allows switching off, so clicking the tab that is already lit would
            // turn it off. The first tab starts lit.
            if (!toggle->IsOn()) screen.Click(*toggle);
            screen.Step(12);
            EXPECT_TRUE(tabs->Tabs()[i]->GetGameObject().ActiveInHierarchy()) << tabs->Tabs()[i]->Title;
            for (std::size_t j = 0; j < tabs->Tabs().size(); ++j) {
                if (j != i) {
                    EXPECT_FALSE(tabs->Tabs()[j]->GetGameObject().ActiveInHierarchy());
                }
            }
            // The page's title is part of the screenshot's name, so titles must differ for the
            // shots to stay apart.
            EXPECT_TRUE(screen.Shoot("RulesEditor-" + profile + "-" + tabs->Tabs()[i]->Title, error)) << error;
        }
        for (const auto& entry : screen.window->ViewTabs()) {
            ASSERT_NE(entry.Toggle, nullptr);
            screen.Click(*entry.Toggle);
            screen.Step(3);
            ASSERT_TRUE(entry.Tab->GetGameObject().ActiveInHierarchy());
            if (auto* camera = dynamic_cast<GameEditorCameraSettings*>(entry.Tab)) {
                // The X field moves the layout's camera.
                screen.Type(*camera->PositionField()->_xField, "-4.5");
                // Typing must change the selected layout itself, not just the field, and also mark
                // the rule set as changed.
                EXPECT_FLOAT_EQ(screen.controller->SelectedView()->CameraPosition.x, -4.5f);
                EXPECT_TRUE(screen.controller->IsChanged());
            }
            if (auto* places = dynamic_cast<CardPlacesGameEditorViewTab*>(entry.Tab)) {
                screen.Click(*places->Toggles()[2]);  // Tableau
                screen.Step();
                // Adds a place so that the shot shows a list with an entry.
                screen.Click(*Engine::FindPart<Engine::UI::Button>(*places, "AddButton"));
            }
            screen.Step(12);
            EXPECT_TRUE(screen.Shoot("RulesEditor-" + profile + "-" + entry.Tab->GetGameObject().Name(), error))
                << error;
            // A second click switches the toggle off again, so the next page, and later the
            // dialogs, start with no layout page open.
            screen.Click(*entry.Toggle);
        }
        screen.window->OnNew();
        screen.Step(12);
        EXPECT_TRUE(screen.Shoot("RulesEditor-" + profile + "-FilenameDialog", error)) << error;
        // The cast relies on the filename dialog being the top window. It is cancelled so that it
        // does not remain under the open dialog in the next shot.
        dynamic_cast<FilenameViewController*>(screen.Windows().GetTop())->OnCancel();
        screen.Step(3);
        screen.window->OnOpen();
        screen.Step(12);
        EXPECT_TRUE(screen.Shoot("RulesEditor-" + profile + "-OpenDialog", error)) << error;
    }
}

}  // namespace
}  // namespace Harrowdeck::Tools
