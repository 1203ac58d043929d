#include "engine/anim/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/anim/tween_wake.h"
#include "engine/core/deadlines.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Engine::Anim {

namespace {

// When each manager next needs a frame, on its world's clock, as its last update left
// it (AtNextFrame after a tween was added or resumed since), and the time scale that
// deadline was worked out at.
constexpr std::int64_t AtNextFrame = std::numeric_limits<std::int64_t>::min();
struct Due {
    std::int64_t atUs = AtNextFrame;
    float timeScale = 1;
};
std::unordered_map<const TweenManager*, Due>& NextDeadlines() {
    static std::unordered_map<const TweenManager*, Due> deadlines;
    return deadlines;
}

// At the next frame while a tween plays past its delay, else when the first delay ends;
// paused tweens, and scaled ones while time stands still, wait for nothing.
std::int64_t NextDeadlineOf(const std::vector<std::shared_ptr<TweenCore>>& tweens, World& world) {
    std::int64_t earliest = Deadlines::None;
    const std::int64_t nextFrame = Deadlines::ClockUsAfterUnscaled(world, 0);
    for (const auto& t : tweens) {
        if (!t->IsPlaying() || t->InSequence()) continue;
        const bool scaled = t->updateTime == UpdateTime::Scaled;
        if (scaled && world.TimeScale() <= 0) continue;
        const double leftSeconds = static_cast<double>(t->delay) - static_cast<double>(t->Elapsed());
        const auto leftUs = leftSeconds > 0 ? static_cast<std::int64_t>(std::ceil(leftSeconds * 1e6)) : 0;
        earliest = std::min(earliest, scaled ? Deadlines::ClockUsAfterScaled(world, leftUs)
                                             : Deadlines::ClockUsAfterUnscaled(world, leftUs));
        if (earliest <= nextFrame) break;  // nothing comes sooner than the next frame
    }
    return earliest;
}

// The deadline source of the manager of a world's tween runner.
std::int64_t DeadlineOf(const TweenManager& manager, World& world) {
    const auto found = NextDeadlines().find(&manager);
    if (found == NextDeadlines().end()) return Deadlines::None;
    // A time scale changed since the update moves every scaled deadline (or starts tweens
    // that waited while time stood still): the next frame works them out again.
    const Due& due = found->second;
    if (due.atUs == AtNextFrame || due.timeScale != world.TimeScale()) return Deadlines::ClockUsAfterUnscaled(world, 0);
    return due.atUs;
}

}  // namespace

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    _tweens.push_back(std::move(tween));
    NextDeadlines()[this].atUs = AtNextFrame;
}

void WakeForResumedTween() {
    for (auto& entry : NextDeadlines()) entry.second.atUs = AtNextFrame;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto tween = _tweens[i];  // callbacks may add tweens and move the vector
        if (!tween->IsActive() || tween->InSequence()) continue;
        if (tween->LinkBroken() || (tween->targetAlive && !tween->targetAlive())) {
            tween->Kill(false);
            continue;
        }
        tween->Advance(tween->updateTime == UpdateTime::Scaled ? scaledDelta : unscaledDelta);
    }
    Compact();
    if (World* world = World::Current())
        NextDeadlines()[this] = Due{NextDeadlineOf(_tweens, *world), world->TimeScale()};
}

void TweenManager::Compact() {
    std::erase_if(_tweens, [](const auto& t) { return !t->IsActive() || t->InSequence(); });
}

template <typename Pred>
std::size_t TweenManager::KillWhere(Pred pred, Complete complete) {
    std::vector<std::shared_ptr<TweenCore>> hit;
    for (const auto& t : _tweens) {
        if (t->IsActive() && !t->InSequence() && pred(*t)) hit.push_back(t);
    }
    for (const auto& t : hit) t->Kill(complete == Complete::Yes);
    return hit.size();
}

std::size_t TweenManager::Kill(std::string_view id, Complete complete) {
    return KillWhere([id](const TweenCore& t) { return !t.id.empty() && t.id == id; }, complete);
}

std::size_t TweenManager::KillObject(std::int32_t instanceId, Complete complete) {
    if (instanceId == 0) return 0;
    return KillWhere(
        [instanceId](const TweenCore& t) { return t.targetObject == instanceId || t.idObject == instanceId; },
        complete);
}

std::size_t TweenManager::KillAll(Complete complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return t->IsActive() && !t->InSequence(); }));
}

namespace {

class TweenRunner final : public Behaviour {
public:
    TweenManager manager;
    ~TweenRunner() override { NextDeadlines().erase(&manager); }

protected:
    void Update() override { manager.Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }
    // While the runner updates, a resting frame loop wakes for its tweens.
    void OnEnable() override {
        World& world = World::Require();
        _deadlines = Deadlines::AddSource(world, [this, &world] { return DeadlineOf(manager, world); });
    }
    void OnDisable() override {
        if (World* world = World::Current()) Deadlines::RemoveSource(*world, _deadlines);
    }

private:
    Deadlines::Token _deadlines = 0;
};

}  // namespace

TweenManager& CurrentTweens() {
    static Handle<TweenRunner> runner;
    static World* runnerWorld = nullptr;
    World& world = World::Require();
    auto alive = runner.Get();
    if (!alive || runnerWorld != &world) {
        auto host = GameObject::Create("[Tweens]");
        DontDestroyOnLoad(*host);
        alive = host->AddComponent<TweenRunner>();
        runner = Handle<TweenRunner>(alive);
        runnerWorld = &world;
    }
    return alive->manager;
}

}  // namespace Engine::Anim
