#include "engine/core/deadlines.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/world.h"

namespace Engine::Deadlines {
namespace {

struct Wait {
    std::int64_t dueUs;
    std::int32_t frame;  // the frame in which the wait began
    bool operator>(const Wait& other) const { return dueUs > other.dueUs; }
};
using WaitQueue = std::priority_queue<Wait, std::vector<Wait>, std::greater<>>;

struct State {
    WaitQueue scaled, unscaled;
    std::vector<std::pair<Token, Source>> sources;
    Token lastToken = 0;
};

std::unordered_map<const World*, State>& States() {
    static std::unordered_map<const World*, State> states;
    return states;
}

// The earliest due time still to come: waits already past were resumed by the
// frame that reached them, except those begun in this very frame (due at the next).
std::int64_t EarliestOf(WaitQueue& waits, std::int64_t nowUs, std::int32_t frame) {
    while (!waits.empty() && waits.top().dueUs <= nowUs && waits.top().frame != frame) waits.pop();
    return waits.empty() ? None : waits.top().dueUs;
}

// The clock time at which the last frame began.
std::int64_t LastFrameClockUs(World& world) {
    return world.Clock().NowUs() - world.RealtimeSinceStartupUs() + world.UnscaledTimeUs();
}

}  // namespace

Token AddSource(const World& world, Source source) {
    State& state = States()[&world];
    const Token token = ++state.lastToken;
    if (source) state.sources.emplace_back(token, std::move(source));
    return token;
}

Token AddSecondsSource(World& world, bool scaled, std::function<double()> secondsUntilDue) {
    if (!secondsUntilDue) return AddSource(world, {});
    return AddSource(world, [&world, scaled, due = std::move(secondsUntilDue)]() -> std::int64_t {
        const double seconds = due();
        if (!std::isfinite(seconds)) return None;
        const double us = std::ceil(std::max(0.0, seconds) * 1e6);
        if (us >= static_cast<double>(None / 2)) return None;
        const auto wait = static_cast<std::int64_t>(us);
        return scaled ? ClockUsAfterScaled(world, wait) : ClockUsAfterUnscaled(world, wait);
    });
}

Token AddCurrentSecondsSource(bool scaled, std::function<double()> secondsUntilDue) {
    World* world = World::Current();
    return world ? AddSecondsSource(*world, scaled, std::move(secondsUntilDue)) : 0;
}

void RemoveCurrentSource(Token& token) {
    if (token == 0) return;
    if (World* world = World::Current()) RemoveSource(*world, token);
    token = 0;
}

void RemoveSource(const World& world, Token token) {
    const auto found = States().find(&world);
    if (found == States().end()) return;
    std::erase_if(found->second.sources, [token](const auto& entry) { return entry.first == token; });
}

std::int64_t Next(World& world) {
    const auto found = States().find(&world);
    if (found == States().end()) return None;
    State& state = found->second;
    std::int64_t earliest = None;
    const std::int64_t scaledDue = EarliestOf(state.scaled, world.ScaledTimeUs(), world.FrameCount());
    if (scaledDue != None) earliest = ClockUsAfterScaled(world, scaledDue - world.ScaledTimeUs());
    const std::int64_t unscaledDue = EarliestOf(state.unscaled, world.UnscaledTimeUs(), world.FrameCount());
    if (unscaledDue != None)
        earliest = std::min(earliest, ClockUsAfterUnscaled(world, unscaledDue - world.UnscaledTimeUs()));
    // A source may add or remove sources: it walks a copy.
    const auto sources = state.sources;
    for (const auto& [token, source] : sources) earliest = std::min(earliest, source());
    return earliest;
}

std::int64_t ClockUsAfterScaled(World& world, std::int64_t scaledUs) {
    const std::int64_t lastFrameUs = LastFrameClockUs(world);
    if (scaledUs <= 0) return lastFrameUs;
    const float scale = world.TimeScale();
    if (scale <= 0) return None;
    // The first clock time whose frame delta, rounded as the frame rounds it, reaches the
    // scaled amount; a time too far away to count is none.
    const double unscaledUs = std::ceil(static_cast<double>(scaledUs) / static_cast<double>(scale));
    if (unscaledUs >= static_cast<double>(None - lastFrameUs)) return None;
    return lastFrameUs + static_cast<std::int64_t>(unscaledUs);
}

std::int64_t ClockUsAfterUnscaled(World& world, std::int64_t unscaledUs) {
    return LastFrameClockUs(world) + unscaledUs;
}

void NoteTimeWait(const World& world, bool scaled, std::int64_t dueUs) {
    State& state = States()[&world];
    WaitQueue& waits = scaled ? state.scaled : state.unscaled;
    // The waits already past go here too, so that a loop that never rests (and never
    // asks for its deadline) keeps no more than the waits still to come.
    (void)EarliestOf(waits, scaled ? world.ScaledTimeUs() : world.UnscaledTimeUs(), world.FrameCount());
    waits.push({dueUs, world.FrameCount()});
}

std::size_t NotedWaits(const World& world) {
    const auto found = States().find(&world);
    return found == States().end() ? 0 : found->second.scaled.size() + found->second.unscaled.size();
}

void Forget(const World& world) {
    States().erase(&world);
}

}  // namespace Engine::Deadlines
