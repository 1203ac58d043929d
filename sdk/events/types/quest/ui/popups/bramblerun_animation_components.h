#pragma once
// The quest's small view components that templates of the event screen, its
// runners, lurkers and chest wire to their animations and scene callbacks;
// the quest's code does not call them.
//
// - BramblerunAnimationRunner: plays clips of an Animation component by
//   name, by index into its names or clips, or a clip it adds when missing.
// - BramblerunAnimationSpriteSequence: shows its pictures one after another
//   at _frameRate (15 pictures at 30 per second: 0.5 s), running the
//   callbacks set up for a frame as that frame shows and _afterDone once
//   the last has had its time. A restart begins again from the first
//   picture; only the run that completes calls _afterDone.
// - BramblerunLayoutRectSetter: applies the size, position and scale of the
//   first variant with a key (an unknown key changes nothing).
// - BramblerunSceneEventsInvoker: runs a callback list by index or by key.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/vector.h"
#include "engine/ui/image.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Events::Bramblerun {

// A list of callbacks a template sets up, run in order.
struct BramblerunSceneCallbacks {
    std::vector<std::function<void()>> Calls;
    void Invoke() const;
};

class BramblerunAnimationRunner : public Engine::Behaviour {
public:
    Engine::Anim::Animation* _animation = nullptr;
    std::vector<std::string> _clipsNames;
    std::vector<std::shared_ptr<const Engine::Anim::AnimationClip>> _animationClips;
    // The clip Play starts (the player's default clip).
    std::string _defaultClip;

    void Play();
    void PlayByClipName(const std::string& name);
    void PlayByClipName(std::size_t index);
    void PlayByAnimationClipName(std::size_t index);
    void PlayAnimationClip(const std::shared_ptr<const Engine::Anim::AnimationClip>& clip);
};

struct BramblerunAnimationSpriteSequenceCallbackSetup {
    int OnFrame = 0;
    BramblerunSceneCallbacks Callback;
};

class BramblerunAnimationSpriteSequence : public Engine::Behaviour {
public:
    Engine::UI::Image* _targetImage = nullptr;
    float _frameRate = 30;
    std::vector<Engine::UI::SpritePtr> _spriteSequence;
    std::vector<BramblerunAnimationSpriteSequenceCallbackSetup> _callbacks;
    BramblerunSceneCallbacks _afterDone;

    BramblerunAnimationSpriteSequence() = default;
    BramblerunAnimationSpriteSequence(const BramblerunAnimationSpriteSequence& other);
    BramblerunAnimationSpriteSequence& operator=(const BramblerunAnimationSpriteSequence&) = delete;

    // False (and nothing runs) when two callback setups name the same frame.
    bool PlaySequence();
    [[nodiscard]] bool IsPlaying() const { return _sequence && _sequence->IsActive(); }

protected:
    void OnDestroy() override { Stop(); }

private:
    void Stop();
    std::optional<Engine::Anim::Sequence> _sequence;
};

struct BramblerunLayoutRectPair {
    std::string Key;
    bool SetSize = false;
    Engine::Vector2 SizeDelta;
    bool SetPosition = false;
    Engine::Vector2 AnchoredPosition;
    bool SetScale = false;
    Engine::Vector3 Scale{1, 1, 1};
};

class BramblerunLayoutRectSetter : public Engine::Behaviour {
public:
    Engine::UI::RectTransform* _rt = nullptr;
    std::vector<BramblerunLayoutRectPair> _variants;

    void SetVariant(const std::string& key);
};

struct BramblerunSceneEventPair {
    std::string Key;
    BramblerunSceneCallbacks Event;
};

class BramblerunSceneEventsInvoker : public Engine::Behaviour {
public:
    std::vector<BramblerunSceneCallbacks> _events;
    std::vector<BramblerunSceneEventPair> _keyedEvents;

    void InvokeEventByIndex(std::size_t index) const;
    void InvokeEventByKey(const std::string& key) const;
};

}  // namespace Quillfern::Events::Bramblerun
