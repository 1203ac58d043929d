#pragma once
// BramblerunEventScreenDebug: the event screen's debug overlay, a column of
// small buttons in the rect the screen reserves for it
// (BramblerunEventScreenVc::DebugRoot). Nothing in the screen creates it: a
// development tool does, with the actions behind its buttons.
//
//   BramblerunEventScreenDebug overlay(screen->DebugRoot(), event, actions);
//   overlay.Subscribe();  // the buttons call the actions; "X" dims the column
//
// At the top of the column a label shows the event id; below it "go +1",
// "go all", "go all-1", "go lose" and "X". A missing root is logged and
// builds nothing. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ui/elements/button_links.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunEvent;

// What the buttons do; an empty action makes its button do nothing.
struct BramblerunEventScreenDebugActions {
    std::function<void()> GoNext;
    std::function<void()> GoAllLevels;
    std::function<void()> GoAllLevelsMinusOne;
    std::function<void()> GoLose;
};

class BramblerunEventScreenDebug {
public:
    static constexpr float DimmedAlpha = 0.3F;

    // Builds the column under `root` (null: logged, nothing built).
    BramblerunEventScreenDebug(Engine::UI::RectTransform* root, std::shared_ptr<BramblerunEvent> event,
                               BramblerunEventScreenDebugActions actions);
    ~BramblerunEventScreenDebug();
    BramblerunEventScreenDebug(const BramblerunEventScreenDebug&) = delete;
    BramblerunEventScreenDebug& operator=(const BramblerunEventScreenDebug&) = delete;

    // Binds the four buttons to the actions and "X" to the dimming toggle.
    void Subscribe();
    void Unsubscribe();

    // In the column's order: "go +1", "go all", "go all-1", "go lose", "X".
    [[nodiscard]] const std::vector<Engine::UI::Button*>& Buttons() const { return _buttons; }
    [[nodiscard]] Engine::UI::CanvasGroup* Group() const { return _group; }
    [[nodiscard]] Engine::UI::VerticalLayoutGroup* Layout() const { return _layout; }

private:
    bool BuildLayout();
    void FillLayout();
    void AddButton(const char* text);
    void ToggleAlpha();

    Engine::UI::RectTransform* _root = nullptr;
    std::shared_ptr<BramblerunEvent> _event;
    BramblerunEventScreenDebugActions _actions;
    Engine::UI::VerticalLayoutGroup* _layout = nullptr;
    Engine::UI::CanvasGroup* _group = nullptr;
    std::vector<Engine::UI::Button*> _buttons;
    UI::ButtonLinks _links;
};

}  // namespace Quillfern::Events::Bramblerun
