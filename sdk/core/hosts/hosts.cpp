/*
 * Gives each per-frame service one scene object through PersistentHost and does its frame work.
 * The engine's Update and LateUpdate calls lead to a RunPass over registered members or to a drain
 * of the dispatcher queue. The updaters hold raw pointers without owning them, so a member has to
 * outlive its last call.
 */
#include <algorithm>

#include "engine/core/game_object.h"
#include "sdk/core/hosts/main_thread_dispatcher_host.h"
#include "sdk/core/hosts/persistent_host.h"
#include "sdk/core/hosts/q_updater.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/core/main_thread_dispatcher.h"

namespace Quillfern::Core {

std::shared_ptr<RoutineManager> RoutineManager::Instance() {
    return PersistentHost<RoutineManager>::Instance("RoutineManager");
}

std::shared_ptr<QUpdater> QUpdater::Instance() {
    return PersistentHost<QUpdater>::Instance("QUpdater");
}

void QUpdater::RunPass() {
    // Removals go first, so an occurrence queued since the last pass is not called again; a
    // pointer not in the list is dropped without effect.
    while (!_toRemove.empty()) {
        IQUpdate* member = _toRemove.front();
        _toRemove.pop_front();
        auto it = std::find(_updates.begin(), _updates.end(), member);
        if (it != _updates.end()) _updates.erase(it);
    }
    // Indexing with a fresh size() stays valid when QUpdate calls Add and the vector reallocates.
    for (std::size_t i = 0; i < _updates.size(); ++i) _updates[i]->QUpdate();
}

std::shared_ptr<QLateUpdater> QLateUpdater::Instance() {
    return PersistentHost<QLateUpdater>::Instance("QLateUpdater");
}

void QLateUpdater::Remove(IQLateUpdate* member) {
    auto it = std::find(_lateUpdates.begin(), _lateUpdates.end(), member);
    if (it != _lateUpdates.end()) _lateUpdates.erase(it);
}

void QLateUpdater::RunPass() {
    const std::size_t count = _lateUpdates.size();
    // The fixed count leaves out members added during the pass; the size() check keeps the index
    // in range when a member removes entries.
    for (std::size_t i = 0; i < count && i < _lateUpdates.size(); ++i) _lateUpdates[i]->QLateUpdate();
}

std::shared_ptr<MainThreadDispatcherHost> MainThreadDispatcherHost::Create() {
    return PersistentHost<MainThreadDispatcherHost>::Instance("MainThreadDispatcher");
}

void MainThreadDispatcherHost::Awake() {
    // Instance records the host only after AddComponent returns, so with nothing recorded yet the
    // object stays.
    auto live = PersistentHost<MainThreadDispatcherHost>::Existing();
    if (live && live.get() != this) Engine::Destroy(GetGameObject());
}

void MainThreadDispatcherHost::Update() {
    try {
        MainThreadDispatcher::DrainQueue();
    } catch (...) {
        Engine::World::Require().ReportError(std::current_exception(), "MainThreadDispatcher");
    }
}

}  // namespace Quillfern::Core
