#pragma once
// FrameTrace: a timing trace of a frame loop for the measuring tools
// (tools/perf), written only when the environment variable HD_FRAME_TRACE
// names a file. Each line is a time in microseconds on the monotonic clock
// (CLOCK_MONOTONIC, as Python's time.monotonic) and what happened then:
//   <us> shown <scene>   the first frame shown on screen in a newly loaded scene
//   <us> end             the loop ended (the quit is delivered next)
// Lines are appended and flushed as they happen.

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

    [[nodiscard]] bool Enabled() const { return _file != nullptr; }
    // A frame of scene `handle` (named `name`) was shown.
    void Shown(int handle, const std::string& name);
    void End();

private:
    void Write(const char* what, const std::string& detail);
    std::FILE* _file = nullptr;
    int _lastShownScene = 0;
};

}  // namespace Engine
