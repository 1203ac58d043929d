#pragma once
// The rasteriser's workers: a small pool of its own (so a frame never waits
// behind storage or network jobs queued on the shared pool), with the
// calling thread drawing bands too.

#include <functional>

namespace Engine::Internal {

// How many threads draw bands at once (the workers and the caller).
[[nodiscard]] int RasterLanes();

// Runs band(i) once for every i in [0, count), spread over the workers and
// the calling thread, and returns when all have run. Bands must write
// disjoint pixels. An exception escaping a band is written to stderr.
void RunBands(int count, const std::function<void(int)>& band);

}  // namespace Engine::Internal
