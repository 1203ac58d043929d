#pragma once
// FrameRenderer: builds each frame's sorted draw list — every camera without
// a target texture in depth order, then the extra sources (UI canvases) —
// and keeps the last one for the window, tests and screenshots.
//
// UI layers add themselves with Sources.Add: the callback gets the list
// being built and adds its items (usually with key.stage =
// DrawStage::Overlay for overlay canvases, or a camera's depth for canvases
// drawn by a camera). One FrameRenderer is current at a time.
//
// Each built frame comes with its signature, which tells whether the next
// frame changed anything and where. Capture rasterises only when called, and
// then only where the frame changed since the last capture.

#include <memory>

#include "engine/core/callback_list.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_list_diff.h"
#include "engine/render/texture.h"

namespace Engine {

class FrameRenderer {
public:
    FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;
    ~FrameRenderer();

    // The renderer made last that still exists, or null.
    [[nodiscard]] static FrameRenderer* Current();

    // Called while a frame is built, after the cameras, in the order added.
    CallbackList<DrawList&> Sources;

    // Builds, sorts and keeps the frame for a screen of width×height pixels.
    const DrawList& BuildFrame(int width, int height);
    [[nodiscard]] const DrawList& LastFrame() const { return _list; }
    // The last frame's signature (not valid before the first frame).
    [[nodiscard]] const FrameSignature& Signature() const { return _signature; }
    // The background of the first camera drawn in the last frame, or the
    // table colour when no camera drew.
    [[nodiscard]] Color32 ClearColor() const { return _clear; }

    // The last frame rasterised into a new texture of its screen size (or
    // of width×height). Null before the first frame.
    [[nodiscard]] std::shared_ptr<Texture> Capture() const;
    [[nodiscard]] std::shared_ptr<Texture> Capture(int width, int height) const;

    // The pixels the last Capture rasterised (tests read them).
    [[nodiscard]] long CapturedPixels() const { return _capturedPixels; }

private:
    DrawList _list;
    FrameSignature _signature;
    // The last capture and what it showed, brought up to date by the next one.
    mutable std::shared_ptr<Texture> _captured;
    mutable FrameSignature _capturedSignature;
    mutable long _capturedPixels = 0;
    Color32 _clear = TableColor;
    bool _built = false;
    FrameRenderer* _previous = nullptr;
};

}  // namespace Engine
