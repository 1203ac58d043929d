/*
 * Keeps the table visible in the room the editor's panels leave free. Refresh measures that room,
 * fits a rectangle of the screen's proportions into it, moves the outline there and then has Place
 * set the drawing camera so that the table camera's full view fills the rectangle. The table
 * camera is read and never changed.
 */
#include "game/tools/rules_editor/editor/editor_table_frame.h"

#include <algorithm>

#include "engine/core/template_parts.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/table/input/gameplay_input.h"
#include "game/tools/rules_editor/editor/editor_controls.h"
#include "game/tools/rules_editor/editor/game_editor_controller.h"

namespace Harrowdeck::Tools {

namespace {

// A rect's place on the screen, from the bottom-left (the editor's canvas is not scaled: pixels).
Engine::Rect ScreenRectOf(const Engine::GameObject& part) {
    // Corner 0 is the bottom-left and corner 2 the top-right, which is enough for a rectangle that
    // is not rotated.
    const auto corners = static_cast<const Engine::UI::RectTransform&>(part.GetTransform()).GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

}  // namespace

// The largest centred rectangle of the given width to height ratio. An area of 600 by 600 at ratio
// 2 gives a height of min(600, 300) = 300, a width of 600 and a margin of 150 below and above.
Engine::Rect EditorTableFrame::Fit(Engine::Rect area, float aspect) {
    if (area.width <= 0 || area.height <= 0 || aspect <= 0) return {area.x, area.y, 0, 0};
    const float height = std::min(area.height, area.width / aspect);
    const float width = height * aspect;
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

void EditorTableFrame::Place(Engine::Camera& view, const Engine::Camera& table, Engine::Rect frame,
                             Engine::Vector2 screen) {
    // With no room for the table the camera keeps its last placing, which also avoids dividing by
    // zero.
    if (frame.height <= 0 || screen.y <= 0) return;
    const float scale = frame.height / screen.y;
    // Showing more world makes the table smaller: a frame 540 high on a 1080 screen has scale 0.5,
    // so a table size of 5 becomes 10.
    const float size = table.OrthographicSize() / scale;
    view.SetOrthographicSize(size);
    const float unitsPerPixel = 2 * size / screen.y;
    const auto c = table.GetTransform().Position();
    const auto centre = frame.Center();
    // The camera moves opposite to the frame's shift. With 20 / 1080 units per pixel, a frame
    // centred 340 pixels right of the middle moves it about 6.3 units left.
    view.GetTransform().SetPosition(
        {c.x + (screen.x / 2 - centre.x) * unitsPerPixel, c.y + (screen.y / 2 - centre.y) * unitsPerPixel, c.z});
}

void EditorTableFrame::Refresh() {
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::Width()),
                                 static_cast<float>(Engine::Screen::Height())};
    auto* column = Engine::FindPartObject(*this, "ViewTabs");
    if (!column) {
        _frame = {0, 0, screen.x, screen.y};
    } else {
        const auto room = ScreenRectOf(*column);
        const float top = room.YMax() - EditorRowHeight - Gap;
        float bottom = room.y;
        for (const char* name : {"CameraTab", "CardPlacesTab"}) {
            auto* page = Engine::FindDescendant(column->GetTransform(), name);
            if (page && page->GetGameObject().ActiveInHierarchy())
                bottom = std::max(bottom, ScreenRectOf(page->GetGameObject()).YMax() + Gap);
        }
        // If an open page leaves no height, the clamp gives an empty frame.
        _frame = Fit({room.x, bottom, room.width, std::max(0.0f, top - bottom)}, screen.x / screen.y);
    }
    if (auto* shown = Engine::FindPartObject(*this, "TableFrame")) {
        auto& rect = static_cast<Engine::UI::RectTransform&>(shown->GetTransform());
        // A child of the window's root.
        const auto parent = ScreenRectOf(GetGameObject());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({_frame.x - parent.x, _frame.y - parent.y});
        rect.SetSizeDelta({_frame.width, _frame.height});
    }
    auto* controller = InstanceHandler::GetHandlerInstance<GameEditorController>();
    if (!controller) return;
    const auto table = controller->GetObject<Engine::Camera>();
    const auto input = controller->GetObject<Gameplay::GameplayInput>();
    const auto& view = input ? input->Camera() : nullptr;
    // The cameras must differ, or each refresh would enlarge the size it had just set: 5, 10, 20
    // at half scale.
    if (table && view && view != table) Place(*view, *table, _frame, screen);
}

}  // namespace Harrowdeck::Tools
