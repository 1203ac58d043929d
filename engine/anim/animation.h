#pragma once
// Simple animation clips: named sets of key-framed curves, each driving one
// value of the animated object through a setter, played by an Animation
// component on scaled time. A clip plays once (holding its last frame) or
// loops.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/behaviour.h"

namespace Engine {
class GameObject;
}

namespace Engine::Anim {

struct AnimationClip {
    struct Track {
        AnimationCurve curve;
        std::function<void(GameObject&, float)> apply;
    };
    std::string name;
    bool loop = false;
    std::vector<Track> tracks;
    // The longest track.
    [[nodiscard]] float Length() const;
    // Applies every track at `time` to `target`.
    void SampleAt(GameObject& target, float time) const;
};

class Animation : public Behaviour {
public:
    // Throws std::invalid_argument for an empty name.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    // Starts clip `name` from its beginning (showing its first frame now);
    // false when there is no such clip.
    bool Play(const std::string& name);
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return _current != nullptr; }
    [[nodiscard]] bool IsPlaying(const std::string& name) const;
    [[nodiscard]] float Time() const { return _time; }

protected:
    void Update() override;

private:
    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    std::shared_ptr<const AnimationClip> _current;
    float _time = 0;
};

}  // namespace Engine::Anim
