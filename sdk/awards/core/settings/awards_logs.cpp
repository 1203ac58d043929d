/*
 * Four thin entry points pass an SDK writer and a force flag to Write, which checks the switch,
 * builds the line and hands it over under the module's tag.
 */
#include "sdk/awards/core/settings/awards_logs.h"

#include <string>

#include "sdk/core/q_debug.h"

namespace Quillfern::Awards {

namespace {

using Writer = void (*)(std::string_view, std::string_view);

// With HD_RELEASE defined the body is empty, which is why the parameters are marked as possibly
// unused.
void Write([[maybe_unused]] Writer writer, [[maybe_unused]] bool force, [[maybe_unused]] std::string_view subTag,
           [[maybe_unused]] std::string_view message) {
#ifndef HD_RELEASE
    if (!force && !Logs::IsLog()) return;
    std::string line(subTag);
    line += ' ';
    line += message;
    writer(Logs::Tag, line);
#endif
}

}  // namespace

void Logs::Log(std::string_view subTag, std::string_view message) {
    Write(&Core::QDebug::LogD, false, subTag, message);
}

void Logs::LogW(std::string_view subTag, std::string_view message) {
    Write(&Core::QDebug::LogW, false, subTag, message);
}

void Logs::LogE(std::string_view subTag, std::string_view message) {
    Write(&Core::QDebug::LogE, false, subTag, message);
}

// Writes at debug level even while the switch is off, but still not in a release build.
void Logs::LogForce(std::string_view subTag, std::string_view message) {
    Write(&Core::QDebug::LogD, true, subTag, message);
}

}  // namespace Quillfern::Awards
