/*
 * Turns a handled serializer failure into an analytics event and renders the call stack as text.
 * SendGameHandledException is the guarded entry to the file-local Send, which builds the event and
 * hands it over. CurrentStackTrace passes each frame through StripFramePath, and nothing here
 * keeps state between calls.
 */
#include "sdk/persistence/serializer/serializer_analytics.h"

#include <execinfo.h>

#include <cstdlib>

#include "sdk/native/analytics/quill_fern_analytics.h"

namespace Quillfern::Serializer::Analytics {

namespace {
void Send(std::string_view source, GameHandledException reason, const std::optional<std::string>& object,
          const std::optional<std::string>& message);
}  // namespace

std::string_view ToString(GameHandledException reason) {
    return reason == GameHandledException::parse_error ? "parse_error" : "serialize_error";
}

void SendGameHandledException(std::string_view source, GameHandledException reason,
                              const std::optional<std::string>& object, const std::optional<std::string>& message) {
    // A report is a side channel: when analytics cannot take it (no native
    // module yet), the serializer's own result must not change.
    try {
        Send(source, reason, object, message);
    } catch (const std::exception&) {
    }
}

namespace {
void Send(std::string_view source, GameHandledException reason, const std::optional<std::string>& object,
          const std::optional<std::string>& message) {
    // Kept by reference because the optional parameters below are added to this same event before
    // it is sent.
    auto& event = Native::QuillFernAnalytics::Create("game_handled_exception")
                      .AddParam("module", ModuleName)
                      .AddParam("version", ModuleVersion)
                      .AddParam("source", source)
                      .AddParam("reason", ToString(reason));
    if (object) {
        event.AddParam("object", *object);
    }
    if (message) {
        event.AddParam("message", *message);
    }
    event.Send(false, "SendGameHandledException");
}
}  // namespace

std::string CurrentStackTrace() {
    void* frames[32];
    // A deeper stack loses its outermost callers, since backtrace lists the innermost frames
    // first.
    const int count = backtrace(frames, 32);
    char** names = backtrace_symbols(frames, count);
    std::string text;
    for (int i = 1; i < count && names != nullptr; ++i) {  // skip this function
        text += StripFramePath(names[i]);
        text += '\n';
    }
    // One call frees everything, as the strings lie in the same block as the array; after a failed
    // allocation the pointer is null and the text stays empty.
    std::free(names);  // NOLINT: backtrace_symbols allocates with malloc
    return text;
}

std::string StripFramePath(std::string_view frame) {
    // The module is what comes before the symbol's "(" or the address's " [".
    std::size_t end = frame.find('(');
    if (end == std::string_view::npos) end = frame.find(" [");
    if (end == std::string_view::npos) end = frame.size();
    // Only the module part is searched, so a slash inside a symbol is never taken for a folder.
    // For "/opt/x/libfoo.so [0x7f]" the end is 16 and the slash is at 6, leaving "libfoo.so
    // [0x7f]".
    const std::size_t slash = frame.substr(0, end).rfind('/');
    if (slash == std::string_view::npos) return std::string(frame);
    return std::string(frame.substr(slash + 1));
}

}  // namespace Quillfern::Serializer::Analytics
