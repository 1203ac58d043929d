/*
 * Turns engine log messages into native crash reports. HandleLog filters by log type, LogException
 * counts repeats by a hash of the trace's beginning, and what survives goes to the current logger,
 * whose default form parses the text trace into frames and builds a Java exception from them. The
 * settings, the counts and the logger live in one state behind one mutex. That mutex is not
 * recursive, so a method must release it before calling another one that locks.
 */
#include "sdk/native/crash/quill_crashlytics.h"

#include <charconv>
#include <cstdio>
#include <functional>

#include "engine/android/android_jni.h"

namespace Quillfern::Native {

namespace {

using Engine::Android::AndroidJNI;
using Engine::Android::JniRef;

struct CrashState {
    std::mutex mutex;
    std::shared_ptr<IQuillExceptionLogger> logger;
    std::int32_t spamCount = 2;
    bool errorAsNonFatal = false;
    bool setUp = false;
    // Hash of the trace's beginning, mapped to how often it was seen; the first sighting stores 1.
    std::unordered_map<std::size_t, std::int32_t> occurrences;
};

// The state is built on first use, so callers do not depend on the order in which static objects
// are initialized.
CrashState& State() {
    static CrashState state;
    return state;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here: substr with npos as its start would throw.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// class = 1, method = 2, file = 3, line = 4.
const std::regex& WithoutFile() {
    // Group 1 is greedy and runs to the last dot before the method: "Game.Board.Move (Card c)"
    // gives "Game.Board" and "Move".
    static const std::regex pattern(R"(([^\s]+)\.([^\s\.]+)\s?\(.*\))");
    return pattern;
}
const std::regex& WithFile() {
    // The greedy part before the separator eats the folders, so "(at Scripts/Game/Board:42)" gives
    // file "Board" and line "42". A line without a separator, such as "(at <filename unknown>:0)",
    // does not match.
    static const std::regex pattern(R"(([^\s]+)\.([^\s\.]+)\s?\(.*\) .*[/|\\](.+):(\d+))");
    return pattern;
}

std::size_t CountMatches(const std::regex& pattern, const std::string& line) {
    return static_cast<std::size_t>(
        std::distance(std::sregex_iterator(line.begin(), line.end(), pattern), std::sregex_iterator()));
}

// Every reference made for one report, released however the report ends.
struct References {
    std::vector<JniRef> refs;
    JniRef Keep(JniRef ref) {
        // Null references are passed back to the caller but not stored, so the destructor deletes
        // only real ones.
        if (ref) refs.push_back(ref);
        return ref;
    }
    ~References() {
        for (auto ref : refs) AndroidJNI::DeleteLocalRef(ref);
    }
};

}  // namespace

std::pair<std::string, std::string> QuillExceptionLoggerAndroid::GetMessageParts(const std::string& message) {
    const auto colon = message.find(':');
    // Without a colon the message comes back untrimmed.
    if (colon == std::string::npos) return {"Exception", message};
    return {Trim(message.substr(0, colon)), Trim(message.substr(colon + 1))};
}

std::optional<QuillExceptionLoggerAndroid::Frame> QuillExceptionLoggerAndroid::ParseFrameString(
    const std::regex& pattern, bool withFile, const std::string& line) {
    std::smatch match;
    // A search, not a full match, so text around the frame is tolerated; a line with no frame in
    // it yields nothing.
    if (!std::regex_search(line, match, pattern)) return std::nullopt;
    if (!match[1].matched || !match[2].matched) return std::nullopt;
    // The class stands in for the file and "0" for the line until the pattern with a file supplies
    // better values.
    Frame frame{match[1].str(), match[2].str(), match[1].str(), "0"};
    if (withFile && match[3].matched) frame.File = match[3].str();
    if (withFile && match[4].matched) frame.Line = match[4].str();
    if (frame.File == UnknownFile) frame.File = frame.Class;
    return frame;
}

std::vector<QuillExceptionLoggerAndroid::Frame> QuillExceptionLoggerAndroid::ParseStackTraceString(
    const std::string& stackTrace) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Pushes at least one entry even for an empty trace, which is what makes lines.front() valid
    // below.
    while (true) {
        const auto end = stackTrace.find('\n', start);
        lines.push_back(stackTrace.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const std::regex* pattern = nullptr;
    bool withFile = false;
    // The pattern with a file must be tried first, because the shorter one also matches lines that
    // carry a file. The choice then holds for the whole trace: after a first line with a file,
    // later lines without one are skipped.
    if (CountMatches(WithFile(), lines.front()) == 1) {
        pattern = &WithFile();
        withFile = true;
    } else if (CountMatches(WithoutFile(), lines.front()) == 1) {
        pattern = &WithoutFile();
    }
    std::vector<Frame> frames;
    // An unrecognized trace gives no frames; the report still goes out with an empty stack, and
    // its message text holds the whole trace.
    if (!pattern) return frames;
    for (const auto& line : lines) {
        if (auto frame = ParseFrameString(*pattern, withFile, line)) frames.push_back(std::move(*frame));
    }
    return frames;
}

bool QuillExceptionLoggerAndroid::RecordCustomException(const std::string& name, const std::string& reason,
                                                        const std::string& stackTrace) {
    // Declared outside the try block so that the references live until the function ends, on the
    // early returns and after a caught exception alike.
    References refs;
    try {
        auto exceptionClass = refs.Keep(AndroidJNI::FindClass("java/lang/Exception"));
        if (!exceptionClass) return false;
        auto ctor = AndroidJNI::GetMethodID(exceptionClass, "<init>", "(Ljava/lang/String;)V");
        auto text = refs.Keep(AndroidJNI::NewStringUTF(name + " : " + reason + ". " + stackTrace));
        auto exception = refs.Keep(AndroidJNI::NewObject(exceptionClass, ctor, {text}));

        auto elementClass = refs.Keep(AndroidJNI::FindClass("java/lang/StackTraceElement"));
        if (!elementClass) return false;
        auto elementCtor = AndroidJNI::GetMethodID(elementClass, "<init>",
                                                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
        const auto frames = ParseStackTraceString(stackTrace);
        auto array = refs.Keep(AndroidJNI::NewObjectArray(static_cast<std::int32_t>(frames.size()), elementClass, {}));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const auto& frame = frames[i];
            std::int32_t line = 0;  // a number that does not fit counts as unknown
            auto [end, error] = std::from_chars(frame.Line.data(), frame.Line.data() + frame.Line.size(), line);
            // The whole text must be consumed and fit 32 bits: "42" gives 42, while "99999999999"
            // is out of range and gives 0.
            if (error != std::errc() || end != frame.Line.data() + frame.Line.size()) line = 0;
            auto element = refs.Keep(AndroidJNI::NewObject(
                elementClass, elementCtor,
                {refs.Keep(AndroidJNI::NewStringUTF(frame.Class)), refs.Keep(AndroidJNI::NewStringUTF(frame.Method)),
                 refs.Keep(AndroidJNI::NewStringUTF(frame.File)), line}));
            AndroidJNI::SetObjectArrayElement(array, static_cast<std::int32_t>(i), element);
        }
        // A Java exception records the stack of the place that created it; this call replaces that
        // with the parsed engine frames.
        auto setTrace = AndroidJNI::GetMethodID(exceptionClass, "setStackTrace", "([Ljava/lang/StackTraceElement;)V");
        AndroidJNI::CallVoidMethod(exception, setTrace, {array});

        auto wrapper = refs.Keep(AndroidJNI::FindClass("com/quillfern/wrappers/Crashlytics"));
        if (!wrapper) return false;
        auto log = AndroidJNI::GetStaticMethodID(wrapper, "LogEngineException", "(Ljava/lang/Throwable;)V");
        AndroidJNI::CallStaticVoidMethod(wrapper, log, {exception});
        return true;
    } catch (const std::exception& e) {
        // Reporting a crash must not crash: the report is dropped.
        std::fprintf(stderr, "[crashlytics] report dropped: %s\n", e.what());
        return false;
    }
}

void QuillExceptionLoggerAndroid::LogException(const std::string& message, const std::string& stackTrace) {
    const auto [name, reason] = GetMessageParts(message);
    RecordCustomException(name, reason, stackTrace);
}

// The lock covers only the lookup and creation. Callers must not keep the reference across
// SetImplementation or Reset, which drop the state's share of the logger.
IQuillExceptionLogger& QuillCrashlytics::Implementation() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.logger) state.logger = std::make_shared<QuillExceptionLoggerAndroid>();
    return *state.logger;
}

void QuillCrashlytics::SetImplementation(std::shared_ptr<IQuillExceptionLogger> logger) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // A null logger is accepted and brings back the default one on the next read.
    state.logger = std::move(logger);
}

