/*
 * Turns the first finger or the mouse into one press state and the events raised from it.
 * LateUpdate picks the source each frame; both readers store positions through UpdatePosition and
 * change the press through SetPointerDown, which raises the down, click and up events. A position
 * must be stored before the press state changes, because those events carry the stored world
 * position. The pointer queries start from that same position.
 */
#include "game/table/input/gameplay_input.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "game/rules/model/input_locker.h"

namespace Harrowdeck::Gameplay {

void GameplayInput::LateUpdate() {
    // While locked nothing is read, so the press state and the last position stay as they were
    // until the lock goes.
    if (_inputLocker != nullptr && _inputLocker->IsGamePlayInputLocked()) return;
    const auto& touches = Engine::Input::Current().Touches();
    if (touches.empty()) {
        // A finger press still held ends on the first frame with no touches. That frame does not
        // look at the mouse, which is read again from the next one.
        if (_touchInputApplied) {
            _touchInputApplied = false;
            SetPointerDown(false);
            return;
        }
        ReadMouse();
        return;
    }
    ReadTouches();
    _touchInputApplied = _isPointerDown;
}

void GameplayInput::ReadTouches() {
    for (const Engine::Input::Touch& touch : Engine::Input::Current().Touches()) {
        if (touch.fingerId != 0) continue;
        if (OverInterface(touch.fingerId)) {
            SetPointerDown(false);
            return;
        }
        if (!_isPointerDown && touch.phase == Engine::Input::TouchPhase::Began) {
            // The press where the finger came down: it may have slid on before this frame, and
            // then the same frame reports the move too.
            UpdatePosition({touch.position.x - touch.deltaPosition.x, touch.position.y - touch.deltaPosition.y});
            SetPointerDown(true);
            if (UpdatePosition(touch.position)) PointerMoved.Raise(_worldPointerPosition);
            continue;
        }
        const bool moved = UpdatePosition(touch.position);
        if (_isPointerDown && moved) PointerMoved.Raise(_worldPointerPosition);
    }
}

void GameplayInput::ReadMouse() {
    const auto& input = Engine::Input::Current();
    if (OverInterface(-1)) {
        SetPointerDown(false);
        return;
    }
    if (input.GetMouseButtonDown(0)) {
        // The press where the button went down: a pointer that moved on before this frame (a quick
        // press and drag) is reported as a move after it.
        UpdatePosition(input.MousePressPosition());
        SetPointerDown(true);
    }
    if (!input.GetMouseButtonUp(0)) {
        // The position is stored before _isPointerDown is tested, so a button held from a press on
        // the interface is followed without raising moves.
        if (input.GetMouseButton(0) && UpdatePosition(input.MousePosition()) && _isPointerDown)
            PointerMoved.Raise(_worldPointerPosition);
    } else {
        // The release point travels in the click or up event, with no PointerMoved before it. A
        // press and release in one frame pass through both steps: down above, then the end here.
        UpdatePosition(input.MousePosition());
        SetPointerDown(false);
    }
}

// Compares with the last stored point, not with last frame's, so slow drift adds up: after 50, an
// x of 50.1 or 50.15 is dropped and 51 is stored. ClickEpsilon counts in screen pixels here. The
// far-off initial value lets the first real position through.
bool GameplayInput::UpdatePosition(Engine::Vector2 screen) {
    if (std::fabs(screen.x - _screenPointerPosition.x) < ClickEpsilon &&
        std::fabs(screen.y - _screenPointerPosition.y) < ClickEpsilon)
        return false;
    _screenPointerPosition = screen;
    if (_camera) {
        const Engine::Vector3 world = _camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        _worldPointerPosition = {world.x, world.y, 0};
    }
    return true;
}

void GameplayInput::SetPointerDown(bool down) {
    if (down == _isPointerDown) return;
    _isPointerDown = down;
    const double now = Engine::Time::UnscaledTime();
    if (down) {
        _downTime = now;
        _downPosition = _worldPointerPosition;
        PointerDown.Raise(_worldPointerPosition);
        return;
    }
    const bool onSpot = std::fabs(_worldPointerPosition.x - _downPosition.x) <= ClickEpsilon &&
                        std::fabs(_worldPointerPosition.y - _downPosition.y) <= ClickEpsilon;
    // A press that is short or ends near its start is a click: 0.15 s across 4 units is a click, 1
    // s across 3 units is an up. ClickEpsilon is in world units here.
    if (now - _downTime <= ClickTime || onSpot)
        PointerClick.Raise(_worldPointerPosition);
    else
        PointerUp.Raise(_worldPointerPosition);
}

void GameplayInput::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && _isPointerDown) {
        // If this stayed set, the next frame without touches would be spent on a release already
        // made, and the mouse would be skipped.
        _touchInputApplied = false;
        SetPointerDown(false);
    }
}

bool GameplayInput::OverInterface(int pointerId) const {
    const auto* events = Engine::UI::EventSystem::Current();
    return events != nullptr && events->IsPointerOverGameObject(pointerId);
}

std::shared_ptr<Engine::Collider2D> GameplayInput::GetIntersection(std::uint32_t layerMask) const {
    std::vector<Engine::RaycastHit2D> hits(1);
    return GetIntersections(layerMask, hits) > 0 ? hits.front().collider : nullptr;
}

int GameplayInput::GetIntersections(std::uint32_t layerMask, std::vector<Engine::RaycastHit2D>& hits) const {
    // The camera looks straight at the table: the ray is a point query.
    return Engine::Physics2D::Raycast({_worldPointerPosition.x, _worldPointerPosition.y}, {0, 0}, hits,
                                      IntersectionDistance, layerMask);
}

int GameplayInput::GetIntersectionsBox(std::uint32_t layerMask, std::vector<Engine::RaycastHit2D>& hits,
                                       const Engine::BoxCollider2D& box) const {
    const Engine::Vector2 center = box.WorldCenter();
    const Engine::Vector3 scale = box.GetGameObject().GetTransform().LossyScale();
    const Engine::Vector2 size{box.Size().x * std::fabs(scale.x), box.Size().y * std::fabs(scale.y)};
    int count = 0;
    for (auto& collider : Engine::Physics2D::OverlapBoxAll(center, size, 0, layerMask)) {
        if (collider.get() == &box) continue;
        // The vector is never grown: the caller sizes it beforehand, and entries past the returned
        // count keep their old contents.
        if (count >= static_cast<int>(hits.size())) break;
        hits[static_cast<std::size_t>(count++)] = {collider, center, 0};
    }
    return count;
}

}  // namespace Harrowdeck::Gameplay
