/*
 * Plays one clip at a time on the component's game object. Play selects a clip and shows its first
 * frame, then each Update advances the time and passes the sampled track values to their setters.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace Engine::Anim {

float AnimationClip::Length() const {
    float length = 0;
    for (const auto& t : tracks) length = std::max(length, t.curve.Duration());
    return length;
}

void AnimationClip::SampleAt(GameObject& target, float time) const {
    for (const auto& t : tracks) {
        if (t.apply) t.apply(target, t.curve.Evaluate(time));
    }
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip || clip->name.empty()) throw std::invalid_argument("an animation clip needs a name");
    // Replacing a clip that is playing does not interrupt it, because _current still shares
    // ownership of the old one.
    std::erase_if(_clips, [&](const auto& c) { return c->name == clip->name; });
    _clips.push_back(std::move(clip));
}

bool Animation::Play(const std::string& name) {
    for (const auto& c : _clips) {
        if (c->name == name) {
            _current = c;
            _time = 0;
            _current->SampleAt(GetGameObject(), 0);
            return true;
        }
    }
    return false;
}

void Animation::Stop() {
    _current = nullptr;
}

bool Animation::IsPlaying(const std::string& name) const {
    return _current && _current->name == name;
}

void Animation::Update() {
    if (!_current) return;
    _time += Engine::Time::DeltaTime();
    const float length = _current->Length();
    float at = _time;
    if (_current->loop && length > 0) {
        // Wraps the time into the clip: 5 seconds into a 2-second loop samples at 1.
        at = std::fmod(_time, length);
    } else if (_time >= length) {
        at = length;
    }
    // A setter may call Stop or Play, so a local pointer keeps this clip alive while it is
    // sampled.
    auto clip = _current;
    clip->SampleAt(GetGameObject(), at);
    // Runs after sampling, so the last frame is shown. The tests are made afresh because a setter
    // may have started another clip, or restarted this one and reset _time to 0.
    if (!clip->loop && _time >= length && _current == clip) _current = nullptr;
}

}  // namespace Engine::Anim
