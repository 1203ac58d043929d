#include "engine/render/sdl/sdl_window_backend.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Runs under SDL_VIDEODRIVER=dummy (set for every test): no display opens.
TEST(SdlWindowBackendTest, OpensPresentsAndClosesWithoutADisplay) {
    SdlWindowBackend window;
    std::string error;
    ASSERT_TRUE(window.Open({"test", 64, 48}, error)) << error;
    EXPECT_EQ(window.Width(), 64);
    (void)window.PollEvents();
    window.Present(TableColor);
    window.Close();
    window.Close();
    EXPECT_FALSE(window.Open({"test", 0, 48}, error));
}

}  // namespace
}  // namespace Engine
