#pragma once
// Log writers: StringBuilderLog collects lines in memory by level;
// ConsoleLog forwards to the process's standard error stream.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Quillfern::Core {

enum class LogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class IQuillLogger {
public:
    virtual ~IQuillLogger() = default;
    virtual void Log(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
    virtual void LogAssert(std::string_view message) = 0;
    virtual void LogException(const std::exception& error) = 0;
};

class StringBuilderLog final : public IQuillLogger {
public:
    void Log(std::string_view message) override { Append(_builderLog, message); }
    void LogWarning(std::string_view message) override { Append(_builderWarning, message); }
    void LogError(std::string_view message) override { Append(_builderError, message); }
    void LogAssert(std::string_view message) override { Append(_builderAssert, message); }
    void LogException(const std::exception& error) override { Append(_builderException, error.what()); }

    // Error goes to the error lines, Assert to the plain log lines; Warning,
    // Log and Exception are ignored. Other values throw
    // ArgumentOutOfRangeException("logType").
    void Log(std::string_view message, LogType level);
    // The lines of one level ("" when none); unknown levels throw as above.
    [[nodiscard]] std::string GetLog(LogType level) const;
    // Exception, error, assert, warning and log lines, in that order.
    [[nodiscard]] std::string GetLog() const;

private:
    static void Append(std::optional<std::string>& builder, std::string_view message);

    std::optional<std::string> _builderLog;
    std::optional<std::string> _builderWarning;
    std::optional<std::string> _builderError;
    std::optional<std::string> _builderAssert;
    std::optional<std::string> _builderException;
};

class ConsoleLog final : public IQuillLogger {
public:
    void Log(std::string_view message) override;
    void LogWarning(std::string_view message) override;
    void LogError(std::string_view message) override;
    void LogAssert(std::string_view /*message*/) override {}
    void LogException(const std::exception& error) override;
};

}  // namespace Quillfern::Core
