/*
 * Builds the rules editor's whole scene in code: cameras, pointer input, canvas, window templates
 * and the controller that ties them together. BuildGameEditorScene runs the order: it makes the
 * parts the controller depends on, hands them over while the controller's object is inactive, and
 * activates that object last. EditorWindowTemplates builds the main window and the two dialogs as
 * inactive roots and collects their window controllers. The screen size read at the start decides
 * whether the rule panel stands beside the table or below it. Several object names given here are
 * lookup keys for other code, such as EditorTableFrame, so renaming one means changing both sides.
 */
#include "game/tools/rules_editor/editor/editor_scene.h"

#include <algorithm>

#include "engine/core/template_parts.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/physics_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/table/input/gameplay_input.h"
#include "game/tools/rules_editor/editor/editor_controls.h"
#include "game/tools/rules_editor/editor/editor_table_frame.h"
#include "game/tools/rules_editor/editor/file_dialogs.h"
#include "game/tools/rules_editor/editor/game_editor_controller.h"
#include "game/tools/rules_editor/editor/game_editor_tabs.h"
#include "game/tools/rules_editor/editor/game_editor_view_controller.h"
#include "game/tools/rules_editor/layout/view_tabs.h"
#include "game/tools/rules_editor/tabs/column_tabs.h"
#include "game/tools/rules_editor/tabs/rule_tabs.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Tools {

using Engine::GameObject;
using Engine::Vector2;

namespace {

// The rule panel's full width; MainWindow reduces it to the safe width on a narrower screen, so a
// safe width of 390 gives a panel of 390.
constexpr float PanelWidth = 600;
// The rule panel's height when it sits under the table (a screen too narrow for both side by side).
constexpr float StackedPanelHeight = 520;
// The narrowest table worth showing beside the rule panel.
constexpr float MinTableWidth = 320;
// Holds the 32 high buttons, placed 8 below the bar's top, with 8 left under them: 8 + 32 + 8 =
// 48.
constexpr float BarHeight = 48;
// Where the rule pages start below the panel's top, under its button bar and tab bar.
constexpr float PagesTop = BarHeight + EditorRowHeight + 12;
// The layout pages' heights; they are as wide as the room right of the rule panel.
constexpr float CameraPageHeight = 96;
// Both page heights apply when the panel is beside the table; in the stacked layout MainWindow
// replaces them with StackedPanelHeight - PagesTop.
constexpr float CardPlacesPageHeight = 400;

// The cast is unchecked, so the object passed in must have a RectTransform as its transform.
Engine::UI::RectTransform& RectOf(GameObject& o) {
    return static_cast<Engine::UI::RectTransform&>(o.GetTransform());
}

// The shelf is sized to the screen so that parts anchored to the window's edges are laid out at
// their real size. The root is turned off before the callers add children and components, so a
// window is assembled while inactive.
std::shared_ptr<GameObject> WindowRoot(const std::string& name, Vector2 screen) {
    auto root = Quillfern::UI::Templates::TemplateRoot(name);
    Quillfern::UI::Templates::Shelf();
    RectOf(Quillfern::UI::Templates::Shelf()).SetSizeDelta(screen);
    root->SetActive(false);
    return root;
}

// Returns the KnownToggle rather than the toggle it sits beside; callers reach the latter through
// Toggle(), for instance to put it in a group. The reference stays good because the game object
// keeps the component.
KnownToggle& KnownToggleButton(GameObject& parent, const std::string& name, const std::string& text, float x, float y,
                               float width) {
    auto& toggle = ToggleButtonAt(parent, name, text, x, y, width, EditorRowHeight);
    return *toggle.GetGameObject().AddComponent<KnownToggle>();
}

// Pages made under one parent share the same origin and size and so lie on top of each other; one
// has to be active at a time.
template <typename Tab>
Tab& Page(GameObject& pages, const std::string& name, const std::string& title, float width) {
    auto& page = Box(pages, name, 0, 0, width, 560);
    auto tab = page.AddComponent<Tab>();
    tab->Title = title;
    return *tab;
}

// The safe area in the window's own terms: insets from its left, bottom, right and top edges.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
};
// Screen coordinates run up from the bottom-left. On a 1000 by 2000 screen with a safe area at (0,
// 40) of 1000 by 1900, the bottom inset is 40 and the top one is 2000 - 1940 = 60.
Insets SafeInsets(Vector2 screen) {
    const auto safe = Engine::Screen::SafeArea();
    // An empty safe area means no insets; without this, one of zero size at the origin would make
    // the right and top insets as large as the screen and leave no room for the window.
    if (safe.width <= 0 || safe.height <= 0) return {};
    return {safe.x, safe.y, screen.x - safe.XMax(), screen.y - safe.YMax()};
}

