#pragma once
// World: the running engine — scene objects, scenes, the frame loop and its
// clocks. One World exists at a time (World::Current()); the static facades
// Time, Application and SceneManager and GameObject::Create work on it.
//
// A frame (RunFrame) runs these phases in order:
//   1. a scene load asked since the last frame;
//   2. input callbacks (OnInput);
//   3. Start of behaviours that became enabled since the last frame;
//   4. Update of every started, enabled behaviour on an active object;
//   5. routine steps that are due (next frame, seconds, conditions);
//   6. LateUpdate;
//   7. render callbacks (OnRender);
//   8. end-of-frame routine steps;
//   9. destruction of what Destroy queued during the frame.
// Behaviours are called in the order they were added. Main thread only.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/clock.h"
#include "engine/core/internal/routine_scheduler.h"
#include "engine/core/scene.h"

namespace Engine {

class Behaviour;
class Component;
class GameObject;
class Object;

enum class FramePhase { Idle, SceneLoad, Input, Start, Update, Routines, LateUpdate, Render, EndOfFrame, Destroy };

class World {
public:
    // Makes the current world. `clock` defaults to a SteadyClock. Throws
    // std::logic_error when another World exists.
    explicit World(std::shared_ptr<IClock> clock = nullptr);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Destroys every object at once (OnDisable, OnDestroy) and every routine.
    ~World();

    // The current world, or null.
    [[nodiscard]] static World* Current();
    // The current world; throws std::logic_error when there is none.
    [[nodiscard]] static World& Require();

    // Runs one frame; the unscaled delta is the clock's time since the
    // previous frame (since construction for the first).
    void RunFrame();
    [[nodiscard]] FramePhase Phase() const { return _phase; }
    [[nodiscard]] bool InFrame() const { return _phase != FramePhase::Idle; }
    [[nodiscard]] IClock& Clock() { return *_clock; }

    // Frame-phase callbacks for the input and render backends.
    CallbackList<> OnInput;
    CallbackList<> OnRender;

    // ---- time (read through Engine::Time) ----
    [[nodiscard]] std::int32_t FrameCount() const { return static_cast<std::int32_t>(_frameCount); }
    [[nodiscard]] std::int64_t UnscaledTimeUs() const { return _unscaledTimeUs; }
    [[nodiscard]] std::int64_t UnscaledDeltaUs() const { return _unscaledDeltaUs; }
    [[nodiscard]] std::int64_t ScaledTimeUs() const { return _scaledTimeUs; }
    [[nodiscard]] std::int64_t ScaledDeltaUs() const { return _scaledDeltaUs; }
    [[nodiscard]] std::int64_t SceneLoadScaledTimeUs() const { return _sceneLoadScaledUs; }
    [[nodiscard]] std::int64_t RealtimeSinceStartupUs() const { return _clock->NowUs() - _startUs; }
    [[nodiscard]] float TimeScale() const { return _timeScale; }
    // Applies from the next frame's delta. Throws std::invalid_argument for a
    // negative or non-finite scale.
    void SetTimeScale(float scale);
    // The longest gap between two frames that the scaled clock counts (0, the
    // default: any gap). A longer one (a frame that loaded a scene, a process
    // that was stopped, a wait that overslept) moves the scaled clock, and so
    // every game clock and timer on it, by this much only; the unscaled clock
    // and RealtimeSinceStartup keep the real time.
    void SetMaximumDeltaUs(std::int64_t us) { _maximumDeltaUs = std::max<std::int64_t>(0, us); }
    [[nodiscard]] std::int64_t MaximumDeltaUs() const { return _maximumDeltaUs; }
    // The next frame counts a gap up to `us` in full, above the maximum: a
    // wait that the frame loop planned (a rest until a clock's next second).
    void AllowNextDeltaUs(std::int64_t us) { _allowedNextDeltaUs = us; }

    // ---- application state (read through Engine::Application) ----
    [[nodiscard]] int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }
    [[nodiscard]] bool IsPlaying() const { return !_quitDelivered; }
    // Deliver the application notifications to every awake behaviour on an
    // active object, in the order behaviours were added.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool paused);
    // OnApplicationQuit to every behaviour, then the Quitting callbacks; runs
    // once, later calls do nothing.
    void NotifyQuit();
    CallbackList<> Quitting;

