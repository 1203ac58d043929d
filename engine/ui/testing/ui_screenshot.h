#pragma once
// Screenshots in tests: the UI canvases drawn offscreen, and the frame kept
// as "<temp>/hd_ui_screens/<name>.png" so that a person can look at it.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/frame_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_draw_submitter.h"

namespace Engine::UI::Testing {

// Draws every UI canvas into a frame of the given size; null when nothing
// could be captured.
inline std::shared_ptr<Texture> CaptureCanvases(int width, int height) {
    FrameRenderer renderer;
    AttachCanvases(renderer);
    renderer.BuildFrame(width, height);
    return renderer.Capture();
}

// Writes `shot` to the screenshot folder; false with the reason in `error`.
inline bool SaveScreenshot(const Texture& shot, const std::string& name, std::string& error) {
    const auto dir = std::filesystem::temp_directory_path() / "hd_ui_screens";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return shot.WritePng((dir / (name + ".png")).string(), error);
}

}  // namespace Engine::UI::Testing
