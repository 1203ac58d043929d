#pragma once
// LiveOpsLog: the module's log front. Every call consults the "[liveops]"
// log switch, which is off, so the module's diagnostics never change
// behaviour.

#include <string_view>

namespace LiveOps {

class LiveOpsLog {
public:
    static void Log(std::string_view message);
    static void Log(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);
};

}  // namespace LiveOps
