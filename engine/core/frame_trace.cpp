#include "engine/core/frame_trace.h"

#include <algorithm>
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

namespace {
long long NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

FrameTrace::~FrameTrace() {
    if (!_file) return;
    Flush();
    std::fclose(_file);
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
    if (!_frames) return;
    const long long now = NowUs();
    if (_held.empty()) _heldSinceUs = now;
    char line[48];
    const int n = std::snprintf(line, sizeof line, "%lld frame%s\n", now, shown ? " shown" : "");
    if (n > 0) _held.append(line, static_cast<std::size_t>(std::min<int>(n, sizeof line - 1)));
    if (now - _heldSinceUs >= FrameLinesEveryUs) Flush();
}

void FrameTrace::Flush() {
    if (!_file || _held.empty()) return;
    std::fwrite(_held.data(), 1, _held.size(), _file);
    std::fflush(_file);
    _held.clear();
}

void FrameTrace::End() {
    if (_file) Write("end", {});
}

void FrameTrace::Write(const char* what, const std::string& detail) {
    // The frame lines held come first: the file stays in time order.
    Flush();
    const long long us = NowUs();
    std::fprintf(_file, "%lld %s%s%s\n", us, what, detail.empty() ? "" : " ", detail.c_str());
    std::fflush(_file);
}

}  // namespace Engine
