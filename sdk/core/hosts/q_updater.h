#pragma once
// Frame updaters for plain objects: QUpdater calls its members every frame
// (Update phase), QLateUpdater after the frame's regular work (LateUpdate
// phase). Main thread only.

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"

namespace Quillfern::Core {

class IQUpdate {
public:
    virtual ~IQUpdate() = default;
    virtual void QUpdate() = 0;
};

class IQLateUpdate {
public:
    virtual ~IQLateUpdate() = default;
    virtual void QLateUpdate() = 0;
};

class QUpdater final : public Engine::Behaviour {
public:
    static std::shared_ptr<QUpdater> Instance();

    // Appends at once (duplicates allowed); a member added during a pass is
    // called in that pass.
    void Add(IQUpdate* member) { _updates.push_back(member); }
    // Queues the removal of the first occurrence; it takes effect at the
    // start of the next frame's pass.
    void Remove(IQUpdate* member) { _toRemove.push_back(member); }
    [[nodiscard]] const std::vector<IQUpdate*>& Members() const { return _updates; }

    // One pass: queued removals, then every member by position.
    void RunPass();

protected:
    void Update() override { RunPass(); }

private:
    std::vector<IQUpdate*> _updates;
    std::deque<IQUpdate*> _toRemove;
};

class QLateUpdater final : public Engine::Behaviour {
public:
    static std::shared_ptr<QLateUpdater> Instance();

    void Add(IQLateUpdate* member) { _lateUpdates.push_back(member); }
    // Removes the first occurrence at once.
    void Remove(IQLateUpdate* member);
    // One pass over the members present when it starts.
    void RunPass();

protected:
    void LateUpdate() override { RunPass(); }

private:
    std::vector<IQLateUpdate*> _lateUpdates;
};

}  // namespace Quillfern::Core
