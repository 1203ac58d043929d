#pragma once
// QDebug: the one way the SDK and the game write diagnostics. Every call does
// nothing unless the build defines DEV_LOG; no behaviour depends on it.

#include <exception>
#include <functional>
#include <string_view>

namespace Quillfern::Core {

class IQuillLogger;

using QuillLogDelegate = std::function<void(std::string_view)>;
using QuillLogExceptionDelegate = std::function<void(const std::exception&)>;

class QDebug {
public:
    static constexpr const char* DevLog = "DEV_LOG";
    static constexpr const char* ErrorLog = "ERROR_LOG";
    static constexpr const char* EditorLog = "QUILL_EDITOR";

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& error);
    static void LogD(std::string_view tag, std::string_view message);
    static void LogW(std::string_view tag, std::string_view message);
    static void LogE(std::string_view tag, std::string_view message);

    // Where output goes in builds that enable it (the console by default).
    static void SetWriter(IQuillLogger* writer);
};

}  // namespace Quillfern::Core
