#pragma once
// Event data handed to UI handlers: ray-cast results and the state of one
// pointer (the mouse is pointer -1, touches use their finger ids).

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/vector.h"

namespace Engine::UI {

class BaseRaycaster;

struct RaycastResult {
    Handle<GameObject> gameObject;
    const BaseRaycaster* module = nullptr;
    bool overlay = true;  // screen-space overlay hits come before everything else
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
    float distance = 0;
    int index = 0;  // order of discovery, the last tie-break
    Vector2 screenPosition{};
    Vector3 worldPosition{};
    [[nodiscard]] bool IsValid() const { return gameObject.IsAlive(); }
};

// The order hits are delivered in: overlay first, then higher sorting layer,
// higher sorting order, higher depth (drawn later = on top), nearer, found
// first.
[[nodiscard]] bool RaycastBefore(const RaycastResult& a, const RaycastResult& b);

enum class InputButton { Left, Right, Middle };

struct PointerEventData {
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position{};
    Vector2 delta{};
    Vector2 pressPosition{};
    Vector2 scrollDelta{};
    float clickTime = 0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;
    Handle<GameObject> lastPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerDrag;
    std::vector<Handle<GameObject>> hovered;
    bool used = false;

    void Use() { used = true; }
    [[nodiscard]] bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    [[nodiscard]] bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
};

}  // namespace Engine::UI
