/*
 * Keeps one process-wide map from dotted class name to class object, plus the current activity.
 * Lookups and removals convert slashes to dots first, so "a/b/C" and "a.b.C" reach the same entry.
 * Readers share the lock and writers hold it alone.
 */
#include "engine/android/native_registry.h"

#include <algorithm>
#include <map>
#include <shared_mutex>

namespace Engine::Android {

namespace {

struct RegistryState {
    std::shared_mutex mutex;
    std::map<std::string, std::shared_ptr<INativeClass>, std::less<>> classes;
    JavaObjectPtr activity;
};

RegistryState& State() {
    // Built on first use, which C++ makes thread-safe, so registration also works from another
    // file's static initialiser.
    static RegistryState state;
    return state;
}

}  // namespace

std::string NativeRegistry::DottedName(std::string_view name) {
    std::string dotted(name);
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    return dotted;
}

void NativeRegistry::Register(std::shared_ptr<INativeClass> nativeClass) {
    if (!nativeClass) return;
    auto& state = State();
    std::unique_lock lock(state.mutex);
    // The key is Name() exactly as returned, so it has to be in dotted form for Find to match it.
    state.classes.insert_or_assign(std::string(nativeClass->Name()), std::move(nativeClass));
}

void NativeRegistry::Unregister(std::string_view name) {
    auto& state = State();
    std::unique_lock lock(state.mutex);
    auto it = state.classes.find(DottedName(name));
    if (it != state.classes.end()) state.classes.erase(it);
}

// The returned pointer shares ownership, so the class stays alive for the caller after Unregister
// or Clear.
std::shared_ptr<INativeClass> NativeRegistry::Find(std::string_view name) {
    auto& state = State();
    std::shared_lock lock(state.mutex);
    auto it = state.classes.find(DottedName(name));
    return it == state.classes.end() ? nullptr : it->second;
}

std::vector<std::string> NativeRegistry::ClassNames() {
    auto& state = State();
    std::shared_lock lock(state.mutex);
    std::vector<std::string> names;
    for (const auto& [name, cls] : state.classes) names.push_back(name);
    return names;
}

void NativeRegistry::SetCurrentActivity(JavaObjectPtr activity) {
    auto& state = State();
    std::unique_lock lock(state.mutex);
    state.activity = std::move(activity);
}

JavaObjectPtr NativeRegistry::CurrentActivity() {
    auto& state = State();
    std::shared_lock lock(state.mutex);
    return state.activity;
}

// This may drop the last references while the exclusive lock is held, so destructors run from here
// must not call the registry.
void NativeRegistry::Clear() {
    auto& state = State();
    std::unique_lock lock(state.mutex);
    state.classes.clear();
    state.activity.reset();
}

}  // namespace Engine::Android
