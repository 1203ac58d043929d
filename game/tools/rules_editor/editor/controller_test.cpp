/*
 * Runs the rules editor on a complete editor screen with a temporary rules folder and checks what
 * reaches the rule set, the files and the view. Tests act through the controller, through injected
 * mouse events or through clicks and typed text, then read the same state back from the
 * controller: the open rules, the selected layout, the changed mark and the last error. Unless a
 * test names another, the screen starts with Klondike open, which is why several expect seven
 * tableaux or twelve columns without opening anything. Each test builds its own EditorScreen, so
 * no edits carry over.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/table/input/gameplay_input.h"
#include "game/tools/rules_editor/editor/file_dialogs.h"
#include "game/tools/rules_editor/layout/card_position_list.h"
#include "game/tools/rules_editor/layout/view_tabs.h"
#include "game/tools/rules_editor/tabs/column_tabs.h"
#include "game/tools/rules_editor/testing/editor_scene_screen.h"
#include "game/tools/rules_editor/value_widgets.h"

namespace Harrowdeck::Tools {
namespace {

using Core::ColumnType;
using Testing::EditorScreen;
using Kind = Engine::Input::InputEvent::Kind;

// Gives the built-in Klondike rules as JSON with another camera size and position count. A count
// below the twelve columns cuts the list short, which is how a layout with missing positions is
// made.
std::string RuleSetText(float cameraSize, std::size_t positions) {
    const auto games = DefaultHarrowdeckGames::FromFolder(HD_RULES_DIR);
    auto setup = ReadRuleSet(games.Games[1].Json, "klondike").Value();
    setup.Variants.front().CameraOrthographicSize = cameraSize;
    setup.Variants.front().ColumnPositions.resize(positions);
    return setup.ToJson();
}

TEST(EditorController, NewMarksChangedAtOnceWhileOpenAndSaveLeaveTheRuleSetSaved) {
    EditorScreen screen;
    auto& c = *screen.controller;
    EXPECT_FALSE(c.IsChanged());
    c.NewRules("fresh");
    EXPECT_TRUE(c.IsChanged());
    EXPECT_TRUE(c.Rules()->Tableaux.empty());
    EXPECT_EQ(c.GameSetupData()->Variants.size(), 1u);  // a layout of the camera's view
    // The changed mark is set although nothing has been written; the file appears only with Save.
    EXPECT_FALSE(std::filesystem::exists(screen.folder.path / "fresh.json"));
    c.Save();
    EXPECT_FALSE(c.IsChanged());
    EXPECT_TRUE(std::filesystem::exists(screen.folder.path / "fresh.json"));
    // Opening replaces the unmarked "fresh" rules and must leave the mark clear.
    ASSERT_TRUE(c.OpenRules("klondike").Ok());
    EXPECT_FALSE(c.IsChanged());
    // A name with neither a file nor a built-in rule set keeps the open one.
    ASSERT_TRUE(c.OpenRules("nothing").Ok());
    EXPECT_EQ(c.Rules()->Tableaux.size(), 7u);
    // The name changes even though the rules stay Klondike's, so a later save would go to
    // "nothing".
    EXPECT_EQ(c.Filename(), "nothing");
}

TEST(EditorController, AFailedSaveKeepsTheRuleSetChangedAndSaysWhy) {
    EditorScreen screen;
    auto& c = *screen.controller;
    c.NewRules("blocked");
    // A folder where the file should go: the write cannot replace it.
    std::filesystem::create_directory(screen.folder.path / "blocked.json");
    c.Save();
    EXPECT_TRUE(c.IsChanged());
    // The error has to name the file, so the user can tell which write failed.
    EXPECT_NE(c.LastError().find("blocked.json"), std::string::npos) << c.LastError();
    // The folder is empty, so a plain remove is enough; the second save then succeeds and also
    // clears the old error.
    std::filesystem::remove(screen.folder.path / "blocked.json");
    c.Save();
    EXPECT_FALSE(c.IsChanged());
    EXPECT_TRUE(c.LastError().empty());
}

TEST(EditorController, ABrokenFileFailsTheOpenAndKeepsTheOpenRuleSet) {
    EditorScreen screen;
    // The array and the object are never closed, so parsing fails.
    screen.folder.Write("broken.json", "{\"GameRules\": [");
    auto opened = screen.controller->OpenRules("broken");
    ASSERT_FALSE(opened.Ok());
    EXPECT_NE(opened.ErrorMessage().find("broken.json"), std::string::npos) << opened.ErrorMessage();
    // Seven tableaux show that Klondike survived the failed open.
    EXPECT_EQ(screen.controller->Rules()->Tableaux.size(), 7u);
}

TEST(EditorController, SaveAndPlayWritesOnlyChangesAndAlwaysLoadsTheTestScene) {
    {
        // Each case has its own block, so the first screen is gone before the second is built and
        // the test objects are counted afresh.
        EditorScreen screen;
        Tools::Test::ReloadFlag() = true;
        screen.controller->SavePlay();  // no changes: nothing written
        screen.Step(2);
        EXPECT_FALSE(std::filesystem::exists(screen.folder.path / "klondike.json"));
        EXPECT_EQ(Tools::Test::GameType(), "klondike");
        // Exactly one test object shows that the scene was loaded, once, even with nothing to
        // save.
        EXPECT_EQ(Engine::FindObjectsOfType<Tools::Test>().size(), 1u);
    }
    {
        // No rule set of the stored name: nothing is open, the tabs are
        // hidden, and the name is stored again as it was.
        EditorScreen screen("desktop", "nothing");
        EXPECT_EQ(screen.controller->GameSetupData(), nullptr);
        EXPECT_FALSE(screen.window->EditorTabs()->GetGameObject().ActiveSelf());
        screen.controller->SavePlay();
        screen.Step(2);
        EXPECT_FALSE(std::filesystem::exists(screen.folder.path / "nothing.json"));
        EXPECT_EQ(Tools::Test::GameType(), "nothing");
        EXPECT_EQ(Engine::FindObjectsOfType<Tools::Test>().size(), 1u);
    }
}

TEST(EditorController, TheCameraTakesTheLayoutSizeOnlyAboveOneAndMissingPositionsAreZero) {
    struct Case {
        float size;
        bool applied;
    };
    // The editor opened Klondike first: a size below one keeps Klondike's.
    for (const Case c : {Case{0.5f, false}, Case{6, true}}) {
        SCOPED_TRACE(c.size);
        EditorScreen screen;
        // Read while Klondike is still open, since the small size must leave exactly this value in
        // place.
        const float before = screen.controller->_camera->OrthographicSize();
        // Three positions for twelve columns: indexes 0 to 2 keep theirs, 3 to 11 have none.
        screen.folder.Write("small.json", RuleSetText(c.size, 3));
        ASSERT_TRUE(screen.controller->OpenRules("small").Ok());
        EXPECT_FLOAT_EQ(screen.controller->_camera->OrthographicSize(), c.applied ? c.size : before);
        const auto& views = screen.controller->ColumnViews();
        ASSERT_EQ(views.size(), 12u);
        // The last position the file gives; the next column already falls back to zero.
        EXPECT_FLOAT_EQ(views[2]->GetTransform().LocalPosition().x, -1.1f);
        EXPECT_EQ(views[3]->GetTransform().LocalPosition().x, 0);
        EXPECT_EQ(views[11]->GetTransform().LocalPosition().y, 0);
    }
}

TEST(EditorController, ADragStaysInsideTheViewAndReachesTheLayoutOnlyWithTheNextPositionEdit) {
    EditorScreen screen;
    auto& c = *screen.controller;
    const auto& views = c.ColumnViews();
    auto* tableau = views[10].get();  // the last tableau, on the right
    const auto start = tableau->GetTransform().Position();
    // The pointer maps through the camera that draws the table.
    const auto at = c._input->Camera()->WorldToScreenPoint(start);
    // The press alone selects the column, before any movement.
    screen.Inject(Kind::MouseDown, {at.x, at.y});
    EXPECT_EQ(c.Selected(), tableau);
    screen.Step(20);  // held past a click
    screen.Inject(Kind::MouseMove, {at.x + 400, at.y});
    // The pointer goes 300 pixels past the right edge of the screen, so the column has to stop
    // before the pointer does.
    screen.Inject(Kind::MouseMove, {static_cast<float>(Engine::Screen::Width()) + 300, at.y});
    screen.Inject(Kind::MouseUp, {static_cast<float>(Engine::Screen::Width()) + 300, at.y});
    // The limit applies to the column's outer edge, not its centre, hence the added extent.
    const float right = tableau->GetTransform().LocalPosition().x + tableau->Extents().x;
    EXPECT_NEAR(right, c.MaxPosition().x, 1e-4);
    EXPECT_FALSE(c.IsChanged());
    // The layout still holds the old 3.3: the drag has moved only the view.
    EXPECT_FLOAT_EQ(c.SelectedView()->ColumnPositions[10].x, 3.3f);

    // The tableau page's Y field writes every shown column's position.
    auto* columns = dynamic_cast<ColumnsTab*>(screen.Tab("ColumnsTab"));
    auto* page = dynamic_cast<TableauDataTab*>(columns->ColumnTabs()[1]);
    ASSERT_TRUE(page->GetGameObject().ActiveInHierarchy());
    // Only Y is typed, yet X is written along with it, and this is what carries the dragged place
    // into the layout.
    screen.Type(*page->PositionField()->_yField, "0.5");
    EXPECT_TRUE(c.IsChanged());
    ASSERT_EQ(c.SelectedView()->ColumnPositions.size(), 12u);
    // The centre is the clamped right edge minus the extent, the reverse of the sum above.
    EXPECT_NEAR(c.SelectedView()->ColumnPositions[10].x, right - tableau->Extents().x, 1e-4);
    EXPECT_FLOAT_EQ(c.SelectedView()->ColumnPositions[10].y, 0.5f);
}

TEST(EditorController, TheCameraSizeFieldRefusesTheMinusAndSizesBelowOne) {
    EditorScreen screen;
    auto& c = *screen.controller;
    auto* camera = Engine::FindPart<GameEditorCameraSettings>(*screen.window, "CameraTab");
    ASSERT_NE(camera, nullptr);
    screen.Click(*screen.window->ViewTabs()[0].Toggle);
    const float layoutSize = c.SelectedView()->CameraOrthographicSize;
    // The minus never gets into the text, so a negative size cannot be typed.
    screen.Type(*camera->SizeField(), "-");
    EXPECT_EQ(camera->SizeField()->GetText().find('-'), std::string::npos);
    screen.Type(*camera->SizeField(), "0.5");
    // 0.5 is below one: the layout keeps its size and the rule set stays unchanged.
    EXPECT_FLOAT_EQ(c.SelectedView()->CameraOrthographicSize, layoutSize);
    EXPECT_FALSE(c.IsChanged());
    screen.Type(*camera->SizeField(), "6");
    EXPECT_FLOAT_EQ(c.SelectedView()->CameraOrthographicSize, 6);
    EXPECT_FLOAT_EQ(c._camera->OrthographicSize(), 6);
    // The limit for columns follows the new size at once: -1.5 + 6 = 4.5.
    EXPECT_FLOAT_EQ(c.MaxPosition().y, -1.5f + 6);
    EXPECT_TRUE(c.IsChanged());
}

TEST(EditorController, CardPlacesFindOrAddTheEntryOfAColumnTypeAndEditItsRules) {
    EditorScreen screen;
    auto& c = *screen.controller;
    auto* places = Engine::FindPart<CardPlacesGameEditorViewTab>(*screen.window, "CardPlacesTab");
    screen.Click(*screen.window->ViewTabs()[1].Toggle);
    // A reference, so entries added by the clicks below are seen here without fetching the list
    // again.
    auto& entries = c.SelectedView()->ColumnTypeRules;
    const auto before = entries.size();
    screen.Click(*places->Toggles()[4]);  // FreeCell: none yet
    ASSERT_EQ(entries.size(), before + 1);
    EXPECT_EQ(entries.back().ColumnType, ColumnType::FreeCell);
    // Adding an empty entry just by looking at a column type does not count as an edit.
    EXPECT_FALSE(c.IsChanged());
    // Going to another type and back must find the FreeCell entry again; a second one would make
    // the size before + 2.
    screen.Click(*places->Toggles()[2]);
    screen.Click(*places->Toggles()[4]);
    EXPECT_EQ(entries.size(), before + 1);  // the same entry again
    EXPECT_EQ(places->List()->CardPositions(), &entries.back());

    auto* list = places->List();
    screen.Click(*Engine::FindPart<Engine::UI::Button>(*list, "AddButton"));
    ASSERT_EQ(list->Toggles().size(), 1u);
    // The first real edit is the added card rule, which is also selected right away.
    EXPECT_TRUE(c.IsChanged());
    EXPECT_EQ(list->Selected(), list->Toggles()[0].get());
    auto label = list->Toggles()[0]->GetGameObject().GetComponentInChildren<Engine::UI::Text>();
    EXPECT_EQ(label->GetText(), "Cards 0..0");
    auto* editor = list->Editor();
    screen.Type(*editor->_endPlaceField, "-7");
    // The minus is dropped and the digits are kept, so "-7" ends up as 7, and the list label
    // follows the edit.
    EXPECT_EQ(entries.back().CardRules[0].EndPlace, 7);
    EXPECT_EQ(label->GetText(), "Cards 0..7");

    // PreviousOffset shows the toggle off and stays until it is turned on; off again gives Equals.
    auto& rule = entries.back().CardRules[0];
    rule.PositionType = Core::CardPositionType::PreviousOffset;
    // The type was written straight into the data, so the editor is detached and attached again to
    // read it.
    editor->SetRules(nullptr);
    editor->SetRules(&rule);
    EXPECT_FALSE(editor->_regularOffsetToggle->IsOn());
    // Showing the rule must not write to it: a toggle displayed as off would otherwise turn
    // PreviousOffset into Equals.
    EXPECT_EQ(rule.PositionType, Core::CardPositionType::PreviousOffset);
    screen.Click(*editor->_regularOffsetToggle);
    EXPECT_EQ(rule.PositionType, Core::CardPositionType::RegularOffset);
    screen.Click(*editor->_regularOffsetToggle);
    EXPECT_EQ(rule.PositionType, Core::CardPositionType::Equals);

    // This removes the element `rule` refers to, so `rule` must not be used from here on.
    screen.Click(*Engine::FindPart<Engine::UI::Button>(*list, "RemoveButton"));
    EXPECT_TRUE(entries.back().CardRules.empty());
    EXPECT_TRUE(list->Toggles().empty());
    EXPECT_EQ(list->Selected(), nullptr);
}

TEST(EditorDialogs, TheNameDialogRefusesEmptyAndFolderNamesAndTheOpenDialogListsFilesFirst) {
    EditorScreen screen;
    screen.folder.Write("klondike.json", RuleSetText(8, 12));
    // The upper-case extension must be recognized as well, while notes.txt must stay out of the
    // list.
    screen.folder.Write("Mine.JSON", RuleSetText(8, 12));
    screen.folder.Write("notes.txt", "x");
    screen.window->OnOpen();
    screen.Step();
    auto* open = dynamic_cast<OpenFileViewController*>(screen.Windows().GetTop());
    ASSERT_NE(open, nullptr);
    std::vector<std::string> names;
    for (const auto& item : open->Items())
        names.push_back(item->GetGameObject().GetComponentInChildren<Engine::UI::Text>()->GetText());
    // Directory order is not fixed, so only the two file entries are sorted; "M" comes before "k"
    // because capitals sort first.
    std::sort(names.begin(), names.begin() + 2);  // the folder's own order
    // Klondike exists both as a file and built in but is listed once, among the files.
    EXPECT_EQ(names, (std::vector<std::string>{"Mine", "klondike", "freecell", "spider_1suit", "spider_2suits",
                                               "spider_4suits"}));
    screen.Click(*open->Items()[0]);
    EXPECT_EQ(screen.Windows().GetTop(), screen.window);
    // Either file may be the first item, so the test only checks that some name was taken.
    EXPECT_FALSE(screen.controller->Filename().empty());

    screen.window->OnNew();
    screen.Step();
    auto* dialog = dynamic_cast<FilenameViewController*>(screen.Windows().GetTop());
    ASSERT_NE(dialog, nullptr);
    // Empty text and names that could lead out of the rules folder keep the dialog on top, with no
    // rule set created.
    for (const std::string refused : {"", "../outside", "a/b", ".."}) {
        SCOPED_TRACE(refused);
        dialog->Field()->SetText(refused);
        screen.Click(*Engine::FindPart<Engine::UI::Button>(*dialog, "OkButton"));
        EXPECT_EQ(screen.Windows().GetTop(), dialog);
    }
    screen.Type(*dialog->Field(), "mine 2", false);
    screen.Click(*Engine::FindPart<Engine::UI::Button>(*dialog, "OkButton"));
    EXPECT_EQ(screen.Windows().GetTop(), screen.window);
    EXPECT_EQ(screen.controller->Filename(), "mine 2");
    EXPECT_TRUE(screen.controller->IsChanged());
    // The star after the name marks unsaved changes, which a new rule set has from the start.
    EXPECT_EQ(screen.window->StatusText()->GetText(), "mine 2*");
}

}  // namespace
}  // namespace Harrowdeck::Tools