// The main window: the rule panel down the left of the safe area (on a screen too narrow for it and a table
// beside it, along the bottom, the layout page shown lying over its pages); beside it (above it) the layout
// tabs' toggles first, the layout page shown next to the panel, and between them the table, reduced to fit
// (EditorTableFrame).
std::shared_ptr<GameObject> MainWindow(Vector2 screen) {
    constexpr float Gap = EditorTableFrame::Gap;
    auto root = WindowRoot("GameEditor", screen);
    const auto safe = SafeInsets(screen);
    const float safeWidth = screen.x - safe.left - safe.right;
    // Side by side needs 600 + 320 plus a gap on either side of the table, measured inside the
    // safe area. The choice is made once, when the template is built, and the rest of the function
    // follows it.
    const bool beside = safeWidth >= PanelWidth + MinTableWidth + 2 * Gap;
    const float width = beside ? PanelWidth : std::min(PanelWidth, safeWidth);
    auto& panel = Box(*root, "LeftPanel", 0, 0, width, 0);
    RectOf(panel).SetPivot({0, 0});
    if (beside) {
        // Anchored to the full left edge, the panel stretches with the window's height. Its upper
        // offset is measured from the top edge, which is why the top inset is negative.
        RectOf(panel).SetAnchors({0, 0}, {0, 1});
        RectOf(panel).SetOffsetMin({safe.left, safe.bottom});
        RectOf(panel).SetOffsetMax({safe.left + width, -safe.top});
    } else {
        // Both anchors sit in the bottom-left corner, so both offsets are measured from there and
        // the height stays at StackedPanelHeight.
        RectOf(panel).SetAnchors({0, 0}, {0, 0});
        RectOf(panel).SetOffsetMin({safe.left, safe.bottom});
        RectOf(panel).SetOffsetMax({safe.left + width, safe.bottom + StackedPanelHeight});
    }
    panel.AddComponent<Engine::UI::Image>()->SetColor(EditorColors::Page);

    auto& bar = Box(panel, "TopBar", 0, 0, width, BarHeight);
    bar.AddComponent<Engine::UI::Image>()->SetColor(EditorColors::Bar);
    TextButtonAt(bar, "NewButton", "New", 8, 8, 80, 32);
    TextButtonAt(bar, "OpenButton", "Open", 96, 8, 80, 32);
    TextButtonAt(bar, "SaveButton", "Save", 184, 8, 80, 32);
    TextButtonAt(bar, "SaveAndPlayButton", "Save and play", 272, 8, 120, 32);
    // Starts 12 after the last button, which ends at 272 + 120 = 392, and ends 8 before the bar's
    // right edge: 404 + width - 412 = width - 8.
    Caption(Box(bar, "StatusText", 404, 0, width - 412, BarHeight), "", 16, EditorColors::Light);

    auto& tabsObject = Box(panel, "EditorTabs", 0, BarHeight, width, 640);
    tabsObject.AddComponent<GameEditorTabs>();
    auto& tabBar = Box(tabsObject, "TabBar", 4, 6, width - 8, EditorRowHeight);
    auto group = tabBar.AddComponent<Engine::UI::ToggleGroup>();
    group->allowSwitchOff = true;
    // Must equal the number of rule pages made below, since toggle i belongs to page i.
    constexpr int TabCount = 6;
    // Each tab takes an equal slot less a gap of 4. At a width of 600 that is 592 / 6 - 4, about
    // 94.7, and the sixth tab ends at 588 inside the 592 wide bar.
    const float TabWidth = (width - 8) / TabCount - 4;
    for (int i = 0; i < TabCount; ++i) {
        auto& toggle = ToggleButtonAt(tabBar, "TabToggle", "", static_cast<float>(i) * (TabWidth + 4), 0, TabWidth,
                                      EditorRowHeight);
        auto tabToggle = toggle.GetGameObject().AddComponent<TabToggle>();
        toggle.SetGroup(group);
        // A small square in the tab's top-right corner, 4 from either edge, hidden to begin with.
        // The TabToggle gets a plain pointer to it, so the mark must stay in the hierarchy as long
        // as the toggle does.
        auto& mark = Box(toggle.GetGameObject(), "Mark", TabWidth - 12, 4, 8, 8);
        mark.AddComponent<Engine::UI::Image>()->SetColor(EditorColors::Mark);
        mark.SetActive(false);
        tabToggle->MarkImage = &mark;
        // The first tab starts lit. No change is announced, because the pages it would switch
        // between are not made until after this loop.
        if (i == 0) toggle.SetIsOnWithoutNotify(true);
    }
    // PagesTop counts from the panel's top, but the parent already starts BarHeight lower, hence
    // the subtraction. What remains is the tab bar's row with 6 above and 6 below it.
    auto& pages = Box(tabsObject, "Pages", 0, PagesTop - BarHeight, width, 560);
    Page<ColumnsTab>(pages, "ColumnsTab", "Columns", width);
    Page<DeckSettingsTab>(pages, "DeckTab", "Deck", width);
    Page<SingleCardMatrixTab>(pages, "SingleCardMatrixTab", "Single card", width);
    Page<StackMatrixTab>(pages, "StackMatrixTab", "Stack", width);
    Page<StackFormationTab>(pages, "StackFormationTab", "Formation", width);
    Page<StackMovementTab>(pages, "StackMovementTab", "Movement", width);

    // The layout tabs, beside (above) the rule panel.
    auto& view = Box(*root, "ViewTabs", 0, 0, 0, 0);
    // The area's own size is zero because its offsets from the window's corners define it.
    // EditorTableFrame reads this rectangle back as the room the table may use.
    RectOf(view).SetAnchors({0, 0}, {1, 1});
    RectOf(view).SetPivot({0, 0});
    RectOf(view).SetOffsetMin(beside ? Vector2{safe.left + width + Gap, safe.bottom + Gap}
                                     : Vector2{safe.left + Gap, safe.bottom + StackedPanelHeight + Gap});
    RectOf(view).SetOffsetMax({-(safe.right + Gap), -(safe.top + Gap)});
    auto viewGroup = view.AddComponent<Engine::UI::ToggleGroup>();
    // Lets both layout toggles be off, so that no layout page is open and the table gets the full
    // height under the toggles.
    viewGroup->allowSwitchOff = true;
    KnownToggleButton(view, "CameraTabToggle", "Camera", 0, 0, 120).Toggle()->SetGroup(viewGroup);
    KnownToggleButton(view, "CardPlacesTabToggle", "Card places", 124, 0, 120).Toggle()->SetGroup(viewGroup);
    for (const char* name : {"CameraTab", "CardPlacesTab"}) {
        const bool camera = std::string(name) == "CameraTab";
        auto& page = Box(view, name, 0, 0, 0, camera ? CameraPageHeight : CardPlacesPageHeight);
        if (beside) {
            // Stretched along the area's bottom edge with a width of zero beyond its anchors, the
            // page is as wide as the area and grows upwards from its bottom.
            RectOf(page).SetAnchors({0, 0}, {1, 0});
            RectOf(page).SetPivot({0.5f, 0});
            RectOf(page).SetAnchoredPosition({0, 0});
        } else {
            // Under the table the page lies over the rule panel's pages, below its two bars, so the table
            // keeps its room.
            RectOf(page).SetAnchors({0, 0}, {0, 0});
            RectOf(page).SetPivot({0, 0});
            RectOf(page).SetSizeDelta({width, StackedPanelHeight - PagesTop});
            // The area's corner lies Gap right of and StackedPanelHeight + Gap above the panel's
            // corner, so this offset moves the page back to the panel's bottom-left. Its top then
            // ends PagesTop below the panel's top.
            RectOf(page).SetAnchoredPosition({-Gap, -(StackedPanelHeight + Gap)});
        }
        page.AddComponent<Engine::UI::Image>()->SetColor(EditorColors::Page);
        if (camera) {
            page.AddComponent<GameEditorCameraSettings>();
        } else {
            page.AddComponent<CardPlacesGameEditorViewTab>();
        }
    }
    // The table's frame: a thin line round the layout's visible rectangle, which the pointer passes through.
    auto frameObject = Engine::UI::RectTransform::Create("TableFrame", &root->GetTransform());
    constexpr float Line = 2;
    // Edges 0 to 3 are bottom, top, left and right. The pivot matches the anchored side, so the
    // line lies inside the rectangle: edge 3 is anchored at x = 1 with pivot 1 and extends 2 to
    // the left.
    for (int edge = 0; edge < 4; ++edge) {
        auto line = Engine::UI::RectTransform::Create("Line", &frameObject->GetTransform());
        auto& r = RectOf(*line);
        const bool vertical = edge >= 2;
        const float at = edge % 2 == 0 ? 0.0f : 1.0f;
        r.SetAnchors(vertical ? Vector2{at, 0} : Vector2{0, at}, vertical ? Vector2{at, 1} : Vector2{1, at});
        r.SetPivot({at, at});
        r.SetSizeDelta(vertical ? Vector2{Line, 0} : Vector2{0, Line});
        r.SetAnchoredPosition({0, 0});
        auto image = line->AddComponent<Engine::UI::Image>();
        image->SetColor(EditorColors::TableFrame);
        image->raycastTarget = false;
    }
    // EditorWindowTemplates looks at the root's own components and not at its children's, so a
    // window's controller has to be added here.
    root->AddComponent<EditorTableFrame>();
    root->AddComponent<GameEditorViewController>();
    return root;
}

