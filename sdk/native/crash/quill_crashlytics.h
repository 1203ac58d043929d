#pragma once
// Crash reports: exceptions that reach the engine's log (and, when asked,
// logged errors) go to the native crash reporter, with repeats of one
// failure dropped: with spam count n, the first report goes out, the n-th
// occurrence goes out once more tagged "[spam] ", the rest are silent.
// Occurrences are keyed by the first 100 characters of the stack trace.
//
// The default logger builds a java.lang.Exception with real stack frames
// through raw native-interface calls and hands it to the wrapper's
// "LogEngineException". Main thread.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/core/quill_logger.h"

namespace Quillfern::Native {

class IQuillExceptionLogger {
public:
    virtual ~IQuillExceptionLogger() = default;
    virtual void LogException(const std::string& message, const std::string& stackTrace) = 0;
};

class QuillExceptionLoggerAndroid : public IQuillExceptionLogger {
public:
    struct Frame {
        std::string Class, Method, File, Line;
        bool operator==(const Frame&) const = default;
    };
    static constexpr const char* UnknownFile = "<filename unknown>";

    void LogException(const std::string& message, const std::string& stackTrace) override;

    // "Name: reason" split at the first ":" and trimmed; without ":" the
    // name is "Exception" and the reason the whole message.
    static std::pair<std::string, std::string> GetMessageParts(const std::string& message);
    // The frames of a trace: the pattern that matches the first line exactly
    // once (with file, else without file) parses every line.
    static std::vector<Frame> ParseStackTraceString(const std::string& stackTrace);
    static std::optional<Frame> ParseFrameString(const std::regex& pattern, bool withFile, const std::string& line);
    // Builds and sends the native exception. A failure while building or
    // sending drops the report (it never throws).
    static bool RecordCustomException(const std::string& name, const std::string& reason,
                                      const std::string& stackTrace);
};

class QuillCrashlytics {
public:
    static constexpr const char* SpamTag = "[spam] ";
    static constexpr std::size_t TraceKeyLength = 100;
    // Distinct failures remembered; later new ones are reported but not counted.
    static constexpr std::size_t MaxTrackedFailures = 4096;

    // The logger in use (made on first read: QuillExceptionLoggerAndroid).
    static IQuillExceptionLogger& Implementation();
    static void SetImplementation(std::shared_ptr<IQuillExceptionLogger> logger);

    // The first set-up wins; later ones do nothing.
    static void Setup(std::int32_t spamCount = 2, bool errorAsNonFatal = false);
    [[nodiscard]] static bool IsSetUp();
    // Where the engine's log messages arrive: exceptions (and errors when
    // errorAsNonFatal) are reported under the repeat rule.
    static void HandleLog(const std::string& message, const std::string& stackTrace, Core::LogType type);
    // Reports one exception under the repeat rule.
    static void LogException(const std::string& message, const std::string& stackTrace);

    // Forgets the set-up and the occurrences (tests).
    static void Reset();
};

}  // namespace Quillfern::Native
