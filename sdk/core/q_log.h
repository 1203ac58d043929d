#pragma once
// Log switches by tag. Modules ask QLog::IsLog(tag) before composing a log
// line and write through QDebug. Logging is switched off: IsLog answers
// false for every tag and QDebug writes nothing unless the build defines
// DEV_LOG (QDebug::DevLog); no behaviour may depend on either.
//
// Tags are declared once per feature area, at namespace scope:
//     QF_LOG_TAG(ContextTag, "[context]");

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quillfern::Core {

struct LogPair {
    std::string Key;
    bool Value = false;
};

class QLog {
public:
    static constexpr const char* SaveKey = "LogSettings.json";

    // False for every tag.
    static bool IsLog(std::string_view tag);

    // Once per process: the current settings become a new, empty instance.
    static void Initialize();
    static QLog& GetCurrent();
    // Adds or overwrites the tag's flag in the current settings.
    static void SetLog(const std::string& tag, bool enabled);
    // Rebuilds the saved form of the current settings (nothing is written).
    static void Save();
    static void RemoveOldFile() {}
    // Clears `tags`, then adds every declared tag once, sorted.
    static void UpdateLogTags(std::vector<std::string>& tags);
    // Declares a tag (see QF_LOG_TAG); returns the tag.
    static const char* DeclareTag(const char* tag);

    [[nodiscard]] bool IsLogEnabled(const std::string& tag) const;
    void SetLogEnabled(const std::string& tag, bool enabled) { _logs[tag] = enabled; }
    [[nodiscard]] const std::vector<LogPair>& Serialized() const { return _serialized; }

private:
    std::map<std::string, bool> _logs;
    std::vector<LogPair> _serialized;
};

}  // namespace Quillfern::Core

#define QF_LOG_TAG(Name, Text) inline const char* const Name = ::Quillfern::Core::QLog::DeclareTag(Text)