// The shade is added before the panel, so it lies behind it and dims the window below. Callers
// place their controls from the returned panel's top-left, under the title that ends at 40.
GameObject& DialogPanel(GameObject& root, const std::string& title, Vector2 size) {
    auto& shade = Fill(root, "Shade", {0, 0, 0, 0.45f});
    (void)shade;
    auto panel = Quillfern::UI::Templates::Centered(root, "Panel", size);
    panel->AddComponent<Engine::UI::Image>()->SetColor(EditorColors::Page);
    Caption(Box(*panel, "Title", 16, 8, size.x - 32, 32), title, 18, EditorColors::Ink);
    return *panel;
}

std::shared_ptr<GameObject> FilenameDialog(Vector2 screen) {
    auto root = WindowRoot("FilenameDialog", screen);
    auto& panel = DialogPanel(*root, "Name of the new rule set", {380, 150});
    TextField(panel, "FilenameField", 16, 50, 348);
    TextButtonAt(panel, "OkButton", "OK", 16, 100, 100, 34);
    TextButtonAt(panel, "CancelButton", "Cancel", 264, 100, 100, 34);
    root->AddComponent<FilenameViewController>();
    return root;
}

std::shared_ptr<GameObject> OpenDialog(Vector2 screen) {
    auto root = WindowRoot("OpenDialog", screen);
    auto& panel = DialogPanel(*root, "Open a rule set", {380, 440});
    Box(panel, "List", 16, 48, 348, 330);
    // An inactive holder for one sample row with no text, kept apart from the list so that it does
    // not appear as an entry.
    auto& shelf = Box(panel, "Shelf", 16, 48, 348, 32);
    shelf.SetActive(false);
    auto& item = TextButtonAt(shelf, "Item", "", 0, 0, 348, 30);
    item.GetGameObject().AddComponent<KnownButton>();
    TextButtonAt(panel, "CancelButton", "Cancel", 264, 392, 100, 34);
    root->AddComponent<OpenFileViewController>();
    return root;
}

