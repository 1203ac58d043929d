#include "engine/render/window_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/frame_loop.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/render/headless_window_backend.h"

namespace Engine {
namespace {

class FocusLog : public Behaviour {
public:
    std::vector<std::string> log;

protected:
    void OnApplicationFocus(bool focus) override { log.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
};

TEST(WindowDriverTest, EventsReachTheWorldAndEveryFramePresentsTheTable) {
    FramePump pump;
    HeadlessWindowBackend window;
    std::string error;
    ASSERT_TRUE(window.Open({"t", 320, 200}, error));
    WindowDriver driver(pump.GetWorld(), window);
    std::vector<std::pair<int, int>> sizes;
    driver.onResized = [&](int w, int h) { sizes.emplace_back(w, h); };
    auto focus = GameObject::Create("f")->AddComponent<FocusLog>();

    window.Inject({WindowEvent::Kind::FocusLost});
    window.Inject({WindowEvent::Kind::Paused});
    window.Inject({WindowEvent::Kind::Resumed});
    window.Inject({WindowEvent::Kind::Resized, 200, 320});
    pump.Step();
    EXPECT_EQ(focus->log, (std::vector<std::string>{"blur", "pause", "resume"}));
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{200, 320}}));
    EXPECT_EQ(window.FramesPresented(), 1);
    EXPECT_EQ(window.LastClear(), TableColor);

    window.Inject({WindowEvent::Kind::CloseRequested});
    EXPECT_EQ(FrameLoop(pump.GetWorld()).Run(100), 1) << "a close request ends the loop after that frame";
}

TEST(WindowDriverTest, HeadlessWindowRejectsAnEmptySize) {
    HeadlessWindowBackend window;
    std::string error;
    EXPECT_FALSE(window.Open({"t", 0, 10}, error));
    EXPECT_EQ(error, "window size must be positive");
}

}  // namespace
}  // namespace Engine
