/*
 * Gates the module's messages on one switch: each overload asks LiveOpsSettings::IsLog() at the
 * time of the call and hands the text to QDebug only when the answer is yes.
 */
#include "sdk/liveops/core/settings/live_ops_log.h"

#include "sdk/core/q_debug.h"
#include "sdk/core/q_log.h"
#include "sdk/liveops/core/settings/live_ops_settings.h"

namespace LiveOps {

using Quillfern::Core::QDebug;
using Quillfern::Core::QLog;

void LiveOpsLog::Log(std::string_view message) {
    if (LiveOpsSettings::IsLog()) QDebug::LogD(LiveOpsSettings::Tag, message);
}
// The caller's tag only goes out with the message; the switch asked is still the one for
// LiveOpsSettings::Tag.
void LiveOpsLog::Log(std::string_view tag, std::string_view message) {
    if (LiveOpsSettings::IsLog()) QDebug::LogD(tag, message);
}
void LiveOpsLog::LogWarning(std::string_view message) {
    if (LiveOpsSettings::IsLog()) QDebug::LogW(LiveOpsSettings::Tag, message);
}
void LiveOpsLog::LogWarning(std::string_view tag, std::string_view message) {
    if (LiveOpsSettings::IsLog()) QDebug::LogW(tag, message);
}
void LiveOpsLog::LogError(std::string_view message) {
    if (LiveOpsSettings::IsLog()) QDebug::LogE(LiveOpsSettings::Tag, message);
}
void LiveOpsLog::LogError(std::string_view tag, std::string_view message) {
    if (LiveOpsSettings::IsLog()) QDebug::LogE(tag, message);
}

}  // namespace LiveOps
