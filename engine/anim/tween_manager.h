#pragma once
// TweenManager: the running tweens of one World, advanced once per frame in
// creation order. Tweens made during an update start moving on the next one.
// Before each step a tween whose linked object or setter target is gone is
// killed without completing (its OnKill still runs).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/tween_core.h"

namespace Engine::Anim {

enum class Complete { No, Yes };

class TweenManager {
public:
    void Add(std::shared_ptr<TweenCore> tween);
    // Advances every playing tween by the delta of its time kind.
    void Update(float scaledDelta, float unscaledDelta);

    // Kill (optionally completing first) every tween with this id; returns
    // how many were killed.
    std::size_t Kill(std::string_view id, Complete complete = Complete::No);
    // Every tween whose target or id is the object with this instance id.
    std::size_t KillObject(std::int32_t instanceId, Complete complete = Complete::No);
    std::size_t KillAll(Complete complete = Complete::No);
    // Active (not killed) tweens, nested ones not counted.
    [[nodiscard]] std::size_t ActiveCount() const;

private:
    template <typename Pred>
    std::size_t KillWhere(Pred pred, Complete complete);
    void Compact();
    std::vector<std::shared_ptr<TweenCore>> _tweens;
};

// The manager of the current World (made on first use, on a hidden object
// kept across scene loads). Throws std::logic_error without a World.
[[nodiscard]] TweenManager& CurrentTweens();

}  // namespace Engine::Anim
