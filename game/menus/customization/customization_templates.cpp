/*
 * Builds the customization window in code, once for phones and once for tablets, and adds both to
 * the UI settings. BuildCustomizationWindow lays out the header, a row of tabs and a panel per
 * tab; Panel gives its view a grid to fill and a hidden tile from ButtonTemplate as the pattern
 * for its buttons. CustomizationScreenVc finds tabs, indicators and panels by object name, so the
 * names made here are a contract with its OnInit. Sizes are worked out from the screen once, at
 * build time.
 */
#include "game/menus/customization/customization_templates.h"

#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/animation/window_animation_controller.h"
#include "game/menus/customization/customization_screen_vc.h"
#include "game/menus/layout/bottom_bar_handler.h"
#include "game/menus/layout/height_fitter.h"
#include "game/menus/layout/resolution_observer.h"
#include "game/menus/settings/window_builder.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Harrowdeck::Menus {

using namespace Build;

namespace {

// The number of columns is fixed, so more buttons add rows and never narrow the cells.
struct Grid {
    Engine::Vector2 cell;
    int columns;
};

// The card a face style's button draws its previews from: the card's own face picture over the whole
// card (it carries the style's paper, corner marks, pips and court figures).
void FacePreviewTemplate(Engine::GameObject& tile, Engine::Vector2 size) {
    auto card = Child(tile, "PreviewTemplate", {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    card->SetActive(false);
    auto image = Paint(*Child(*card, "SuitBig", {0.5f, 0.5f}, {0.5f, 0.5f}, size), {1, 1, 1, 1});
    // The picture takes no touches, so a tap on it reaches the tile, which carries the button.
    image->raycastTarget = false;
    image->preserveAspect = true;
    card->AddComponent<CardUIPreview>();
}

// The card a card back's button draws twice.
void BackPreviewTemplate(Engine::GameObject& tile, Engine::Vector2 size) {
    auto card = Child(tile, "PreviewTemplate", {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    card->SetActive(false);
    auto image = Paint(*card, Colors::Off);
    image->raycastTarget = false;
    image->preserveAspect = true;
    card->AddComponent<CardBackUIPreview>();
}

// Selects the tile's layout: faces stand side by side, backs overlap, and a background is one
// single picture.
enum class PreviewKind { Face, Back, Background };

// The tab's button template: a white tile with previews, a name and a check mark.
template <typename B>
Engine::GameObject& ButtonTemplate(Engine::GameObject& panel, Engine::Vector2 cell, PreviewKind kind, int previews,
                                   Engine::Vector2 preview, bool named) {
    auto tile = Child(panel, "ButtonTemplate", {0, 1}, {0, 1}, cell);
    tile->SetActive(false);
    Paint(*tile, Colors::Row);
    tile->AddComponent<Engine::UI::Button>();
    // A name takes a strip of 24 at the bottom. Moving the previews up by half of that centres
    // them in the rest: a background tile 128 high keeps 104 for its preview of 88, which leaves 8
    // above and 8 below.
    const float nameRoom = named ? 24.0f : 0.0f;
    const float gap = 6;
    if (kind == PreviewKind::Background) {
        // Made right away, and the previews count is not read for this kind.
        Paint(*Child(*tile, "Preview0", {0.5f, 0.5f}, {0.5f, 0.5f}, preview, {0, nameRoom / 2}), Colors::Off);
    } else {
        // The previews are made into this row when the button is made and laid out once.
        const bool faces = kind == PreviewKind::Face;
        // The step is the distance between the left edges of neighbours. Three faces 46 wide step
        // by 52 and need 46 + 2 * 52 = 150; two backs 40 wide step by 18 and need 58, which is
        // 1.45 times one back.
        const float step = faces ? preview.x + gap : preview.x * 0.45f;
        const float width = preview.x + static_cast<float>(previews - 1) * step;
        auto row = Child(*tile, "Previews", {0.5f, 0.5f}, {0.5f, 0.5f}, {width, preview.y}, {0, nameRoom / 2});
        if (faces) {
            auto grid = row->AddComponent<Engine::UI::GridLayoutGroup>();
            grid->cellSize = preview;
            grid->spacing = {gap, 0};
            grid->constraint = Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount;
            grid->constraintCount = previews;
            grid->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
            // A child of the tile and not of the row, so the row's layout group does not place the
            // pattern among the previews.
            FacePreviewTemplate(*tile, preview);
        } else {
            auto line = row->AddComponent<Engine::UI::HorizontalLayoutGroup>();
            // Negative for backs, which makes them overlap: 18 - 40 = -22. Size control and
            // expansion are off because stretched children would no longer keep that step.
            line->spacing = step - preview.x;
            line->childControlWidth = line->childControlHeight = false;
            line->childForceExpandWidth = line->childForceExpandHeight = false;
            line->childAlignment = Engine::UI::TextAnchor::MiddleCenter;
            BackPreviewTemplate(*tile, preview);
        }
    }
    if (named)
        Label(*Child(*tile, "Name", {0, 0}, {1, 0}, {-8, 22}, {0, 13}), "", 13, Colors::Ink,
              Engine::HorizontalAlignment::Center);
    // 26 wide and centred 15 in from the corner, the mark keeps a margin of 2 to both edges.
    auto mark = Child(*tile, "Checkmark", {1, 1}, {1, 1}, {26, 26}, {-15, -15});
    Paint(*mark, Colors::Accent);
    Label(*Stretched(*mark, "Tick"), "", 16, Colors::Row, Engine::HorizontalAlignment::Center, true)
        .SetText("\xE2\x9C\x93");
    tile->AddComponent<B>();
    return *tile;
}

template <typename View, typename B>
void Panel(Engine::GameObject& panels, const std::string& name, const std::string& artDir, Grid grid, PreviewKind kind,
           int previews, Engine::Vector2 preview, bool named) {
    // The name has to give what OnInit looks for, so "CardBacks" becomes "CardBacksPanel".
    auto panel = Stretched(panels, name + "Panel");
    auto buttons = Stretched(*panel, "Buttons");
    auto layout = buttons->AddComponent<Engine::UI::GridLayoutGroup>();
    layout->cellSize = grid.cell;
    layout->spacing = {8, 8};
    layout->constraint = Engine::UI::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = grid.columns;
    layout->childAlignment = Engine::UI::TextAnchor::UpperCenter;
    auto view = panel->AddComponent<View>();
    // The tile hangs beside the grid, not inside it, so it takes up no cell. The view stores plain
    // pointers to both, and these rely on the panel keeping its children.
    view->_buttonDefault = &ButtonTemplate<B>(*panel, grid.cell, kind, previews, preview, named);
    view->_buttonsContainer = buttons.get();
    view->ArtDir = artDir;
}

}  // namespace

std::shared_ptr<Engine::GameObject> BuildCustomizationWindow(Engine::Vector2 screen, bool tablet,
                                                             const std::string& artDir) {
    auto parts =
        Window("Customization", screen, tablet, "customization_title", HeaderButton::Close, HeaderButton::Done);
    auto* bar = parts.header->AddComponent<CustomizationScreenNavigationBarDefault>().get();
    // The back button and its object are left null here, and Init tests for both.
    bar->_doneButton = Engine::FindPart<Engine::UI::Button>(*bar, "DoneButton");
    bar->_textLabel = Engine::FindPart<Engine::UI::Text>(*bar, "Title");
    bar->_line = Engine::FindPartObject(*bar, "HeaderLine");

    auto& column = *parts.column;
    auto row = Engine::UI::RectTransform::Create("TabsRow", &column.GetTransform());
    // The same 44 is part of the top offset further down; change both together.
    row->AddComponent<Engine::UI::LayoutElement>()->SetPreferredHeight(44);
    auto tabs = Stretched(*row, "Tabs");
    tabs->AddComponent<Engine::UI::HorizontalLayoutGroup>()->spacing = 8;
    // Each name is the stem of its tab, indicator and panel names, and the second string is the
    // label's key.
    const std::array<std::pair<const char*, const char*>, 3> tabNames{
        {{"Backgrounds", "settings_appearance_background"},
         {"CardBacks", "settings_appearance_cardback"},
         {"CardFaces", "settings_appearance_cardface"}}};
    auto scaled = parts.root->AddComponent<ResolutionDependedObjects>();
    for (const auto& [name, key] : tabNames) {
        // The bar cell takes the touches and forwards a tap to its tab; a drag across the bar presses nothing.
        auto cell = Engine::UI::RectTransform::Create(std::string(name) + "TabBar", &tabs->GetTransform());
        // Fully transparent, but still an image, so the cell has something that can be touched.
        Paint(*cell, {0, 0, 0, 0});
        auto tab = Stretched(*cell, std::string(name) + "Tab");
        Paint(*tab, Colors::Row)->raycastTarget = false;
        auto button = tab->AddComponent<Engine::UI::Button>();
        Label(*Stretched(*tab, "Label"), key, 15, Colors::Ink, Engine::HorizontalAlignment::Center);
        auto mark = Child(*tab, std::string(name) + "Indicator", {0, 0}, {1, 0}, {0, 3}, {0, 1.5f});
        Paint(*mark, Colors::Accent)->raycastTarget = false;
        mark->AddComponent<ObjectVisibilityIndicator>();
        auto handler = cell->AddComponent<BottomBarHandler>();
        handler->_handledButton = button.get();
        handler->_button = button.get();
        // The marks keep their thickness in screen pixels.
        Rect(*mark).SetPivot({0.5f, 0});
        // Scaling works from the pivot just set on the mark's lower edge, so the mark grows or
        // shrinks at its top.
        scaled->_verticalScale.push_back(&Rect(*mark));
    }
    parts.root->AddComponent<ResolutionObserver>()->_resolutionDependedObjects = scaled.get();
    // The tiles fill the page below the header and the tabs.
    constexpr float top = HeaderHeight + 20 + 44 + 12;
    auto& page = parts.header->GetTransform().Parent()->GetGameObject();
    // The anchors span the page, so size and offset are differences from it. With a page 800 high
    // and top at 136, the panels are 800 - 152 = 648 high and centred at 400 - 60 = 340. They
    // reach from 16 to 664, exactly 136 below the page's top.
    auto panels = Child(page, "Panels", {0, 0}, {1, 1}, {-32, -top - 16}, {0, -(top - 16) / 2});
    const float width = (tablet ? TabletWidth : screen.x) - 32;
    // The 8 is the grid spacing set in Panel. A phone 390 wide leaves 358, so three columns get
    // (358 - 16) / 3 = 114 each and six get (358 - 40) / 6 = 53.
    auto cellWidth = [width](int columns) { return (width - 8 * static_cast<float>(columns - 1)) / columns; };
    const int faceColumns = tablet ? 3 : 2;
    const int backColumns = tablet ? 8 : 6;
    Panel<BackgroundScreenView, BackgroundStyleButton>(*panels, "Backgrounds", artDir, {{cellWidth(3), 128}, 3},
                                                       PreviewKind::Background, 1, {cellWidth(3) - 16, 88}, true);
    // Inverts the 1.45 ratio of two overlapping backs and keeps 10 of the cell free. A cell of 53
    // gives backs about 29.7 wide; from a cell of 68 upwards the limit of 40 applies.
    const float backWidth = std::min((cellWidth(backColumns) - 10) / 1.45f, 40.0f);
    Panel<CardBackScreenView, CardBackStyleButton>(*panels, "CardBacks", artDir,
                                                   {{cellWidth(backColumns), 84}, backColumns}, PreviewKind::Back, 2,
                                                   {backWidth, backWidth * 1.4f}, false);
    // The face previews have a fixed size, so their row of 150 needs a cell at least that wide.
    // With two columns on a phone that means a screen of 340 or more.
    Panel<CardFacesScreenView, CardStyleButton>(*panels, "CardFaces", artDir,
                                                {{cellWidth(faceColumns), 112}, faceColumns}, PreviewKind::Face, 3,
                                                {46, 64}, true);
    if (tablet) {
        // A card over a shade: it pops up, and its height follows the screen's shape.
        auto& card = parts.header->GetTransform().Parent()->GetGameObject();
        auto fitter = card.AddComponent<HeightFitter>();
        // Both heights stay 80 below the screen's. A screen 1024 high gives 760 and 600, one of
        // 700 gives 620 and 600, and from 680 down the two are equal.
        fitter->_minPosition = {0.75f, std::min(screen.y - 80, 760.0f)};
        fitter->_maxPosition = {1.6f, std::min(screen.y - 80, 600.0f)};
        auto popup = parts.root->AddComponent<PopupWindowAnimationController>();
        // The canvas group sits on the root and so takes in the shade, while the scaled panel is
        // the card alone.
        popup->_canvasGroup = parts.root->AddComponent<Engine::UI::CanvasGroup>().get();
        popup->_scaledPanel = &Rect(card);
    } else {
        // Phones get a controller as well, so Open and Close follow the same callback path as on
        // tablets.
        parts.root->AddComponent<EmptyWindowAnimationController>();
    }
    // Goes on the same object as the animation controller, which is where OnInit looks for it
    // first.
    parts.root->AddComponent<CustomizationScreenVc>();
    return parts.root;
}

void AddCustomizationTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 phone, Engine::Vector2 tablet,
                               const std::string& artDir) {
    // Each pass appends to its own list, so calling this again would add a second pair of windows.
    for (const bool isTablet : {false, true}) {
        auto root = BuildCustomizationWindow(isTablet ? tablet : phone, isTablet, artDir);
        auto& list = isTablet ? settings.tablet.ViewControllers : settings.phone.ViewControllers;
        list.push_back(root->GetComponent<CustomizationScreenVc>());
    }
}

}  // namespace Harrowdeck::Menus