// A plain coloured sprite at 50 pixels to a world unit: 50 by 70 pixels gives 1 by 1.4 units.
std::shared_ptr<const Engine::Sprite> Sign(Engine::Color color, int width, int height) {
    auto texture = Engine::Texture::Create(width, height, "ColumnSign");
    texture->Fill(color.ToColor32());
    return Engine::Sprite::FromTexture(texture, 50);
}

}  // namespace

std::shared_ptr<Quillfern::UI::UiSceneSettings> EditorWindowTemplates(Vector2 screen) {
    auto settings = std::make_shared<Quillfern::UI::UiSceneSettings>();
    for (auto& root : {MainWindow(screen), FilenameDialog(screen), OpenDialog(screen)}) {
        for (const auto& c : root->Components()) {
            // Picks out the window controllers and passes over other components on the root. Phone
            // and tablet get the same windows, because the layout was already chosen from the
            // screen size.
            if (auto window = std::dynamic_pointer_cast<Quillfern::UI::AbstractWindowViewController>(c)) {
                settings->phone.ViewControllers.push_back(window);
                settings->tablet.ViewControllers.push_back(window);
            }
        }
    }
    return settings;
}

std::shared_ptr<GameEditorColumnView> ColumnViewTemplate() {
    auto object = GameObject::Create("ColumnView");
    object->SetActive(false);
    object->AddComponent<Engine::SpriteRenderer>()->SetSortingOrder(1);
    // The size of a 50 by 70 sign, so the pressable area matches what is drawn.
    object->AddComponent<Engine::BoxCollider2D>()->SetSize({1.0f, 1.4f});
    auto selected = GameObject::Create("Selected", &object->GetTransform());
    auto mark = selected->AddComponent<Engine::SpriteRenderer>();
    // Larger than the column's sign by 4 pixels on each side, (58 - 50) / 2, so it shows as a rim
    // around it. It stays hidden until a column is selected.
    mark->SetSprite(Sign({1, 0.85f, 0.2f, 1}, 58, 78));
    selected->SetActive(false);
    auto view = object->AddComponent<GameEditorColumnView>();
    // The four signs are made on the first call and then shared by every view that uses this
    // function. Types without a sign of their own take the tableau's, so a view always gets a
    // sprite.
    view->_skin = [](Core::ColumnType type) {
        static const auto foundation = Sign({0.3f, 0.55f, 0.85f, 1}, 50, 70);
        static const auto tableau = Sign({0.92f, 0.92f, 0.88f, 1}, 50, 70);
        static const auto waste = Sign({0.75f, 0.35f, 0.3f, 1}, 50, 70);
        static const auto freeCell = Sign({0.55f, 0.75f, 0.45f, 1}, 50, 70);
        switch (type) {
            case Core::ColumnType::Foundation:
                return foundation;
            case Core::ColumnType::Tableau:
                return tableau;
            case Core::ColumnType::Waste:
                return waste;
            case Core::ColumnType::FreeCell:
                return freeCell;
            default:
                return tableau;
        }
    };
    return view;
}

