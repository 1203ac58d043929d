/*
 * Gives scene templates small playback pieces: clip playing, a timed run of sprites, rect variants
 * and callback lists. A selector that misses, such as an index past the end or an unknown key,
 * does nothing and reports nothing. The sprite run is the stateful part: it builds a tween
 * sequence whose steps reach the component through a handle, and keeps that sequence so that a
 * restart or the component's destruction can kill it.
 */
#include "sdk/events/types/quest/ui/popups/bramblerun_animation_components.h"

#include <map>

#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::Events::Bramblerun {

void BramblerunSceneCallbacks::Invoke() const {
    // A copy: a call may change the list it came from.
    const auto calls = Calls;
    // Empty entries are skipped, since calling an empty std::function throws.
    for (const auto& call : calls)
        if (call) call();
}

// ---- animation runner -------------------------------------------------------------------------

void BramblerunAnimationRunner::Play() {
    if (_animation != nullptr && !_defaultClip.empty()) _animation->Play(_defaultClip);
}

void BramblerunAnimationRunner::PlayByClipName(const std::string& name) {
    if (_animation != nullptr) _animation->Play(name);
}

void BramblerunAnimationRunner::PlayByClipName(std::size_t index) {
    if (index < _clipsNames.size()) PlayByClipName(_clipsNames[index]);
}

void BramblerunAnimationRunner::PlayByAnimationClipName(std::size_t index) {
    if (index < _animationClips.size() && _animationClips[index] != nullptr)
        PlayByClipName(_animationClips[index]->name);
}

void BramblerunAnimationRunner::PlayAnimationClip(const std::shared_ptr<const Engine::Anim::AnimationClip>& clip) {
    if (_animation == nullptr || clip == nullptr || clip->name.empty()) return;
    // The clip is added only when playing by name fails, so repeated calls do not add it again. A
    // clip already held under the same name is played in place of the one passed.
    if (_animation->Play(clip->name)) return;
    _animation->AddClip(clip);
    _animation->Play(clip->name);
}

// ---- sprite sequence --------------------------------------------------------------------------

BramblerunAnimationSpriteSequence::BramblerunAnimationSpriteSequence(const BramblerunAnimationSpriteSequence& other)
    : Engine::Behaviour(other),
      _targetImage(other._targetImage),
      _frameRate(other._frameRate),
      _spriteSequence(other._spriteSequence),
      _callbacks(other._callbacks),
      _afterDone(other._afterDone) {}

void BramblerunAnimationSpriteSequence::Stop() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

// The old run is stopped before the setups are checked, so a false return also leaves nothing
// playing.
bool BramblerunAnimationSpriteSequence::PlaySequence() {
    Stop();
    std::map<int, const BramblerunSceneCallbacks*> byFrame;
    for (const auto& setup : _callbacks)
        if (!byFrame.emplace(setup.OnFrame, &setup.Callback).second) return false;
    // Seconds each picture stays: a rate of 30 gives about 0.033. A rate of zero or less gives no
    // pause at all.
    const float pause = _frameRate > 0 ? 1.0f / _frameRate : 0;
    auto sequence = Engine::Anim::Sequence::Create();
    Engine::Handle<BramblerunAnimationSpriteSequence> self(*this);
    for (std::size_t k = 0; k < _spriteSequence.size(); ++k) {
        sequence.AppendCallback([self, k] {
            auto owner = self.Get();
            if (owner && owner->_targetImage != nullptr) owner->_targetImage->SetSprite(owner->_spriteSequence[k]);
        });
        // A setup for a negative frame, or one past the last picture, matches no k and never runs.
        // Only the frame number is captured and the setups are searched again when it shows, so no
        // pointer into _callbacks outlives this call.
        if (const auto found = byFrame.find(static_cast<int>(k)); found != byFrame.end()) {
            sequence.AppendCallback([self, frame = found->first] {
                auto owner = self.Get();
                if (!owner) return;
                for (const auto& setup : owner->_callbacks)
                    if (setup.OnFrame == frame) setup.Callback.Invoke();
            });
        }
        // The last picture gets its pause too: three pictures at 30 per second show at 0, 1/30 and
        // 2/30 s, and the run completes at 3/30 s.
        sequence.AppendInterval(pause);
    }
    sequence.OnComplete([self] {
        auto owner = self.Get();
        if (!owner) return;
        // Cleared before the callbacks run, so that IsPlaying is false inside them and a
        // PlaySequence called from one of them keeps its new sequence.
        owner->_sequence.reset();
        owner->_afterDone.Invoke();
    });
    sequence.SetLink(*this);
    _sequence = sequence;
    return true;
}

// ---- layout rect setter -----------------------------------------------------------------------

void BramblerunLayoutRectSetter::SetVariant(const std::string& key) {
    if (_rt == nullptr) return;
    for (const auto& variant : _variants) {
        // The flags choose what a variant touches; whatever it leaves out keeps the value an
        // earlier variant gave it.
        if (variant.Key != key) continue;
        if (variant.SetSize) _rt->SetSizeDelta(variant.SizeDelta);
        if (variant.SetPosition) _rt->SetAnchoredPosition(variant.AnchoredPosition);
        if (variant.SetScale) _rt->SetLocalScale(variant.Scale);
        return;
    }
}

// ---- scene events invoker ---------------------------------------------------------------------

void BramblerunSceneEventsInvoker::InvokeEventByIndex(std::size_t index) const {
    if (index < _events.size()) _events[index].Invoke();
}

void BramblerunSceneEventsInvoker::InvokeEventByKey(const std::string& key) const {
    for (const auto& pair : _keyedEvents) {
        if (pair.Key != key) continue;
        pair.Event.Invoke();
        return;
    }
}

}  // namespace Quillfern::Events::Bramblerun
