/*
 * Holds the process-wide context behind the facades and keeps their waits alive in a list until a
 * later Keep finds them finished or Reset stops them.
 */
#include "sdk/native/bridge/wrapper_context.h"

#include <mutex>
#include <vector>

namespace Quillfern::Native {

namespace {

struct WrapperState {
    std::recursive_mutex mutex;
    // Dependency lookups of the wrapper context stay inside it.
    std::unique_ptr<Core::GlobalContext> global = std::make_unique<Core::GlobalContext>();
    // Declared after global, which it refers to, so that it is destroyed first.
    std::unique_ptr<Core::ContextBase> context = std::make_unique<Core::ContextBase>(*global);
    std::vector<std::shared_ptr<Core::IContextCallback>> waits;
};

WrapperState& State() {
    static WrapperState state;
    return state;
}

}  // namespace

Core::ContextBase& WrapperContext::Context() {
    return *State().context;
}

void WrapperContext::Keep(std::shared_ptr<Core::IContextCallback> wait) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.waits, [](const auto& w) { return w->IsFinished(); });
    state.waits.push_back(std::move(wait));
}

// Waits are stopped before the context they were built on is replaced. A reference from Context()
// must not be kept across this call.
void WrapperContext::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    for (auto& wait : state.waits) wait->Stop();
    state.waits.clear();
    state.context = std::make_unique<Core::ContextBase>(*state.global);
}

}  // namespace Quillfern::Native
