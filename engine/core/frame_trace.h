#pragma once
// FrameTrace: a timing trace of a frame loop for the measuring tools
// (tools/perf), written only when the environment variable HD_FRAME_TRACE
// names a file. Each line is a time in microseconds on the monotonic clock
// (CLOCK_MONOTONIC, as Python's time.monotonic) and what happened then:
//   <us> shown <scene>   the first frame shown on screen in a newly loaded scene
//   <us> end             the loop ended (the quit is delivered next)
//   <us> <step>          a step of the exit after the loop (FrameTrace::Note: the
//                        quit delivered, the root and the world gone, main's end)
// With HD_FRAME_TRACE_FRAMES=1 as well, every frame run adds a line:
//   <us> frame           a frame that changed nothing on screen
//   <us> frame shown     a frame that was presented
// Lines are appended and flushed as they happen, but for the frame lines: a
// loop at the full rate writes those in batches (a write a frame would be a
// good part of a cheap frame's cost), at the latest FrameLinesEveryUs after the
// first one held, and a loop writes what it holds before it rests, so a reader
// finds every frame up to one that rests or at most that much before now.

#include <cstdio>
#include <string>

namespace Engine {

class FrameTrace {
public:
    // Opens the file HD_FRAME_TRACE names, if any.
    FrameTrace();
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;
    ~FrameTrace();

    // How long frame lines may wait to be written (a reader waits this much after a span it counts).
    static constexpr long long FrameLinesEveryUs = 500000;

    [[nodiscard]] bool Enabled() const { return _file != nullptr; }
    // Appends `<us> <step>` to the trace file, if one is named (outside any loop).
    static void Note(const char* step);
    // A frame of scene `handle` (named `name`) was shown.
    void Shown(int handle, const std::string& name);
    // A frame was run (and presented when `shown`); written only with HD_FRAME_TRACE_FRAMES=1.
    void Frame(bool shown);
    void End();
    // Writes the frame lines held (the loop is about to rest).
    void Flush();

private:
    void Write(const char* what, const std::string& detail);
    std::FILE* _file = nullptr;
    // Frame lines not written yet, and when the first of them was held.
    std::string _held;
    long long _heldSinceUs = 0;
    int _lastShownScene = 0;
    bool _frames = false;
};

}  // namespace Engine
