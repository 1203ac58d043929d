#include "engine/render/sdl/sdl_window_backend.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"

namespace Engine {
namespace {

// Runs under SDL_VIDEODRIVER=dummy (set for every test): no display opens.
TEST(SdlWindowBackendTest, OpensPresentsAndClosesWithoutADisplay) {
    SdlWindowBackend window;
    std::string error;
    ASSERT_TRUE(window.Open({"test", 64, 48}, error)) << error;
    EXPECT_EQ(window.Width(), 64);
    (void)window.PollEvents();
    DrawList frame;
    frame.Clear(64, 48);
    window.Present(frame, TableColor);
    window.Close();
    window.Close();
    EXPECT_FALSE(window.Open({"test", 0, 48}, error));
}

TEST(SdlWindowBackendTest, FitsTheDisplayKeepingTheAspect) {
    struct Case {
        int w, h, areaW, areaH, wantW, wantH;
    };
    const Case cases[] = {
        {1080, 2340, 1920, 1050, 436, 945},  // phone on a laptop: 90% of the height
        {400, 300, 1920, 1050, 400, 300},    // small enough: unchanged
        {2048, 1536, 1600, 2000, 1520, 1140},  // tablet on a tall display: 95% of the width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " in " << c.areaW << "x" << c.areaH);
        const FittedSize got = FitToDisplay(c.w, c.h, c.areaW, c.areaH);
        EXPECT_EQ(got.width, c.wantW);
        EXPECT_EQ(got.height, c.wantH);
    }
}

}  // namespace
}  // namespace Engine
