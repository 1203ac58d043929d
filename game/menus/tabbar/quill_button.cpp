/*
 * Puts click listeners on the object's UI button and remembers each with its action, value type,
 * value and the token the button gave back. Subscribe goes through Add; Unsubscribe goes through
 * RemoveWhere, which finds the matching records and uses their tokens to take the listeners off.
 * The records and the button's own list must change together.
 */
#include "game/menus/tabbar/quill_button.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"

namespace Harrowdeck::Menus {

namespace {
// The type of an action that takes no value.
struct NoValue {};
}  // namespace

void QuillButton::Awake() {
    (void)Button();
}

Engine::UI::Button* QuillButton::Button() {
    if (!_button) _button = GetComponent<Engine::UI::Button>().get();
    return _button;
}

void QuillButton::Add(const void* action, std::type_index type, std::any value, std::function<void()> call) {
    auto* button = Button();
    if (!button) return;
    const auto token = button->onClick.Add(std::move(call));
    _listeners.push_back({action, type, std::move(value), token});
}

// Every matching record goes, so an action subscribed twice with the same value comes off in one
// call.
void QuillButton::RemoveWhere(const void* action, std::type_index type,
                              const std::function<bool(const std::any&)>& sameValue) {
    auto* button = Button();
    std::erase_if(_listeners, [&](const Listener& l) {
        if (l.action != action || l.type != type || !sameValue(l.value)) return false;
        if (button) button->onClick.Remove(l.token);
        return true;
    });
}

void QuillButton::Subscribe(const Action<>& action) {
    if (!action) return;
    // The captured copy keeps the action alive, so its address can't pass to another action while
    // the record uses it as identity.
    Add(action.get(), std::type_index(typeid(NoValue)), {}, [action] { (*action)(); });
}

void QuillButton::Unsubscribe(const Action<>& action) {
    RemoveWhere(action.get(), std::type_index(typeid(NoValue)), [](const std::any&) { return true; });
}

void QuillButton::UnsubscribeAll() {
    if (auto* button = Button()) button->onClick.Clear();
    _listeners.clear();
}

void QuillButton::SetInteractable(bool interactable) {
    if (auto* button = Button()) button->SetInteractable(interactable);
}

}  // namespace Harrowdeck::Menus
