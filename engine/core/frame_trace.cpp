/*
 * Appends time-stamped lines to a trace file, and does nothing when none was opened. Frame lines
 * collect in _held and go out in batches through Flush, while other events go through Write, which
 * empties _held first.
 */
#include "engine/core/frame_trace.h"

#include <charconv>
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
    // _lastShownScene starts at 0, so handle 0 writes nothing until another scene was shown.
    if (!_file || handle == _lastShownScene) return;
    _lastShownScene = handle;
    Write("shown", name);
}

void FrameTrace::Note(const char* step) {
    // A short-lived trace opens the file in append mode for this one line, and its destructor
    // closes it again.
    FrameTrace trace;
    if (trace._file) trace.Write(step, {});
}

void FrameTrace::Frame(bool shown) {
    if (!_frames) return;
    const long long now = NowUs();
    if (_held.empty()) _heldSinceUs = now;
    // A frame's line is made by hand: printf's formatting was most of what a line held cost.
    char digits[24];
    // to_chars adds no terminator, so the returned end bounds the append; 24 chars hold a 64-bit
    // value with its sign.
    const auto end = std::to_chars(digits, digits + sizeof digits, now).ptr;
    _held.append(digits, end);
    _held.append(shown ? " frame shown\n" : " frame\n");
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
