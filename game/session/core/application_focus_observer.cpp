/*
 * Keeps raw listener pointers, matched by address, and passes each focus change on to them; it
 * owns none of them, so a listener has to be removed before it is destroyed.
 */
#include "game/session/core/application_focus_observer.h"

#include <algorithm>

namespace Harrowdeck::Session {

void ApplicationFocusObserver::AddListener(IApplicationFocusListener& listener) {
    if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) {
        _listeners.push_back(&listener);
    }
}

void ApplicationFocusObserver::RemoveListener(IApplicationFocusListener& listener) {
    const auto it = std::find(_listeners.begin(), _listeners.end(), &listener);
    if (it != _listeners.end()) _listeners.erase(it);
}

void ApplicationFocusObserver::OnApplicationFocus(bool hasFocus) {
    // A listener added during the walk is not in this copy and first hears the next change.
    const auto snapshot = _listeners;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        // A listener removed by an earlier one during this walk is skipped.
        if (std::find(_listeners.begin(), _listeners.end(), *it) == _listeners.end()) continue;
        (*it)->OnApplicationFocusChanged(hasFocus);
    }
}

}  // namespace Harrowdeck::Session
