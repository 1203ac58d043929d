#pragma once
// Deadlines: when a world next has work due at a time, so that a frame loop
// resting on a still screen wakes for it instead of at its rest interval.
// Routines waiting for seconds (scaled or unscaled) note their due times here
// as they start waiting; other owners of timed work (the tweens) add a
// source. A noted time whose routine was stopped only wakes the loop for a
// frame that finds nothing to do. Main thread only, like the World.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

namespace Engine {

class World;

namespace Deadlines {

inline constexpr std::int64_t None = std::numeric_limits<std::int64_t>::max();

// Gives the time on the world's clock at which its owner next needs a frame,
// None for none (the last frame's time or earlier: the next frame).
using Source = std::function<std::int64_t()>;
using Token = std::uint64_t;

Token AddSource(const World& world, Source source);
// A source that answers in seconds from the last frame, of scaled or real time (0: the next
// frame; infinity or NaN: none).
Token AddSecondsSource(World& world, bool scaled, std::function<double()> secondsUntilDue);
// The same for the current world (0, and nothing added, without one), and the removal of such a
// source from the current world (the token is cleared; 0 does nothing). For components that
// add their source as they are enabled and remove it as they are disabled.
[[nodiscard]] Token AddCurrentSecondsSource(bool scaled, std::function<double()> secondsUntilDue);
void RemoveCurrentSource(Token& token);
void RemoveSource(const World& world, Token token);

// The earliest deadline of `world` on its clock: the due times of routines
// waiting for seconds and what the sources give; None when nothing waits on
// time. Waits counted in frames or on a condition give none: they are checked
// at whatever frame comes next.
[[nodiscard]] std::int64_t Next(World& world);

// The time on the clock at which the scaled time has moved `scaledUs` on
// from the last frame's, at the current time scale (None at time scale 0).
[[nodiscard]] std::int64_t ClockUsAfterScaled(World& world, std::int64_t scaledUs);
// The time on the clock `unscaledUs` after the last frame began.
[[nodiscard]] std::int64_t ClockUsAfterUnscaled(World& world, std::int64_t unscaledUs);

// A routine of `world` waits, from this frame on, until the scaled (or the
// unscaled) time reaches `dueUs`.
void NoteTimeWait(const World& world, bool scaled, std::int64_t dueUs);

// The due times noted and not yet dropped (those past are dropped as later
// ones are noted or the next deadline is asked for).
[[nodiscard]] std::size_t NotedWaits(const World& world);

// Drops everything of `world` (when it ends).
void Forget(const World& world);

}  // namespace Deadlines
}  // namespace Engine
