/*
 * Keeps child tweens and callbacks in one list of entries and drives them from the sequence's own
 * clock. Placing an entry stretches `duration` to cover it; afterwards each step turns the
 * sequence's position into a time and sends every child to that time less its own start. Children
 * stay alive after completing, so that a looping sequence can rewind them.
 */
#include "engine/anim/sequence_core.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Anim {

void SequenceCore::CheckOpen() const {
    if (Elapsed() > 0 || !IsActive()) throw std::logic_error("a sequence cannot change after it started");
}

// All checks come before the first change, so a throw leaves both the child and the sequence as
// they were. An endless child would make `duration` infinite.
void SequenceCore::Place(float at, const std::shared_ptr<TweenCore>& child) {
    CheckOpen();
    if (!child || child.get() == this) throw std::logic_error("a sequence needs a tween to place");
    if (child->_inSequence || !child->IsActive())
        throw std::logic_error("the tween already runs in a sequence or was killed");
    if (child->loops < 0) throw std::logic_error("a tween with endless loops cannot be nested");
    child->_inSequence = true;
    _entries.push_back({at, child, nullptr, false});
    duration = std::max(duration, at + child->FullDuration());
}

// The start is read before Place moves the end. After appending 0.5 s and then 0.3 s, `_lastStart`
// is 0.5 and `duration` 0.8, and a Join lands at 0.5.
void SequenceCore::Append(const std::shared_ptr<TweenCore>& child) {
    const float at = duration;
    Place(at, child);
    _lastStart = at;
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& child) {
    Place(_lastStart, child);
}

void SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& child) {
    Place(std::max(0.0f, at), child);
}

// `_lastStart` stays put, so a Join after an interval still lines up with the last appended tween.
void SequenceCore::AppendInterval(float seconds) {
    CheckOpen();
    duration += std::max(0.0f, seconds);
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    InsertCallback(duration, std::move(callback));
}

void SequenceCore::InsertCallback(float at, std::function<void()> callback) {
    CheckOpen();
    at = std::max(0.0f, at);
    _entries.push_back({at, nullptr, std::move(callback), false});
    duration = std::max(duration, at);
}

void SequenceCore::ApplyAt(float pos, int /*loop*/, bool isComplete) {
    float t = duration > 0 ? pos / duration : 1.0f;
    // The last step uses the exact end, so no entry is missed if the ease does not finish at
    // exactly 1.
    const float time = isComplete ? duration : EaseAt(t) * duration;
    // Entries run in placement order; a callback or child may kill us.
    for (std::size_t i = 0; i < _entries.size() && IsActive(); ++i) {
        Entry& e = _entries[i];
        if (time < e.at) continue;
        if (e.callback) {
            if (!e.fired) {
                // Set before the call, so a callback that moves the sequence again does not fire
                // twice.
                e.fired = true;
                e.callback();
            }
            continue;
        }
        auto& child = *e.tween;
        if (child.IsComplete()) continue;
        child.Goto(time - e.at);
    }
}

void SequenceCore::OnLoopWrap() {
    // Backwards, so that when several children move the same value, the one placed first is
    // rewound last and its start value stands.
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        if (it->tween) it->tween->Rewind();
        it->fired = false;
    }
}

// Does not apply position 0 as the base does, since that would fire callbacks placed at 0.
void SequenceCore::Rewind() {
    OnLoopWrap();
    _elapsed = 0;
    _completedLoops = 0;
    _complete = false;
}

void SequenceCore::OnKilled() {
    for (auto& e : _entries) {
        if (e.tween) e.tween->Kill(false);
    }
}

}  // namespace Engine::Anim
