#pragma once
// What the game sent to the stand-in: every call (in memory, for tests) and
// every analytics event, metric and crash report as one JSON line in files
// of the data folder, so tests and people can read them:
//   native_analytics.jsonl  events and common properties
//   native_metrics.jsonl    metric registrations and changes
//   native_crashes.jsonl    crash reports, crash-reporter logs and keys

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/android/java_value.h"

namespace NativeSdk {

struct NativeCall {
    std::string ClassName;
    std::string Method;
    std::vector<std::string> Args;  // debug text of each argument
};

class EventRecorder {
public:
    static constexpr const char* AnalyticsFile = "native_analytics.jsonl";
    static constexpr const char* MetricsFile = "native_metrics.jsonl";
    static constexpr const char* CrashesFile = "native_crashes.jsonl";

    explicit EventRecorder(std::filesystem::path folder);

    void RecordCall(std::string className, std::string method, const Engine::Android::JavaArgs& args);
    [[nodiscard]] std::vector<NativeCall> Calls() const;
    [[nodiscard]] std::vector<NativeCall> CallsTo(const std::string& className, const std::string& method) const;
    void ClearCalls();

    // Appends one line to the named file of the folder.
    void WriteLine(const char* file, const nlohmann::json& line);
    // Reads back every line of the named file (empty when missing).
    [[nodiscard]] std::vector<nlohmann::json> ReadLines(const char* file) const;

    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
    mutable std::mutex _mutex;
    std::vector<NativeCall> _calls;
};

}  // namespace NativeSdk
