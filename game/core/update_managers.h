#pragma once
// Tick distribution for the game's own clocked logic: UpdateService ticks
// its clients every frame with the frame's scaled delta time;
// SecondsUpdateManagerDecorator passes ticks on only once at least a second
// has gathered (one tick carrying the whole gathered time);
// CustomUpdateManager hands each tick and each pause change to its clients.
// Pause is a flag, not a count: the last SetPauseState decides. Main thread.
//
// A frame loop resting on a still screen runs no frames: UpdateService tells
// it when its clients next tick with an effect (the game clock's next
// second), as a deadline of its world (engine/core/deadlines.h).

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/deadlines.h"

namespace Harrowdeck::Utils {

class ITickable {
public:
    static constexpr float NothingDue = std::numeric_limits<float>::infinity();

    virtual ~ITickable() = default;
    virtual void Tick(float deltaTime) = 0;
    // The tick time from now after which a tick next does something that
    // cannot wait for whatever frame comes (0: the next frame); NothingDue
    // when ticks only gather time until then.
    [[nodiscard]] virtual float TimeUntilDue() const { return NothingDue; }
};

class IPauseble {
public:
    virtual ~IPauseble() = default;
    virtual void SetPauseState(bool state) = 0;
};

class ITickableClient : public ITickable, public IPauseble {};

class IUpdateManager : public ITickableClient {
public:
    virtual void AddClient(ITickableClient* client) = 0;
    virtual void RemoveClient(ITickableClient* client) = 0;
};

class CustomUpdateManager final : public IUpdateManager {
public:
    // Appends unless present; a null client is ignored.
    void AddClient(ITickableClient* client) override;
    void RemoveClient(ITickableClient* client) override;
    // Every client in order, unless paused.
    void Tick(float deltaTime) override;
    // Stores the state and tells every client, also when it did not change.
    void SetPauseState(bool state) override;
    [[nodiscard]] const std::vector<ITickableClient*>& Clients() const { return _clients; }
    [[nodiscard]] bool IsPaused() const { return _isPaused; }

private:
    std::vector<ITickableClient*> _clients;
    bool _isPaused = false;
};

class SecondsUpdateManagerDecorator final : public IUpdateManager {
public:
    explicit SecondsUpdateManagerDecorator(IUpdateManager& inner) : _innerUpdateManager(inner) {}
    void AddClient(ITickableClient* client) override { _innerUpdateManager.AddClient(client); }
    void RemoveClient(ITickableClient* client) override { _innerUpdateManager.RemoveClient(client); }
    // Paused: the frame's time is dropped. Else gathers it and, from one
    // second on, ticks the inner manager with all of it.
    void Tick(float deltaTime) override;
    void SetPauseState(bool state) override;
    // The rest of the second being gathered; nothing while paused.
    [[nodiscard]] float TimeUntilDue() const override;

private:
    IUpdateManager& _innerUpdateManager;
    float _deltaTime = 0.0f;
    bool _isPaused = false;
};

// The per-frame driver: ticks its clients (in order, those present when the
// frame's step starts) with the frame's scaled delta time.
class UpdateService final : public Engine::Behaviour {
public:
    // Appends unless present; there is no removal.
    void AddTickableClient(ITickable* tickableClient);
    // One frame's step (the engine calls it from Update).
    void Step(float deltaTime);
    // The earliest TimeUntilDue of the clients.
    [[nodiscard]] float TimeUntilDue() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<ITickable*> _clients;
    // The world's deadline source while enabled (0: none).
    Engine::Deadlines::Token _deadlines = 0;
};

}  // namespace Harrowdeck::Utils