    // ---- scenes (read through Engine::SceneManager) ----
    // Registers the builder that creates the objects of scene `name`; the
    // build index is the registration order. Throws std::invalid_argument
    // for an empty or already registered name.
    void RegisterScene(const std::string& name, std::function<void()> build);
    // Asks for scene `name` in single mode: at the start of the next frame the
    // objects of the loaded scenes (except those kept across loads) are
    // destroyed, the builder runs, and SceneLoaded is raised. Throws
    // std::invalid_argument for an unregistered name.
    void LoadScene(const std::string& name);
    [[nodiscard]] Scene ActiveScene() const { return _activeScene; }
    [[nodiscard]] bool IsSceneLoaded(std::string_view name) const;
    [[nodiscard]] int BuildIndexOf(std::string_view name) const;
    CallbackList<Scene> SceneLoaded;

    // ---- objects ----
    // The root objects of the loaded scenes and the kept-across-loads scene,
    // in creation order.
    [[nodiscard]] std::vector<std::shared_ptr<GameObject>> RootObjects() const;
    // Queues destruction of an object (with its children) or a component at
    // the end of the current frame (the next frame when called between
    // frames). The transform cannot be destroyed on its own.
    void Destroy(Object& target);
    // Destroys at once. Prefer Destroy inside frame callbacks.
    void DestroyImmediate(Object& target);
    // Moves a root object (or the root of the given object) to the scene kept
    // across loads.
    void DontDestroyOnLoad(GameObject& object);

    // ---- errors ----
    using ErrorHandler = std::function<void(std::exception_ptr, std::string_view where)>;
    // Receives exceptions thrown by callbacks and routine steps during frames.
    // The default writes them to stderr.
    void SetErrorHandler(ErrorHandler handler) { _errorHandler = std::move(handler); }
    void ReportError(std::exception_ptr error, std::string_view where) const;

    // ---- internals used by GameObject, Behaviour and routines ----
    void AddRoot(const std::shared_ptr<GameObject>& object);
    void RemoveRoot(const GameObject& object);
    // Drops the roots destroyed since the last call.
    void CompactRoots();
    void RegisterBehaviour(const std::shared_ptr<Behaviour>& behaviour);
    void QueueStart(Behaviour& behaviour);
    Internal::RoutineScheduler& Routines() { return _routines; }
    // Slot `slot` of the lists worked out from the tree (ActiveObjectsOfType):
    // every slot is emptied when the tree's shape changed since the last call.
    std::shared_ptr<const void>& KeptList(std::size_t slot);
    // Calls fn on behaviour, reporting a thrown exception.
    template <typename F>
    void Invoke(Behaviour& behaviour, F&& fn, std::string_view where);

private:
    void RaiseReporting(const CallbackList<>& callbacks, std::string_view where);
    template <typename F>
    void ForEachAwakeOnActiveObject(F&& call, std::string_view where);
    void LoadPendingScene();
    void RunStarts();
    void RunUpdates(bool late);
    void FlushDestroyQueue();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);

    std::shared_ptr<IClock> _clock;
    std::int64_t _startUs = 0;
    std::int64_t _lastFrameUs = 0;
    std::uint32_t _frameCount = 0;
    std::int64_t _unscaledTimeUs = 0;
    std::int64_t _unscaledDeltaUs = 0;
    std::int64_t _scaledTimeUs = 0;
    std::int64_t _scaledDeltaUs = 0;
    std::int64_t _sceneLoadScaledUs = 0;
    std::int64_t _maximumDeltaUs = 0;
    std::int64_t _allowedNextDeltaUs = 0;
    float _timeScale = 1.0f;
    FramePhase _phase = FramePhase::Idle;

    int _targetFrameRate = -1;
    bool _quitRequested = false;
    bool _quitDelivered = false;

    struct SceneEntry {
        std::string name;
        std::function<void()> build;
    };
    std::vector<SceneEntry> _sceneEntries;
    Scene _activeScene;
    int _lastSceneHandle = 0;
    std::string _pendingScene;
    bool _hasPendingScene = false;

    // Root objects in creation order; may hold destroyed roots until the
    // end of the destruction batch (CompactRoots).
    std::vector<std::shared_ptr<GameObject>> _roots;
    bool _destroyedRoots = false;
    std::vector<std::shared_ptr<Behaviour>> _behaviours;
    std::vector<std::weak_ptr<Behaviour>> _pendingStarts;
    std::vector<std::weak_ptr<Object>> _destroyQueue;
    Internal::RoutineScheduler _routines{*this};
    ErrorHandler _errorHandler;
    bool _tearingDown = false;
    std::vector<std::shared_ptr<const void>> _keptLists;
    std::uint64_t _keptRevision = 0;
};

template <typename F>
void World::Invoke(Behaviour& /*behaviour*/, F&& fn, std::string_view where) {
    try {
        fn();
    } catch (...) {
        ReportError(std::current_exception(), where);
    }
}

}  // namespace Engine
