#pragma once
// The root's per-frame steps (network transfers, the audio system), run from
// the root's object with the frame's real time. Each step reaches its owner
// through a weak handle and does nothing once the owner is gone. A step may
// say when it next has work (`due`: real seconds from the last frame, 0 for
// the next frame, infinity for none): a frame loop resting on a still screen
// wakes for the earliest (engine/core/deadlines.h).

#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/deadlines.h"

namespace Harrowdeck::App {

class RootTicker final : public Engine::Behaviour {
public:
    using Step = std::function<void(float realSeconds)>;
    using Due = std::function<float()>;

    void Add(Step step, Due due = {}) { _steps.push_back({std::move(step), std::move(due)}); }
    // A step of `owner` (`step(owner, realSeconds)`, `due(owner)`), which does nothing and is
    // never due once the owner is gone.
    template <typename T, typename StepOf, typename DueOf>
    void AddOwned(const std::shared_ptr<T>& owner, StepOf step, DueOf due) {
        const std::weak_ptr<T> weak = owner;
        Add(
            [weak, step](float realSeconds) {
                if (auto live = weak.lock()) step(*live, realSeconds);
            },
            [weak, due] {
                auto live = weak.lock();
                return live ? static_cast<float>(due(*live)) : std::numeric_limits<float>::infinity();
            });
    }
    // The earliest due time of the steps, in real seconds from the last frame (infinity: none).
    [[nodiscard]] float TimeUntilDue() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Entry {
        Step step;
        Due due;
    };
    std::vector<Entry> _steps;
    Engine::Deadlines::Token _deadlines = 0;
};

}  // namespace Harrowdeck::App
