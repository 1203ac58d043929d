/*
 * Runs the engine's single world: it advances the clocks, takes each frame through fixed phases,
 * loads scenes and ends the life of objects and components. Starting and destroying are split in
 * two: QueueStart and Destroy only mark and enqueue, and RunStarts and FlushDestroyQueue later
 * empty the queues in their own phases, checking again what may have changed meanwhile. The
 * structure revision ties the caches together: code that alters the tree notes a change, and the
 * kept update places and kept lists are dropped once their revision no longer matches. Exceptions
 * from behaviour callbacks end in ReportError, so one failing callback does not stop the rest of
 * the frame.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/behaviour.h"
#include "engine/core/component_cast.h"
#include "engine/core/deadlines.h"
#include "engine/core/game_object.h"
#include "engine/core/game_object_children.h"
#include "engine/core/structure_revision.h"

namespace Engine {
namespace {
// Set by the constructor and cleared as the destructor's last step, so OnDisable and OnDestroy
// callbacks run during teardown can still reach the world through Require.
World* g_current = nullptr;

// The places in World::_behaviours of the behaviours that may update, for one shape of the tree.
struct Updating {
    // World and revision together are the key of this cache. Null matches no world, so the first
    // RunUpdates fills the list.
    const World* world = nullptr;
    std::uint64_t revision = 0;
    // Indices in ascending order, which keeps calls in the order behaviours were added. They mean
    // nothing once the revision has moved on.
    std::vector<std::uint32_t> places;
};
Updating g_updating;

// Every object of the tree under `root`, parents before children. It reads the child
// lists as they are (`childrenOf`), skipping destroyed children not yet dropped:
// settling the lists first would make destroying many children one by one quadratic.
template <typename ChildrenOf>
void CollectTree(GameObject& root, std::vector<GameObject*>& out, const ChildrenOf& childrenOf) {
    // Pushing the parent first lets DestroyObjectNow walk the result backwards and meet children
    // before their parents.
    out.push_back(&root);
    for (const auto& child : childrenOf(root)) {
        // Children that are only waiting for destruction are still collected; the recursion goes
        // as deep as the tree.
        if (!child->IsDestroyed()) CollectTree(*child, out, childrenOf);
    }
}
}  // namespace

World::World(std::shared_ptr<IClock> clock) : _clock(clock ? std::move(clock) : std::make_shared<SteadyClock>()) {
    // Throwing here leaves the running world current, because the destructor does not run for an
    // object whose constructor threw.
    if (g_current) throw std::logic_error("another engine World exists");
    g_current = this;
    _startUs = _clock->NowUs();
    _lastFrameUs = _startUs;
    // Handles count up from 1, as the counter starts at 0 and is incremented first. The index -1
    // is also BuildIndexOf's answer for an unregistered name.
    _activeScene = Scene{++_lastSceneHandle, "", -1};
    Internal::NoteStructureChanged();
}

World::~World() {
    _tearingDown = true;
    _keptLists.clear();
    _routines.StopEverything();
    // Looks at the back afresh on each pass instead of iterating, because callbacks may add or
    // destroy roots. DestroyObjectNow pops a root that is still last; one that is no longer last
    // stays marked and is popped by a later pass.
    while (!_roots.empty()) {
        auto root = _roots.back();
        if (root->IsDestroyed()) {
            _roots.pop_back();
            continue;
        }
        DestroyObjectNow(*root);
    }
    // Catches routines that callbacks started during the teardown above.
    _routines.StopEverything();
    _behaviours.clear();
    Internal::ForgetNotedChildren();
    Deadlines::Forget(*this);
    Internal::NoteStructureChanged();
    g_current = nullptr;
}

World* World::Current() {
    return g_current;
}

World& World::Require() {
    if (!g_current) throw std::logic_error("no engine World is running");
    return *g_current;
}

void World::SetTimeScale(float scale) {
    // A NaN or infinite scale would reach llround in RunFrame, which has no meaningful result for
    // it, and a negative one would run scaled time backwards. Zero is allowed and freezes the
    // scaled clock while the unscaled one goes on.
    if (!std::isfinite(scale) || scale < 0) throw std::invalid_argument("time scale must be finite and >= 0");
    _timeScale = scale;
}

void World::RunFrame() {
    // A nested frame would overwrite the phase and walk the start and destroy queues while the
    // outer frame is using them.
    if (InFrame()) throw std::logic_error("RunFrame called inside a frame");
    const std::int64_t now = _clock->NowUs();
    // A clock reading earlier than the previous frame's counts as no time passed.
    _unscaledDeltaUs = std::max<std::int64_t>(0, now - _lastFrameUs);
    _lastFrameUs = now;
    _unscaledTimeUs = now - _startUs;
    std::int64_t countedUs = _unscaledDeltaUs;
    // With a maximum of 100000 a gap of 250000 counts as 100000; if 1000000 was allowed for this
    // frame, the limit rises to that and all 250000 count. A maximum of 0 skips the cap.
    if (_maximumDeltaUs > 0) countedUs = std::min(countedUs, std::max(_maximumDeltaUs, _allowedNextDeltaUs));
    // The allowance covers one frame, whether or not it was needed.
    _allowedNextDeltaUs = 0;
    // Rounded to whole microseconds, halves away from zero: 16667 at scale 0.5 gives 8333.5,
    // stored as 8334.
    _scaledDeltaUs = std::llround(static_cast<double>(countedUs) * _timeScale);
    _scaledTimeUs += _scaledDeltaUs;
    ++_frameCount;  // wraps like the int32 it is read as

    _phase = FramePhase::SceneLoad;
    LoadPendingScene();
    _phase = FramePhase::Input;
    RaiseReporting(OnInput, "input");
    _phase = FramePhase::Start;
    RunStarts();
    _phase = FramePhase::Update;
    RunUpdates(false);
    _phase = FramePhase::Routines;
    _routines.RunRoutinePhase();
    _phase = FramePhase::LateUpdate;
    RunUpdates(true);
    _phase = FramePhase::Render;
    RaiseReporting(OnRender, "render");
    _phase = FramePhase::EndOfFrame;
    _routines.RunEndOfFramePhase();
    _phase = FramePhase::Destroy;
    FlushDestroyQueue();
    _phase = FramePhase::Idle;
}

void World::RunStarts() {
    // Behaviours made inside a Start also start in this frame.
    for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
        auto behaviour = _pendingStarts[i].lock();
        if (!behaviour) continue;
        // Cleared before the checks, so a behaviour skipped here because it is disabled can be
        // queued again by a later QueueStart.
        behaviour->_startQueued = false;
        if (behaviour->_started || !behaviour->_enableDelivered || behaviour->_destroyPending ||
            behaviour->IsDestroyed())
            continue;
        GameObject* object = behaviour->GameObjectOrNull();
        if (!object || object->IsDestroyPending()) continue;
        // Set before the call, so a Start that throws is not repeated and QueueStart ignores the
        // behaviour from here on.
        behaviour->_started = true;
        Invoke(
            *behaviour, [&] { behaviour->Start(); }, "Start");
    }
    // Cleared only after the walk, which goes by index because a Start may append to this vector
    // and move its storage.
    _pendingStarts.clear();
}

void World::RunUpdates(bool late) {
    // Fixed before the first call: behaviours added during this pass lie beyond it and are not
    // visited until a later pass.
    const std::size_t count = _behaviours.size();
    // `placed`: i is a kept place and nothing changed the tree's shape since the places were
    // taken, so its object and the object's parents are known not to be going.
    auto update = [&](std::size_t i, bool placed) {
        // Held by the list until the end of the frame's destruction, whatever the call does.
        Behaviour* behaviour = _behaviours[i].get();
        if (!behaviour->_started || !behaviour->_enableDelivered || behaviour->_destroyPending ||
            behaviour->IsDestroyed())
            return;
        GameObject* object = behaviour->GameObjectOrNull();
        if (!object || (!placed && object->IsDestroyPending())) return;
        if (late) {
            Invoke(
                *behaviour, [&] { behaviour->LateUpdate(); }, "LateUpdate");
        } else {
            Invoke(
                *behaviour, [&] { behaviour->Update(); }, "Update");
        }
    };
    // Most behaviours of a big app sit disabled or on inactive objects. Which ones may update
    // changes only with the tree's shape (enabling, activating, adding and destroying all count),
    // so their places are kept for it and only they are visited; once a call changes the shape,
    // the rest of the list is read in full as it stands.
    if (g_updating.world != this || g_updating.revision != StructureRevision()) {
        g_updating.world = this;
        g_updating.revision = StructureRevision();
        g_updating.places.clear();
        for (std::size_t i = 0; i < count; ++i) {
            const Behaviour& b = *_behaviours[i];
            const GameObject* object = b.GameObjectOrNull();
            // _started is left out of this filter on purpose: RunStarts sets it without noting a
            // change of structure, so a list filtered on it could miss a behaviour started since.
            // The lambda above tests it at each call instead.
            if (b._enableDelivered && !b._destroyPending && !b.IsDestroyed() && object && !object->IsDestroyPending())
                g_updating.places.push_back(static_cast<std::uint32_t>(i));
        }
    }
    const std::uint64_t revision = g_updating.revision;
    for (std::size_t k = 0; k < g_updating.places.size(); ++k) {
        const std::size_t i = g_updating.places[k];
        // The places ascend, so once one is out of range the remaining ones are too.
        if (i >= count || i >= _behaviours.size()) return;
        update(i, true);
        if (StructureRevision() != revision) {
            // With places 2, 5 and 9 and a count of 12, a change made by the call at 5 leads to 6
            // through 11 being checked one by one. Nothing is called twice, and the pending state
            // of each object is tested again because the kept places no longer vouch for it. The
            // next RunUpdates sees the new revision and rebuilds the list.
            for (std::size_t j = i + 1; j < count && j < _behaviours.size(); ++j) update(j, false);
            return;
        }
    }
}

void World::ReportError(std::exception_ptr error, std::string_view where) const {
    // A handler that is set replaces the stderr output entirely.
    if (_errorHandler) {
        _errorHandler(error, where);
        return;
    }
    try {
        // Rethrowing is how the type behind an exception_ptr is recovered, so that the message can
        // be read.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "engine: exception in %.*s: %s\n", static_cast<int>(where.size()), where.data(), e.what());
    } catch (...) {
        std::fprintf(stderr, "engine: unknown exception in %.*s\n", static_cast<int>(where.size()), where.data());
    }
}

// ---- application ----

void World::RaiseReporting(const CallbackList<>& callbacks, std::string_view where) {
    try {
        callbacks.Raise();
    } catch (...) {
        ReportError(std::current_exception(), where);
    }
}

template <typename F>
void World::ForEachAwakeOnActiveObject(F&& call, std::string_view where) {
    // A copy of the owning pointers, since a callback may add behaviours and so move the original
    // storage. It also keeps each one alive for the walk; those destroyed on the way are skipped
    // by the check below. Unlike Update, this asks neither for a delivered enable nor for a
    // finished Start.
    const auto snapshot = _behaviours;
    for (const auto& b : snapshot) {
        GameObject* object = b->GameObjectOrNull();
        if (!b->_awake || b->IsDestroyed() || !object || !object->ActiveInHierarchy()) continue;
        Invoke(
            *b, [&] { call(*b); }, where);
    }
}

void World::NotifyFocus(bool hasFocus) {
    ForEachAwakeOnActiveObject([hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); }, "OnApplicationFocus");
}

void World::NotifyPause(bool paused) {
    ForEachAwakeOnActiveObject([paused](Behaviour& b) { b.OnApplicationPause(paused); }, "OnApplicationPause");
}

void World::NotifyQuit() {
    if (_quitDelivered) return;
    // Set before anything is called, so a NotifyQuit from inside a callback returns at once, and
    // IsPlaying is already false for the callbacks.
    _quitDelivered = true;
    _quitRequested = true;
    ForEachAwakeOnActiveObject([](Behaviour& b) { b.OnApplicationQuit(); }, "OnApplicationQuit");
    RaiseReporting(Quitting, "Quitting");
}

// ---- scenes ----

void World::RegisterScene(const std::string& name, std::function<void()> build) {
    if (name.empty()) throw std::invalid_argument("a scene needs a name");
    if (BuildIndexOf(name) >= 0) throw std::invalid_argument("scene already registered: " + name);
    _sceneEntries.push_back({name, std::move(build)});
}

int World::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < _sceneEntries.size(); ++i) {
        if (_sceneEntries[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void World::LoadScene(const std::string& name) {
    if (BuildIndexOf(name) < 0) throw std::invalid_argument("scene is not registered: " + name);
    // A second request before the next frame replaces the first. The name is checked above, while
    // the caller can still get the exception, which lets LoadPendingScene use the index without
    // testing it.
    _pendingScene = name;
    _hasPendingScene = true;
}

bool World::IsSceneLoaded(std::string_view name) const {
    return !name.empty() && _activeScene.name == name;
}

void World::LoadPendingScene() {
    if (!_hasPendingScene) return;
    // Cleared before the builder and SceneLoaded run, so a LoadScene made from either is kept for
    // the next frame.
    _hasPendingScene = false;
    const std::string name = std::move(_pendingScene);
    // Copied because DestroyObjectNow may pop from _roots and callbacks may append to it.
    const auto snapshot = _roots;
    for (const auto& root : snapshot) {
        if (root->_sceneHandle != DontDestroyOnLoadSceneHandle) DestroyObjectNow(*root);
    }
    CompactRoots();
    const int index = BuildIndexOf(name);
    // Replaced before the builder runs, so code in the builder already sees the new scene as
    // active.
    _activeScene = Scene{++_lastSceneHandle, name, index};
    _sceneLoadScaledUs = _scaledTimeUs;
    try {
        if (_sceneEntries[static_cast<std::size_t>(index)].build)
            _sceneEntries[static_cast<std::size_t>(index)].build();
    } catch (...) {
        // After a failed builder the objects it had made stay, and SceneLoaded is still raised.
        ReportError(std::current_exception(), "scene build: " + name);
    }
    try {
        SceneLoaded.Raise(_activeScene);
    } catch (...) {
        ReportError(std::current_exception(), "SceneLoaded");
    }
}

// ---- objects ----

void World::AddRoot(const std::shared_ptr<GameObject>& object) {
    _roots.push_back(object);
    Internal::NoteStructureChanged();
}

void World::RemoveRoot(const GameObject& object) {
    std::erase_if(_roots, [&object](const auto& r) { return r.get() == &object; });
    Internal::NoteStructureChanged();
}

void World::CompactRoots() {
    // The flag spares a pass over the roots at the end of each frame in which none was left behind
    // destroyed.
    if (!_destroyedRoots) return;
    _destroyedRoots = false;
    std::erase_if(_roots, [](const auto& r) { return r->IsDestroyed(); });
}

std::vector<std::shared_ptr<GameObject>> World::RootObjects() const {
    std::vector<std::shared_ptr<GameObject>> roots;
    roots.reserve(_roots.size());
    for (const auto& r : _roots) {
        if (!r->IsDestroyed()) roots.push_back(r);
    }
    return roots;
}

std::shared_ptr<const void>& World::KeptList(std::size_t slot) {
    if (_keptRevision != StructureRevision()) {
        _keptLists.clear();
        _keptRevision = StructureRevision();
    }
    // Growing may move the slots, so a reference returned earlier must not be used after another
    // call.
    if (slot >= _keptLists.size()) _keptLists.resize(slot + 1);
    return _keptLists[slot];
}

void World::RegisterBehaviour(const std::shared_ptr<Behaviour>& behaviour) {
    _behaviours.push_back(behaviour);
}

void World::QueueStart(Behaviour& behaviour) {
    if (behaviour._started || behaviour._startQueued) return;
    behaviour._startQueued = true;
    // Held weakly: waiting for Start does not keep a behaviour alive, and RunStarts skips entries
    // that have expired.
    _pendingStarts.push_back(std::static_pointer_cast<Behaviour>(behaviour.shared_from_this()));
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.GetTransform().Root().GetGameObject();
    // Marking the root is enough, because LoadPendingScene tests roots only and destroys or keeps
    // whole trees.
    root._sceneHandle = DontDestroyOnLoadSceneHandle;
    Internal::NoteStructureChanged();
}

void World::Destroy(Object& target) {
    if (target.IsDestroyed()) return;
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        if (object->_destroyPending) return;
        // Only the top object is marked; its descendants are reached through the tree.
        object->_destroyPending = true;
        Internal::NoteStructureChanged();
        std::vector<GameObject*> tree;
        CollectTree(*object, tree, [](GameObject& o) -> const Internal::ChildList& { return o._children; });
        // Routines already running on the tree stop now, although OnDisable and OnDestroy wait for
        // the queue to be flushed.
        for (GameObject* o : tree) {
            for (const auto& c : o->_components) {
                if (auto* b = ComponentCast<Behaviour>(c.get())) _routines.StopAll(*b);
            }
        }
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        // Refused before anything is marked or queued, so the object stays as it was.
        if (ComponentCast<Transform>(component)) {
            throw std::logic_error("a Transform cannot be destroyed on its own; destroy its object");
        }
        if (component->_destroyPending) return;
        component->_destroyPending = true;
        Internal::NoteStructureChanged();
        if (auto* b = ComponentCast<Behaviour>(component)) _routines.StopAll(*b);
    } else {
        return;
    }
    // A weak reference, as DestroyImmediate or the destruction of a parent may get to the target
    // before the flush does.
    _destroyQueue.push_back(target.weak_from_this());
}

void World::DestroyImmediate(Object& target) {
    if (target.IsDestroyed()) return;
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        DestroyObjectNow(*object);
        // DestroyObjectNow only flags a root that is not the last in the list, so it is dropped
        // here.
        CompactRoots();
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        if (ComponentCast<Transform>(component)) {
            throw std::logic_error("a Transform cannot be destroyed on its own; destroy its object");
        }
        DestroyComponentNow(*component);
    }
}

void World::FlushDestroyQueue() {
    while (!_destroyQueue.empty()) {
        // Taken out of the member first, because callbacks may call Destroy and append to the
        // queue. The outer loop repeats until no new entries appear, so those targets go in this
        // same phase.
        auto batch = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (const auto& weak : batch) {
            auto target = weak.lock();
            // When a child and its parent are both queued and the parent comes first, the child is
            // already destroyed by the time its entry is reached.
            if (!target || target->IsDestroyed()) continue;
            if (auto* object = dynamic_cast<GameObject*>(target.get())) {
                DestroyObjectNow(*object);
            } else if (auto* component = dynamic_cast<Component*>(target.get())) {
                DestroyComponentNow(*component);
            }
        }
    }
    // Destruction changes the tree's shape: with none since the last sweep, no behaviour went.
    static std::uint64_t swept = 0;
    // During a frame, entries leave _behaviours only in this sweep; that is what lets RunUpdates
    // keep raw pointers and indices across callbacks.
    if (swept != StructureRevision()) {
        // The behaviours after a destroyed one change places: that counts as a change too.
        if (std::erase_if(_behaviours, [](const auto& b) { return b->IsDestroyed(); }) > 0)
            Internal::NoteStructureChanged();
        // Read after the sweep's own change was noted, so that change alone does not cause another
        // sweep next frame.
        swept = StructureRevision();
    }
    CompactRoots();
    Internal::SettleChildren();
}

void World::DestroyObjectNow(GameObject& object) {
    if (object.IsDestroyed()) return;
    // Callbacks may drop the last other reference while this function still uses the object.
    auto keepAlive = std::static_pointer_cast<GameObject>(object.shared_from_this());
    object._destroyPending = true;
    Internal::NoteStructureChanged();
    _keptLists.clear();  // they would keep what goes here alive
    std::vector<GameObject*> tree;
    CollectTree(object, tree, [](GameObject& o) -> const Internal::ChildList& { return o._children; });
    std::vector<std::shared_ptr<Object>> keepTree;  // clearing child lists below must not free them yet
    for (GameObject* o : tree) keepTree.push_back(o->shared_from_this());
    // Children before parents, for both OnDisable and OnDestroy.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        // The component list is copied because a callback may add components or destroy one, which
        // erases it from the original.
        for (const auto& c : std::vector((*it)->_components)) {
            if (auto* b = ComponentCast<Behaviour>(c.get())) (*it)->DisableBehaviour(*b);
        }
    }
    // A separate pass, so the whole tree is disabled before the first OnDestroy. For a root with
    // one child the order is: child OnDisable, root OnDisable, child OnDestroy, root OnDestroy.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        for (const auto& c : std::vector((*it)->_components)) {
            auto* b = ComponentCast<Behaviour>(c.get());
            // An earlier callback may have destroyed this component at once, in which case its
            // OnDestroy has already been dealt with.
            if (!b || c->IsDestroyed()) continue;
            _routines.StopAll(*b);
            // A behaviour that never woke gets no OnDestroy.
            if (b->_awake)
                Invoke(
                    *b, [&] { b->OnDestroy(); }, "OnDestroy");
            _routines.StopAll(*b);  // routines started by OnDestroy die too
        }
    }
    if (GameObject* parent = object._parent) {
        // Dropped from the parent's list (with its destroyed siblings) before the list is next read.
        Internal::NoteDestroyedChildren(std::static_pointer_cast<GameObject>(parent->shared_from_this()),
                                        parent->_children);
    } else if (!_roots.empty() && _roots.back().get() == &object) {
        // The world's destructor works from the back of the list, so it normally takes this cheap
        // way out.
        _roots.pop_back();
    } else {
        // Left in the list (marked destroyed below) and dropped in one pass
        // at the end of the batch: removing each root at once would make
        // destroying N roots cost N^2.
        _destroyedRoots = true;
    }
    // Marked only after the callbacks, which could therefore still reach components, parents and
    // children. The back pointer is cleared because a component may be held elsewhere for longer
    // than its object lives.
    for (GameObject* o : tree) {
        o->_activeInHierarchy = false;
        o->MarkDestroyed();
        for (const auto& c : o->_components) {
            c->MarkDestroyed();
            c->_gameObject = nullptr;
        }
    }
    for (GameObject* o : tree) {
        o->_parent = nullptr;
        o->_children.clear();
    }
    // Once more: what the callbacks above worked out from the tree saw it half destroyed.
    Internal::NoteStructureChanged();
    // Callbacks may have filled slots again, and those lists could hold on to the destroyed
    // objects until the next KeptList call.
    _keptLists.clear();
}

void World::DestroyComponentNow(Component& component) {
    if (component.IsDestroyed()) return;
    auto keepAlive = component.shared_from_this();
    GameObject* object = component._gameObject;
    component._destroyPending = true;
    Internal::NoteStructureChanged();
    _keptLists.clear();
    if (auto* b = ComponentCast<Behaviour>(&component)) {
        if (object) object->DisableBehaviour(*b);
        _routines.StopAll(*b);
        if (b->_awake)
            Invoke(
                *b, [&] { b->OnDestroy(); }, "OnDestroy");
        _routines.StopAll(*b);
    }
    component.MarkDestroyed();
    if (object) {
        // Erased after OnDestroy, so the callback still finds the component on its object;
        // keepAlive holds it for the lines that follow.
        std::erase_if(object->_components, [&component](const auto& c) { return c.get() == &component; });
    }
    component._gameObject = nullptr;
    Internal::NoteStructureChanged();
    _keptLists.clear();
}

// ---- shorthands ----

void Destroy(Object& target) {
    // Throws std::logic_error when no world exists, as do the two shorthands below.
    World::Require().Destroy(target);
}
void DestroyImmediate(Object& target) {
    World::Require().DestroyImmediate(target);
}
void DontDestroyOnLoad(GameObject& object) {
    World::Require().DontDestroyOnLoad(object);
}

}  // namespace Engine
