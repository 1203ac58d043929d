#pragma once
// SequenceCore: a tween made of other tweens and callbacks placed on one time
// line. Children are driven only by their sequence. A sequence's ease shapes
// its whole time line (Linear by default).

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween_core.h"

namespace Engine::Anim {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { easing = Ease::Linear; }

    // Each placement throws std::logic_error when the child already runs in
    // a sequence, was killed, or has endless loops, or when this sequence has
    // started.
    void Append(const std::shared_ptr<TweenCore>& child);
    void Join(const std::shared_ptr<TweenCore>& child);
    void Insert(float at, const std::shared_ptr<TweenCore>& child);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float at, std::function<void()> callback);

protected:
    void ApplyAt(float pos, int loop, bool isComplete) override;
    void OnLoopWrap() override;
    void OnKilled() override;
    void Rewind() override;

private:
    struct Entry {
        float at = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    void Place(float at, const std::shared_ptr<TweenCore>& child);
    void CheckOpen() const;
    std::vector<Entry> _entries;
    float _lastStart = 0;
};

}  // namespace Engine::Anim