void QuillCrashlytics::Setup(std::int32_t spamCount, bool errorAsNonFatal) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.setUp) return;
    state.spamCount = spamCount;
    state.errorAsNonFatal = errorAsNonFatal;
    state.setUp = true;
}

bool QuillCrashlytics::IsSetUp() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.setUp;
}

void QuillCrashlytics::HandleLog(const std::string& message, const std::string& stackTrace, Core::LogType type) {
    bool report = type == Core::LogType::Exception;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Before Setup even exceptions are dropped here; a direct call to LogException does not
        // make this check.
        if (!state.setUp) return;
        report = report || (state.errorAsNonFatal && type == Core::LogType::Error);
    }
    if (report) LogException(message, stackTrace);
}

// With spam count 2, the first call stores 1 and sends the plain message, the second raises the
// count to 2 and sends it tagged, and the third reaches 3 and sends nothing. With spam count 1 no
// repeat is ever tagged, since the first repeat already counts 2.
void QuillCrashlytics::LogException(const std::string& message, const std::string& stackTrace) {
    // The message is not part of the key, so different messages with the same trace beginning
    // count as one failure, and so do all reports with an empty trace.
    const auto key = std::hash<std::string>{}(stackTrace.substr(0, TraceKeyLength));
    std::optional<std::string> text;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        auto it = state.occurrences.find(key);
        if (it == state.occurrences.end()) {
            // Once the table is full, a new failure is never stored, so each of its repeats looks
            // like a first one and goes out untagged.
            if (state.occurrences.size() < MaxTrackedFailures) state.occurrences.emplace(key, 1);
            text = message;
        } else if (++it->second == state.spamCount) {
            text = SpamTag + message;
        }
    }
    // Must stay outside the block above: Implementation locks the same mutex and would deadlock.
    if (text) Implementation().LogException(*text, stackTrace);
}

// Also drops a logger given to SetImplementation, so it has to be set again afterwards.
void QuillCrashlytics::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.setUp = false;
    state.spamCount = 2;
    state.errorAsNonFatal = false;
    state.occurrences.clear();
    state.logger.reset();
}

}  // namespace Quillfern::Native
