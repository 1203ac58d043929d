#pragma once
// Inside the tween library: a tween resumed between updates tells the
// managers, so that a resting frame loop gives it the next frame instead of
// the deadline the last update left.

namespace Engine::Anim {

void WakeForResumedTween();

}  // namespace Engine::Anim