EditorScene BuildGameEditorScene(const EditorSceneSettings& settings) {
    EditorScene scene;
    auto cameraObject = GameObject::Create("TableCamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    scene.Camera = cameraObject->AddComponent<Engine::Camera>();
    scene.Camera->SetOrthographicSize(5);
    // It draws nothing itself: the table is drawn reduced beside the panels by the view camera, which
    // follows it (EditorTableFrame).
    scene.Camera->SetEnabled(false);
    auto viewObject = GameObject::Create("TableViewCamera");
    viewObject->GetTransform().SetPosition({0, 0, -10});
    scene.ViewCamera = viewObject->AddComponent<Engine::Camera>();
    scene.ViewCamera->SetOrthographicSize(5);
    scene.ViewCamera->SetMain(true);
    scene.ViewCamera->SetBackgroundColor({0.12f, 0.35f, 0.22f, 1});

    auto inputObject = GameObject::Create("GameplayInput");
    auto input = inputObject->AddComponent<Gameplay::GameplayInput>();
    // Pointer positions must map through the camera that draws. EditorTableFrame also fetches the
    // view camera from this input, so giving it the table camera would stop the table from being
    // fitted to its frame.
    input->SetCamera(scene.ViewCamera);
    scene.Input = input.get();

    (void)GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    const Vector2 screen{static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
    auto canvasObject = Engine::UI::RectTransform::Create("EditorCanvas");
    canvasObject->AddComponent<Engine::UI::Canvas>();
    canvasObject->AddComponent<Engine::UI::GraphicRaycaster>();
    auto windowsObject = Engine::UI::RectTransform::Create("Windows", &canvasObject->GetTransform());
    RectOf(*windowsObject).SetAnchors({0, 0}, {1, 1});
    RectOf(*windowsObject).SetSizeDelta({0, 0});
    auto windows = windowsObject->AddComponent<Quillfern::UI::WindowsManager>();
    scene.Windows = windows.get();

    auto controllerObject = GameObject::Create("GameEditorController");
    // Kept inactive while its fields are filled in, since the controller starts the editor when it
    // wakes and needs them by then.
    controllerObject->SetActive(false);
    auto controller = controllerObject->AddComponent<GameEditorController>();
    controller->_windowsManager = windows.get();
    controller->_windowTemplates = EditorWindowTemplates(screen);
    controller->_input = input.get();
    controller->_columnTemplate = ColumnViewTemplate();
    // The camera that layouts move, not the one that draws; edits to a layout's camera reach the
    // screen through EditorTableFrame.
    controller->_camera = scene.Camera;
    controller->_defaultHarrowdeckGames = settings.Games;
    controller->_folder = settings.Folder;
    scene.Controller = controller.get();
    // Has to come after the last field is set: this wakes the controller.
    controllerObject->SetActive(true);
    return scene;
}

}  // namespace Harrowdeck::Tools
