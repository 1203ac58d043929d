// Feeds arbitrary text to the crash reporter's message and stack-trace
// parsers, which read whatever the engine's log holds.

#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/native/crash/quill_crashlytics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quillfern::Native::QuillExceptionLoggerAndroid;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)QuillExceptionLoggerAndroid::GetMessageParts(text);
    for (const auto& frame : QuillExceptionLoggerAndroid::ParseStackTraceString(text)) {
        if (frame.Class.empty() || frame.Method.empty()) __builtin_trap();
    }
    return 0;
}
