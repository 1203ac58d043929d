#pragma once
// The game's clocked logic (the game timer, the game-duration counter) is
// ticked from one per-frame component instead of each object hooking the
// frame loop. `UpdateService` ticks its clients every frame; the
// `SecondsUpdateManagerDecorator` passes at most one tick per frame on, at
// least one second apart, carrying the real time that passed; the
// `CustomUpdateManager` hands each tick and pause change to its clients.
// Screens that cover the game pause the manager while they are shown.
// Main thread only.

#include <vector>

#include "engine/core/behaviour.h"

namespace Harrowdeck::Update {

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick(float deltaTime) = 0;
};

class IPauseble {
public:
    virtual ~IPauseble() = default;
    // True pauses.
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
    // Appends unless already present.
    void AddClient(ITickableClient* client) override;
    // No effect when absent.
    void RemoveClient(ITickableClient* client) override;
    // Ticks every client unless paused.
    void Tick(float deltaTime) override;
    // Tells every client.
    void SetPauseState(bool state) override;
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
    // Paused: this frame's time is dropped. Otherwise the time accumulates
    // and goes on whole once it reaches one second.
    void Tick(float deltaTime) override;
    void SetPauseState(bool state) override;
    [[nodiscard]] bool IsPaused() const { return _isPaused; }

private:
    IUpdateManager& _innerUpdateManager;
    float _deltaTime = 0;
    bool _isPaused = false;
};

// Ticks its clients with the frame's scaled delta time, in the order they
// were added (clients added during a step wait for the next frame).
class UpdateService : public Engine::Behaviour {
public:
    void AddTickableClient(ITickable* client);

protected:
    void Update() override;

private:
    std::vector<ITickable*> _clients;
};

}  // namespace Harrowdeck::Update
