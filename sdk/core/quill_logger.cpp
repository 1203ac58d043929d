/*
 * Keeps messages in one text buffer per level, or writes them straight to standard error. Stored
 * messages pass through Append, and GetLog copies the buffers out without clearing them, so a
 * later read repeats the earlier lines and adds the new ones. Writing by level and reading by
 * level each have their own switch over LogType.
 */
#include "sdk/core/quill_logger.h"

#include <iostream>

#include "sdk/core/exceptions.h"

namespace Quillfern::Core {

void StringBuilderLog::Append(std::optional<std::string>& builder, std::string_view message) {
    // The buffer comes into being with its first line. An empty message still adds a newline.
    if (!builder) builder.emplace();
    builder->append(message);
    builder->push_back('\n');
}

void StringBuilderLog::Log(std::string_view message, LogType level) {
    // There is no default label: a value outside the enum, such as -1, matches no case and reaches
    // the throw below, whereas the ignored levels return quietly.
    switch (level) {
        case LogType::Error:
            Append(_builderError, message);
            return;
        case LogType::Assert:
            Append(_builderLog, message);
            return;
        case LogType::Warning:
        case LogType::Log:
        case LogType::Exception:
            return;
    }
    throw ArgumentOutOfRangeException("logType");
}

std::string StringBuilderLog::GetLog(LogType level) const {
    const std::optional<std::string>* builder = nullptr;
    switch (level) {
        case LogType::Error:
            builder = &_builderError;
            break;
        case LogType::Assert:
            builder = &_builderAssert;
            break;
        case LogType::Warning:
            builder = &_builderWarning;
            break;
        case LogType::Log:
            builder = &_builderLog;
            break;
        case LogType::Exception:
            builder = &_builderException;
            break;
    }
    if (builder == nullptr) throw ArgumentOutOfRangeException("logType");
    // A level that was never written to has no buffer and reads as an empty string.
    return builder->value_or(std::string());
}

std::string StringBuilderLog::GetLog() const {
    return GetLog(LogType::Exception) + GetLog(LogType::Error) + GetLog(LogType::Assert) + GetLog(LogType::Warning) +
           GetLog(LogType::Log);
}

void ConsoleLog::Log(std::string_view message) {
    std::cerr << message << '\n';
}
void ConsoleLog::LogWarning(std::string_view message) {
    std::cerr << "warning: " << message << '\n';
}
void ConsoleLog::LogError(std::string_view message) {
    std::cerr << "error: " << message << '\n';
}
void ConsoleLog::LogException(const std::exception& error) {
    std::cerr << "exception: " << error.what() << '\n';
}

}  // namespace Quillfern::Core
