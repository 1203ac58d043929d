/*
 * Keeps the open windows as a list from bottom to top and moves visibility and input between them
 * as windows are pushed and closed. Each change updates _top and the list first and then hides,
 * shows and subscribes in callbacks, so a callback checks whether its window is still on top
 * before giving it input. _isTransition marks a change under way and makes the single-step Pop
 * refuse to start another. A closed window is reported through WindowClosed, and a one-off window
 * is then unloaded. Entries may share a controller or have lost theirs, in which case it is made
 * again by type on return.
 */
#include "sdk/ui/windows/navigation_stack.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "sdk/core/q_debug.h"

namespace Quillfern::UI {

namespace {
constexpr const char* Tag = "[NavigationStack]";
}

IWindowController* NavigationStack::GetTop() const {
    return _top ? _top->controller.get() : nullptr;
}

bool NavigationStack::IsTopPopup() const {
    return _top && _top->IsPopup;
}

// An entry loses its controller when a one-off window is unloaded, so it is fetched again here;
// the result can still be null and callers test it.
NavigationStack::ControllerPtr NavigationStack::GetCurrentOrNew(NavigationObject& entry) {
    if (!entry.controller) entry.controller = _factory.GetController(entry.ControllerType);
    return entry.controller;
}

// The argument must not refer to an element inside _list, because erasing shifts elements while it
// is still being compared; callers pass a separate pointer.
void NavigationStack::RemoveEntry(const NavigationObjectPtr& entry) {
    std::erase(_list, entry);
}

void NavigationStack::OnWindowClosed(const NavigationObjectPtr& entry) {
    // The local copy keeps the controller alive through the callback and the unloading, both of
    // which may drop other references to it.
    const auto controller = entry->controller;
    if (!controller) return;
    if (WindowClosed) WindowClosed(controller.get());
    // Unloading follows the notification, so listeners still see a loaded window.
    if (controller->IsOneOff()) UnloadEntry(*entry);
}

void NavigationStack::UnloadEntry(NavigationObject& entry) {
    const auto controller = entry.controller;
    if (!controller) return;
    // Each entry sharing this controller lets go of it, so none of them later shows an unloaded
    // window.
    for (auto& e : _list)
        if (e->controller == controller) e->controller.reset();
    // A closed entry has often left the list already, so the loop above does not reach it.
    entry.controller.reset();
    _factory.UnloadController(controller);
}

void NavigationStack::ShowNavigationObject(const NavigationObjectPtr& entry, bool playAnimation) {
    auto controller = GetCurrentOrNew(*entry);
    if (!controller) {
        _isTransition = false;
        return;
    }
    // A window pushed over this one while it was still animating keeps the
    // input: only the window that is still on top is subscribed.
    controller->Show(playAnimation, Guard([this, controller, entry] {
                         // The flag is cleared before subscribing, so a window that goes back from
                         // its subscribe hook is not refused by Pop.
                         _isTransition = false;
                         if (_top == entry) controller->Subscribe();
                     }));
}

void NavigationStack::RunTransition(const NavigationObjectPtr& old, const ControllerPtr& oldController,
                                    const ControllerPtr& newController, IWindowTransition& transition, bool overPopup) {
    // The new window is shown without its own animation, so both views are visible while the
    // transition runs; the old one is hidden only at its end.
    newController->Show(false, nullptr);
    transition.Transition(ViewOf(oldController), ViewOf(newController),
                          Guard([this, old, oldController, newController, overPopup] {
                              _isTransition = false;
                              // Under a popup the old window stays visible and open.
                              oldController->Hide(overPopup, false, nullptr);
                              if (!overPopup) OnWindowClosed(old);
                              SubscribeIfTop(newController);
                          }));
}

void NavigationStack::SubscribeIfTop(const ControllerPtr& controller) {
    // A window pushed while this sequence ran keeps the input.
    if (_top && _top->controller == controller) controller->Subscribe();
}

// Places a window on top. With A open, pushing B gives the list [A, B] and _top B before anything
// is animated.
void NavigationStack::PushShared(const ControllerPtr& controller, std::type_index type, bool isPopup,
                                 TransitionPtr transition) {
    auto entry = std::make_shared<NavigationObject>(NavigationObject{controller, isPopup, transition, type});
    const NavigationObjectPtr old = _top;
    _top = entry;
    _list.push_back(entry);
    _isTransition = true;
    const ControllerPtr oldController = old ? old->controller : nullptr;

    if (transition && oldController) {
        // The old window gives up input before the new one subscribes in each branch; otherwise
        // its restored multi-touch value would overwrite the new window's setting.
        oldController->Unsubscribe();
        RunTransition(old, oldController, controller, *transition, isPopup);
    } else if (isPopup) {
        if (oldController) {
            oldController->Unsubscribe();
            // The first argument leaves the old window visible and marked as shown beneath the
            // popup.
            oldController->Hide(true, false, nullptr);
        }
        ShowNavigationObject(entry, true);
    } else if (oldController) {
        oldController->Unsubscribe();
        // The new view goes behind its siblings, so it does not cover the old one during the hide
        // animation.
        if (auto* view = controller->GetView()) view->GetTransform().SetAsFirstSibling();
        oldController->Hide(false, true, Guard([this, old, entry] {
                                OnWindowClosed(old);
                                ShowNavigationObject(entry, true);
                            }));
    } else {
        // A requested transition has no old window to start from here, so the new one simply
        // appears without an animation.
        ShowNavigationObject(entry, transition == nullptr);
    }
}

void NavigationStack::CloseTop() {
    if (!_top) return;
    const NavigationObjectPtr top = _top;
    if (!_list.empty() && _list.back() == top) _list.pop_back();
    // With no top left, nothing gains input when the hide ends; entries further down stay in the
    // list but are not opened.
    _top = nullptr;
    if (const auto controller = top->controller) {
        controller->Unsubscribe();
        controller->Hide(false, true, Guard([this, top] {
                             _isTransition = false;
                             OnWindowClosed(top);
                         }));
    }
}

IWindowController* NavigationStack::Pop(TransitionPtr transition, bool withOpenPrevious, bool* closed) {
    // The out parameter tells a refused call from a successful one that opens nothing: closing the
    // only window returns null too, but sets closed to true.
    if (closed) *closed = false;
    if (_isTransition || !_top) return nullptr;
    if (closed) *closed = true;
    if (_list.size() < 2 || !withOpenPrevious) {
        CloseTop();
        return nullptr;
    }
    const NavigationObjectPtr old = _top;
    _top = _list[_list.size() - 2];
    const auto newController = GetCurrentOrNew(*_top);
    RemoveEntry(old);
    _isTransition = true;
    const auto oldController = old->controller;
    const NavigationObjectPtr newTop = _top;
    // With no old controller there is nothing to hide, so the previous window is shown directly.
    if (!oldController || !newController) {
        _isTransition = false;
        if (newController) ShowNavigationObject(newTop, true);
        return newController.get();
    }
    if (transition) {
        oldController->Unsubscribe();
        RunTransition(old, oldController, newController, *transition, false);
    } else if (old->IsPopup) {
        // A window left visible under a popup is still marked as shown, so this only runs its
        // AfterShow; it gets input once the popup has gone.
        newController->Show(false, nullptr);
        oldController->Unsubscribe();
        oldController->Hide(false, true, Guard([this, old, newController] {
                                _isTransition = false;
                                OnWindowClosed(old);
                                SubscribeIfTop(newController);
                            }));
    } else {
        oldController->Unsubscribe();
        oldController->Hide(false, true, Guard([this, old, newTop] {
                                OnWindowClosed(old);
                                ShowNavigationObject(newTop, true);
                            }));
    }
    return newController.get();
}

// Expects _top to be the target already and old to be out of the list; it then hides the old
// window and brings up the target.
void NavigationStack::FinishSwitch(const NavigationObjectPtr& old, const TransitionPtr& transition) {
    const NavigationObjectPtr newTop = _top;
    const auto newController = GetCurrentOrNew(*newTop);
    const auto oldController = GetCurrentOrNew(*old);
    if (!oldController || !newController) {
        _isTransition = false;
        return;
    }
    oldController->Unsubscribe();
    if (transition) {
        RunTransition(old, oldController, newController, *transition, false);
    } else {
        oldController->Hide(false, true, Guard([this, old, newTop] {
                                OnWindowClosed(old);
                                ShowNavigationObject(newTop, true);
                            }));
    }
}

IWindowController* NavigationStack::Pop(int count, TransitionPtr transition) {
    if (count < 1) return GetTop();
    if (_list.size() < static_cast<std::size_t>(count)) {
        Core::QDebug::LogE(Tag, "[NavigationStack] Pop with count error : count in list : " +
                                    std::to_string(_list.size()) + ", count : " + std::to_string(count));
        return nullptr;
    }
    if (!_top) return nullptr;
    if (_list.size() == 1) {
        CloseTop();
        return nullptr;
    }
    const NavigationObjectPtr old = _top;
    _isTransition = true;
    // The index of the window to return to. With [A, B, C, D] and count 2 it is 4 - 2 - 1 = 1, so
    // B; with count 4 the result -1 is raised to 0, so A stays open.
    const auto keep = static_cast<std::size_t>(std::max<long>(0, static_cast<long>(_list.size()) - count - 1));
    // Visits the entries between the old top and the kept one, from the top down. In the example i
    // starts at 3, passes the test against 2 and closes index 2, which is C; then 2 > 2 ends the
    // loop.
    for (std::size_t i = _list.size() - 1; i-- > keep + 1;) {
        const NavigationObjectPtr e = _list[i];
        // An entry sharing the old top's controller is skipped, because FinishSwitch hides that
        // window itself, with its animation or transition.
        if (e->controller && e->controller != old->controller) {
            auto c = e->controller;
            c->Unsubscribe();
            c->Hide(false, false, nullptr);
            OnWindowClosed(e);
        }
    }
    // The old top is spared here and removed by RemoveEntry, so the example goes from [A, B, D] to
    // [A, B].
    _list.erase(_list.begin() + static_cast<long>(keep) + 1, _list.end() - 1);
    _top = _list[keep];
    RemoveEntry(old);
    FinishSwitch(old, transition);
    return GetTop();
}

IWindowController* NavigationStack::BackTo(const Match& match, TransitionPtr transition) {
    if (!_top) return nullptr;
    if (match(*_top)) Core::QDebug::LogE(Tag, "Attempt to return to the top window");
    long found = -1;
    // The search runs from the top, so the nearest matching entry wins when several match.
    for (long i = static_cast<long>(_list.size()) - 1; i >= 0; --i) {
        if (match(*_list[static_cast<std::size_t>(i)])) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        Core::QDebug::LogE(Tag, "No window in navigation stack");
        return nullptr;
    }
    _isTransition = true;
    // The top is left to FinishSwitch. Going from [A, B, C, D] to A finds index 0, closes C and
    // then B without animation, and hides D last.
    for (long i = static_cast<long>(_list.size()) - 2; i > found; --i) {
        const NavigationObjectPtr e = _list[static_cast<std::size_t>(i)];
        if (auto c = e->controller) {
            c->Unsubscribe();
            c->Hide(false, false, nullptr);
            OnWindowClosed(e);
        }
    }
    const NavigationObjectPtr old = _top;
    _list.erase(_list.begin() + found + 1, _list.end());
    _top = _list[static_cast<std::size_t>(found)];
    FinishSwitch(old, transition);
    return GetTop();
}

// A match on top takes the normal Pop route, and the result is false when Pop refuses during a
// transition. A match lower down is hidden and reported while the top keeps its input.
bool NavigationStack::CloseWhere(const Match& match, bool withOpenPrevious) {
    if (_list.empty()) return false;
    if (match(*_list.back())) {
        bool closed = false;
        Pop(nullptr, withOpenPrevious, &closed);
        return closed;
    }
    for (auto i = _list.size(); i-- > 0;) {
        const NavigationObjectPtr e = _list[i];
        // An entry without a controller has no window to hide, so it is passed over.
        if (!e->controller || !match(*e)) continue;
        auto c = e->controller;
        c->Unsubscribe();
        RemoveEntry(e);
        c->Hide(false, true, Guard([this, e] { OnWindowClosed(e); }));
        return true;
    }
    return false;
}

void NavigationStack::CloseAll() {
    while (!_list.empty()) {
        const NavigationObjectPtr e = _list.back();
        // All entries of the back entry's type leave together, while e keeps that entry alive for
        // closing. [A, B, A] therefore takes two passes, and each pass removes at least one entry,
        // so the loop ends.
        std::erase_if(_list, [&](const NavigationObjectPtr& x) { return x->ControllerType == e->ControllerType; });
        if (auto c = e->controller) {
            c->Unsubscribe();
            c->Hide(false, false, nullptr);
            OnWindowClosed(e);
        }
    }
    _top = nullptr;
    _isTransition = false;
}

// Input is dropped before hiding and hiding comes before unloading. Here WindowClosed follows the
// unloading, unlike in OnWindowClosed.
void NavigationStack::UnloadController_Internal(const ControllerPtr& controller) {
    if (!controller) return;
    controller->Unsubscribe();
    controller->Hide(false, false, nullptr);
    controller->Unload();
    if (WindowClosed) WindowClosed(controller.get());
}

void NavigationStack::Unload(const ControllerPtr& controller) {
    if (_top && _top->controller == controller) {
        RemoveEntry(_top);
        UnloadController_Internal(controller);
        _top = nullptr;
    }
    // The matches are collected first because RemoveEntry changes _list, which must not happen
    // while it is being walked.
    std::vector<NavigationObjectPtr> held;
    for (const auto& e : _list)
        if (e->controller == controller) held.push_back(e);
    for (const auto& e : held) {
        UnloadController_Internal(controller);
        RemoveEntry(e);
    }
}

void NavigationStack::Unload() {
    // A window hidden here may ask for the whole stack to be unloaded again (a popup whose hiding ends what owns
    // the windows): that nested call finds this one under way and leaves the rest to it. The entries stay in the
    // stack while their windows close, so a closing window still sees the windows under it.
    if (_unloading) return;
    _unloading = true;
    // The destructor resets the stack however the function is left, and clears _unloading last.
    struct Done {
        NavigationStack& stack;
        ~Done() {
            stack._list.clear();
            stack._top = nullptr;
            stack._isTransition = false;
            stack._unloading = false;
        }
    } done{*this};
    // Copies are used because closing a window can call back into the stack and change the list
    // during the loop.
    const auto top = _top;
    const auto list = _list;
    if (top) UnloadController_Internal(top->controller);
    // The last entry is skipped as the top handled above; writing the test as i + 1 also keeps an
    // empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < list.size(); ++i) UnloadController_Internal(list[i]->controller);
}

}  // namespace Quillfern::UI
