/*
 * Counts held lock handles and tells the touch targets when the first is taken and when the last
 * is gone. Handles find their locker through the static instance, while the locker keeps them in a
 * list that decides both lock states.
 */
#include "game/rules/model/input_locker.h"

#include <algorithm>

namespace Harrowdeck::Core {

InputLocker* InputLocker::_instance = nullptr;

bool InputLock::Unlock() {
    InputLocker* locker = InputLocker::Instance();
    return locker != nullptr && locker->RemoveInputLock(this);
}

InputLocker::InputLocker(std::function<std::vector<ITouchBlockTarget*>()> targets) : _targets(std::move(targets)) {
    _instance = this;
}

InputLocker::~InputLocker() {
    // A locker created later may have taken over the instance; it must stay registered.
    if (_instance == this) _instance = nullptr;
}

std::shared_ptr<InputLock> InputLocker::LockInput(bool lockGamePlayInput) {
    auto handle = std::make_shared<InputLock>(lockGamePlayInput);
    _inputLocks.push_back(handle);
    // Relies on the handle being in the list already: size 1 means this is the first.
    if (_inputLocks.size() == 1) SetLocked(true);
    UpdateGamePlayInputLock();
    return handle;
}

bool InputLocker::RemoveInputLock(const InputLock* handle) {
    auto it =
        std::find_if(_inputLocks.begin(), _inputLocks.end(), [handle](const auto& h) { return h.get() == handle; });
    if (it == _inputLocks.end()) return false;
    // The list may hold the last reference, so the handle must not be used after this.
    _inputLocks.erase(it);
    if (_inputLocks.empty()) SetLocked(false);
    UpdateGamePlayInputLock();
    return true;
}

void InputLocker::UnlockInput() {
    _inputLocks.clear();
    SetLocked(false);
    _isGamePlayInputLocked = false;
}

void InputLocker::UpdateGamePlayInputLock() {
    _isGamePlayInputLocked =
        std::any_of(_inputLocks.begin(), _inputLocks.end(), [](const auto& h) { return h->GameplayInputLocked; });
}

void InputLocker::SetLocked(bool locked) {
    // Targets are called only on a real change, and the list of them is fetched anew each time.
    if (locked == _isLocked) return;
    _isLocked = locked;
    if (!_targets) return;
    for (ITouchBlockTarget* target : _targets()) {
        if (target != nullptr) target->SetTakesTouches(!locked);
    }
}

}  // namespace Harrowdeck::Core
