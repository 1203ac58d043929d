#pragma once
// Lock handles that screens and animations take while touches must not
// reach the windows; a handle may also block card play. While any handle is
// held, touch blocking is on.

#include <functional>
#include <memory>
#include <vector>

namespace Harrowdeck::Core {

class InputLocker;

class InputLock {
public:
    explicit InputLock(bool gameplayInputLocked) : GameplayInputLocked(gameplayInputLocked) {}
    const bool GameplayInputLocked;
    // Releases this handle through the locker created last; false when it was not held.
    bool Unlock();
    bool Dispose() { return Unlock(); }
};

// What turns touch taking of the windows on and off (the window managers' canvas
// groups, except those marked to be ignored).
class ITouchBlockTarget {
public:
    virtual ~ITouchBlockTarget() = default;
    virtual void SetTakesTouches(bool takesTouches) = 0;
};

class InputLocker {
public:
    // Registers this locker as the one handles release themselves through.
    explicit InputLocker(std::function<std::vector<ITouchBlockTarget*>()> targets = {});
    ~InputLocker();
    InputLocker(const InputLocker&) = delete;
    InputLocker& operator=(const InputLocker&) = delete;

    std::shared_ptr<InputLock> LockInput(bool lockGamePlayInput);
    bool RemoveInputLock(const InputLock* handle);
    // Drops every handle; handles taken before stay harmless.
    void UnlockInput();
    void UpdateGamePlayInputLock();
    [[nodiscard]] bool IsLocked() const { return _isLocked; }
    [[nodiscard]] bool IsGamePlayInputLocked() const { return _isGamePlayInputLocked; }
    [[nodiscard]] std::size_t HeldCount() const { return _inputLocks.size(); }

    static InputLocker* Instance() { return _instance; }

private:
    void SetLocked(bool locked);

    static InputLocker* _instance;
    std::vector<std::shared_ptr<InputLock>> _inputLocks;
    std::function<std::vector<ITouchBlockTarget*>()> _targets;
    bool _isLocked = false;
    bool _isGamePlayInputLocked = false;
};

}  // namespace Harrowdeck::Core
