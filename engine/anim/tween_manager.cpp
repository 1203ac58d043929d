#include "engine/anim/tween_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace Engine::Anim {

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween) _tweens.push_back(std::move(tween));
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

protected:
    void Update() override { manager.Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }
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
