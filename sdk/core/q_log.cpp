/*
 * Keeps log switches by tag and the list of declared tags in one process-wide state. Flags set
 * here are stored and can be copied to a saved form, but IsLog ignores them and answers false.
 */
#include "sdk/core/q_log.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace Quillfern::Core {
namespace {

struct LogState {
    std::mutex Mutex;
    std::unique_ptr<QLog> Settings;
    std::vector<std::string> DeclaredTags;
};

LogState& State() {
    // Created on first use, because QF_LOG_TAG calls DeclareTag while globals are being
    // initialised, possibly before this file's own.
    static LogState state;
    return state;
}

}  // namespace

bool QLog::IsLog(std::string_view /*tag*/) {
    return false;
}

void QLog::Initialize() {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    if (!state.Settings) state.Settings = std::make_unique<QLog>();
}

QLog& QLog::GetCurrent() {
    Initialize();
    // The settings object is made once and never replaced, so the reference stays good after
    // Initialize has released its lock.
    return *State().Settings;
}

void QLog::SetLog(const std::string& tag, bool enabled) {
    GetCurrent().SetLogEnabled(tag, enabled);
}

void QLog::Save() {
    LogState& state = State();
    if (!state.Settings) return;
    QLog& settings = *state.Settings;
    settings._serialized.clear();
    for (const auto& [key, value] : settings._logs) settings._serialized.push_back(LogPair{key, value});
}

bool QLog::IsLogEnabled(const std::string& tag) const {
    auto it = _logs.find(tag);
    // A tag that was never set counts as off.
    return it != _logs.end() && it->second;
}

const char* QLog::DeclareTag(const char* tag) {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    state.DeclaredTags.emplace_back(tag);
    return tag;
}

void QLog::UpdateLogTags(std::vector<std::string>& tags) {
    tags.clear();
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    for (const std::string& tag : state.DeclaredTags) {
        if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.push_back(tag);
    }
    std::sort(tags.begin(), tags.end());
}

}  // namespace Quillfern::Core
