#include "engine/core/frame_trace.h"

#include <chrono>
#include <cstdlib>
#include <string>

namespace Engine {

FrameTrace::FrameTrace() {
    const char* path = std::getenv("HD_FRAME_TRACE");
    if (path != nullptr && *path != '\0') _file = std::fopen(path, "a");
    const char* frames = std::getenv("HD_FRAME_TRACE_FRAMES");
    _frames = _file && frames != nullptr && std::string(frames) == "1";
}

FrameTrace::~FrameTrace() {
    if (_file) std::fclose(_file);
}

void FrameTrace::Shown(int handle, const std::string& name) {
    if (!_file || handle == _lastShownScene) return;
    _lastShownScene = handle;
    Write("shown", name);
}

void FrameTrace::Note(const char* step) {
    FrameTrace trace;
    if (trace._file) trace.Write(step, {});
}

void FrameTrace::Frame(bool shown) {
    if (_frames) Write("frame", shown ? "shown" : "");
}

void FrameTrace::End() {
    if (_file) Write("end", {});
}

void FrameTrace::Write(const char* what, const std::string& detail) {
    using namespace std::chrono;
    const auto us = duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    std::fprintf(_file, "%lld %s%s%s\n", static_cast<long long>(us), what, detail.empty() ? "" : " ", detail.c_str());
    std::fflush(_file);
}

}  // namespace Engine
