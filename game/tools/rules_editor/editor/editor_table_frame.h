#pragma once
// EditorTableFrame: keeps the editor's table beside its panels. The frame is
// the room right of the rule panel, below the layout tabs' toggles and above
// the layout page shown (if any), cut to the screen's proportions, so the
// whole visible rectangle of the layout (the table camera's view) fits it,
// reduced. The table camera stays where the layout puts it (its position and
// size are the layout's, the camera tab moves it); the camera that draws the
// table, which the table's pointer input maps through, is placed every frame
// so that the table camera's view lands in the frame, outlined, while the
// table camera itself draws nothing.
//
// The rule panel runs down the left of the safe area. A screen too narrow for
// the panel and a table side by side (portrait) has the panel along the
// bottom, the layout page shown lying over its rule pages, and the table
// above.

#include "engine/core/behaviour.h"
#include "engine/core/vector.h"

namespace Engine {
class Camera;
}

namespace Harrowdeck::Tools {

class EditorTableFrame final : public Engine::Behaviour {
public:
    static constexpr float Gap = 8;

    EditorTableFrame() = default;
    EditorTableFrame(const EditorTableFrame& other) : Engine::Behaviour(other) {}

    // The frame in screen pixels, from the bottom-left.
    [[nodiscard]] Engine::Rect Frame() const { return _frame; }
    // Works the frame out from the window's parts ("ViewTabs", its pages,
    // "TableFrame") and places the drawing camera.
    void Refresh();

    // The largest rectangle of `aspect` (width over height) inside `area`, centred in it.
    [[nodiscard]] static Engine::Rect Fit(Engine::Rect area, float aspect);
    // Puts `view` where it draws what `table` sees (on a screen of `screen`
    // pixels) into `frame`, which has the screen's proportions.
    static void Place(Engine::Camera& view, const Engine::Camera& table, Engine::Rect frame, Engine::Vector2 screen);

protected:
    void LateUpdate() override { Refresh(); }

private:
    Engine::Rect _frame;
};

}  // namespace Harrowdeck::Tools
