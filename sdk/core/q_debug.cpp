/*
 * Forwards diagnostics to a replaceable writer when DEV_LOG is defined and otherwise does nothing.
 * The calls share one writer pointer, held in Writer(), which SetWriter changes; tagged calls
 * first join tag and message with a space.
 */
#include "sdk/core/q_debug.h"

#include <string>

#include "sdk/core/quill_logger.h"

namespace Quillfern::Core {
namespace {

#ifdef DEV_LOG
constexpr bool Enabled = true;
#else
constexpr bool Enabled = false;
#endif

IQuillLogger*& Writer() {
    // Function-local statics are set up on first use, so logging works even while another file's
    // globals are being initialised.
    static ConsoleLog console;
    static IQuillLogger* writer = &console;
    return writer;
}

[[maybe_unused]] std::string Tagged(std::string_view tag, std::string_view message) {
    std::string line(tag);
    line.push_back(' ');
    line.append(message);
    return line;
}

}  // namespace

void QDebug::SetWriter(IQuillLogger* writer) {
    static ConsoleLog console;
    // Null selects a console writer again. Only the pointer is kept, so the writer must outlive
    // its use here.
    Writer() = writer != nullptr ? writer : &console;
}

void QDebug::Log(std::string_view message) {
    if constexpr (Enabled) Writer()->Log(message);
}
void QDebug::LogWarning(std::string_view message) {
    if constexpr (Enabled) Writer()->LogWarning(message);
}
void QDebug::LogError(std::string_view message) {
    if constexpr (Enabled) Writer()->LogError(message);
}
void QDebug::LogException(const std::exception& error) {
    if constexpr (Enabled) Writer()->LogException(error);
}
void QDebug::LogD(std::string_view tag, std::string_view message) {
    if constexpr (Enabled) Writer()->Log(Tagged(tag, message));
}
void QDebug::LogW(std::string_view tag, std::string_view message) {
    if constexpr (Enabled) Writer()->LogWarning(Tagged(tag, message));
}
void QDebug::LogE(std::string_view tag, std::string_view message) {
    if constexpr (Enabled) Writer()->LogError(Tagged(tag, message));
}

}  // namespace Quillfern::Core
