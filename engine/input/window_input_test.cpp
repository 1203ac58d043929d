/*
 * Feeds window events through a headless window, a WindowDriver and one pump step, then reads the
 * InputState they produce. Name and event conversion is also checked directly, without a window.
 * Current() is state shared beyond one test, so the first test clears it before connecting the
 * window and again at its end.
 */
#include "engine/input/window_input.h"

#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "engine/render/headless_window_backend.h"
#include "engine/render/window_driver.h"

namespace Engine::Input {
namespace {

TEST(WindowInputTest, WindowEventsBecomePointersAndKeysInTheSameFrame) {
    FramePump pump;
    HeadlessWindowBackend window;
    std::string error;
    ASSERT_TRUE(window.Open({}, error)) << error;
    WindowDriver driver(pump.GetWorld(), window);
    Current().Clear();
    ConnectWindow(driver, pump.GetWorld());

    WindowEvent down{WindowEvent::Kind::PointerDown};
    down.x = 10;
    down.y = 20;
    window.Inject(down);
    // The pointer id sets the two presses apart: the default id acts as mouse button 0, id 2 as a
    // touch. The mouse must therefore stay at 10, 20.
    WindowEvent finger{WindowEvent::Kind::PointerDown};
    finger.pointerId = 2;
    finger.x = 50;
    finger.y = 60;
    window.Inject(finger);
    WindowEvent esc{WindowEvent::Kind::KeyDown};
    esc.text = "Escape";
    window.Inject(esc);
    pump.Step();
    const InputState& in = Current();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_EQ(in.MousePosition(), (Vector2{10, 20}));
    ASSERT_EQ(in.Touches().size(), 1u);
    EXPECT_EQ(in.Touches()[0].fingerId, 2);
    EXPECT_EQ(in.Touches()[0].position, (Vector2{50, 60}));
    EXPECT_TRUE(in.BackPressed());
    Current().Clear();
}

TEST(WindowInputTest, KeyNamesAndOtherEvents) {
    EXPECT_EQ(KeyFromName("Left Shift"), KeyCode::Shift);
    EXPECT_EQ(KeyFromName("Keypad Enter"), KeyCode::Return);
    EXPECT_EQ(KeyFromName("Space"), KeyCode::Space);
    EXPECT_EQ(KeyFromName("F13"), KeyCode::None);
    // A key name without a KeyCode yields no event at all, rather than an event carrying
    // KeyCode::None.
    WindowEvent unknown{WindowEvent::Kind::KeyDown};
    unknown.text = "F13";
    EXPECT_FALSE(FromWindowEvent(unknown));
    EXPECT_FALSE(FromWindowEvent(WindowEvent{WindowEvent::Kind::Resized}));
    auto close = FromWindowEvent(WindowEvent{WindowEvent::Kind::CloseRequested});
    ASSERT_TRUE(close);
    EXPECT_EQ(close->kind, InputEvent::Kind::CloseRequested);
}

}  // namespace
}  // namespace Engine::Input
