/*
 * Drives a WindowDriver through whole frames on a headless window and checks what reaches the
 * world, the callbacks and the window. A test injects events, steps the pump or runs the frame
 * loop, then reads the counts and rectangles the window kept. The window is opened before the
 * driver is built, and the driver is declared after pump and window, so it is destroyed first and
 * can still take its hooks off the world. Quads are given with y up, while damage and captured
 * pixels count rows from the top.
 */
#include "engine/render/window_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/frame_loop.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/render/headless_window_backend.h"

namespace Engine {
namespace {

// Writes focus and pause notices into one list as words, so a test can compare the order across
// both kinds and notice a repeated one.
class FocusLog : public Behaviour {
public:
    std::vector<std::string> log;

protected:
    void OnApplicationFocus(bool focus) override { log.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
};

TEST(WindowDriverTest, EventsReachTheWorldAndTheFirstFramePresentsTheTable) {
    FramePump pump;
    HeadlessWindowBackend window;
    std::string error;
    ASSERT_TRUE(window.Open({"t", 320, 200}, error));
    WindowDriver driver(pump.GetWorld(), window);
    std::vector<std::pair<int, int>> sizes;
    driver.onResized = [&](int w, int h) { sizes.emplace_back(w, h); };
    auto focus = GameObject::Create("f")->AddComponent<FocusLog>();

    // These four wait in the window until the step, which handles them in one input phase in this
    // order.
    window.Inject({WindowEvent::Kind::FocusLost});
    window.Inject({WindowEvent::Kind::Paused});
    window.Inject({WindowEvent::Kind::Resumed});
    window.Inject({WindowEvent::Kind::Resized, 200, 320});
    pump.Step();
    EXPECT_EQ(focus->log, (std::vector<std::string>{"blur", "pause", "resume"}));
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{200, 320}}));
    // Input comes before rendering, so the resize is already done when the step presents its
    // single frame.
    EXPECT_EQ(window.FramesPresented(), 1);
    EXPECT_EQ(window.LastClear(), TableColor);

    int closesSeen = 0;
    driver.InputEvents.Add([&](const WindowEvent& e) { closesSeen += e.kind == WindowEvent::Kind::CloseRequested; });
    // Taken as a back step: the app goes on.
    driver.onCloseRequested = [] { return true; };
    window.Inject({WindowEvent::Kind::CloseRequested});
    pump.Step();
    EXPECT_EQ(closesSeen, 1) << "the close request reaches the input as the back key";
    // The callback answered true, so Leave() was not reached and the frame was built as usual; its
    // signature equals the presented one, which keeps the count at 1.
    EXPECT_EQ(window.FramesPresented(), 1) << "the same table again: nothing to present";
    // Not taken: the loop ends after that frame.
    driver.onCloseRequested = [] { return false; };
    window.Inject({WindowEvent::Kind::CloseRequested});
    // The limit is 100 frames, but the close is read in the input phase of the first one and asks
    // for the quit there, so the loop returns 1.
    EXPECT_EQ(FrameLoop(pump.GetWorld()).Run(100), 1) << "a close request ends the loop after that frame";
    EXPECT_EQ(closesSeen, 2);
}

// Closing the window is how a phone app is left: it loses the focus and is paused before it quits
// (the game saves there), each only once.
TEST(WindowDriverTest, ClosingTheWindowTakesTheFocusAndPausesBeforeTheQuit) {
    // `before` is injected ahead of the close request, and `log` is everything the behaviour
    // hears, from those events and from the driver's own Leave() together.
    struct Case {
        const char* name;
        std::vector<WindowEvent::Kind> before;
        std::vector<std::string> log;
    };
    // With the focus already lost, "blur" comes from the event and only "pause" from Leave(); when
    // also paused, Leave() adds nothing. Focus gained again counts as focus, so the last case
    // hears a second "blur".
    const std::vector<Case> cases = {
        {"in focus", {}, {"blur", "pause"}},
        {"focus already lost", {WindowEvent::Kind::FocusLost}, {"blur", "pause"}},
        {"already paused", {WindowEvent::Kind::FocusLost, WindowEvent::Kind::Paused}, {"blur", "pause"}},
        {"back in focus",
         {WindowEvent::Kind::FocusLost, WindowEvent::Kind::FocusGained},
         {"blur", "focus", "blur", "pause"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world and driver, since the driver remembers focus and pause and
        // the quit request belongs to the world.
        FramePump pump;
        HeadlessWindowBackend window;
        std::string error;
        ASSERT_TRUE(window.Open({"t", 320, 200}, error));
        WindowDriver driver(pump.GetWorld(), window);
        auto focus = GameObject::Create("f")->AddComponent<FocusLog>();
        for (auto kind : c.before) window.Inject({kind});
        window.Inject({WindowEvent::Kind::CloseRequested});
        EXPECT_EQ(FrameLoop(pump.GetWorld()).Run(100), 1);
        EXPECT_EQ(focus->log, c.log);
        // PresentFrame() returns before building once the quit is asked, so not even the first
        // frame, which would otherwise cover the whole window, is shown.
        EXPECT_EQ(window.FramesPresented(), 0) << "the frame that quits is not drawn";
    }
}

TEST(WindowDriverTest, InputEventsAreHandedOnAndEachFrameIsBuiltAtTheWindowSize) {
    FramePump pump;
    HeadlessWindowBackend window;
    std::string error;
    ASSERT_TRUE(window.Open({"t", 320, 200}, error));
    WindowDriver driver(pump.GetWorld(), window);
    std::vector<std::string> seen;
    driver.InputEvents.Add([&](const WindowEvent& e) {
        // Kind, position and text become one string, so a single comparison covers content and
        // order; the key event sets no position and reads "@0,0Escape".
        seen.push_back(std::to_string(static_cast<int>(e.kind)) + "@" + std::to_string(static_cast<int>(e.x)) + "," +
                       std::to_string(static_cast<int>(e.y)) + e.text);
    });
    int sourced = 0;
    driver.Frames().Sources.Add([&](DrawList& list) {
        ++sourced;
        // A red square of 10 by 10 in the bottom left corner, because y points up here.
        list.AddQuad({}, {0, 0, 10, 10}, {0, 0, 1, 1}, {255, 0, 0, 255});
    });
    WindowEvent down{WindowEvent::Kind::PointerDown};
    down.x = 12;
    down.y = 34;
    WindowEvent key{WindowEvent::Kind::KeyDown};
    key.text = "Escape";
    window.Inject(down);
    // Placed between two input events to show that it is taken out of the stream without
    // disturbing their order.
    window.Inject({WindowEvent::Kind::FocusLost});
    window.Inject(key);
    pump.Step();
    EXPECT_EQ(seen,
              (std::vector<std::string>{std::to_string(static_cast<int>(WindowEvent::Kind::PointerDown)) + "@12,34",
                                        std::to_string(static_cast<int>(WindowEvent::Kind::KeyDown)) + "@0,0Escape"}))
        << "focus changes go to the world, not to the input hook";
    EXPECT_EQ(sourced, 1);
    EXPECT_EQ(driver.Frames().LastFrame().ScreenWidth(), 320);
    EXPECT_EQ(driver.Frames().LastFrame().Items().size(), 1u);
    const auto shot = driver.Frames().Capture();
    ASSERT_TRUE(shot);
    // Row 195 from the top of 200 lies about 5 above the bottom edge, inside the red square.
    EXPECT_EQ(shot->GetPixel(5, 195), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot->GetPixel(50, 50), TableColor) << "no camera: the table colour";
}

// A card of the table (screen pixels, y up) that a test moves about.
struct MovingCard {
    Rect at{20, 20, 30, 40};
    bool shown = true;
    void Draw(DrawList& list) const {
        // The felt goes in first and the card over it, so hiding or moving the card brings the
        // felt colour back at its old place.
        list.AddQuad({}, {0, 0, 320, 200}, {0, 0, 1, 1}, {0, 90, 40, 255});
        if (shown) list.AddQuad({}, at, {0, 0, 1, 1}, {250, 250, 250, 255});
    }
};

// A window of 320×200 showing a MovingCard.
class CardWindow : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(window.Open({"t", 320, 200}, error));
        driver = std::make_unique<WindowDriver>(pump.GetWorld(), window);
        // The source reads `card` each time a frame is built, so a test changes the card's fields
        // and then steps.
        driver->Frames().Sources.Add([this](DrawList& list) { card.Draw(list); });
    }
    FramePump pump;
    HeadlessWindowBackend window;
    // Held by pointer because the driver may only be built once SetUp() has opened the window.
    std::unique_ptr<WindowDriver> driver;
    MovingCard card;
};

TEST_F(CardWindow, AStillWindowPresentsOnlyItsFirstFrameAndAMovedCardOnlyItsOwnPixels) {
    // Only the first of the 30 frames differs from what the window shows; the other 29 have the
    // same signature, so the last one reports no change.
    pump.StepFrames(30);
    EXPECT_EQ(window.FramesPresented(), 1);
    EXPECT_EQ(window.LastDamage(), (std::vector<PixelRect>{{0, 0, 320, 200}}));
    EXPECT_FALSE(driver->FrameChanged());

    // Eight pixels to the right: the old columns 20..50 and the new 28..58 overlap.
    card.at = {28, 20, 30, 40};
    pump.Step();
    EXPECT_EQ(window.FramesPresented(), 2);
    EXPECT_TRUE(driver->FrameChanged());
    ASSERT_EQ(window.LastDamage().size(), 1u) << "the old and the new place overlap: one rectangle";
    const PixelRect damage = window.LastDamage()[0];
    // Rows from the top: the card spans rows 140..180 and columns 20..58.
    EXPECT_TRUE(damage.Contains(21, 141));
    EXPECT_TRUE(damage.Contains(57, 179));
    EXPECT_FALSE(damage.Contains(100, 100));
    // The union is 38 by 40, or 1520 pixels, well under the limit of 6400, which leaves room for a
    // slightly wider rectangle.
    EXPECT_LT(damage.width * damage.height, 320 * 200 / 10) << "not the screen";

    pump.Step();
    EXPECT_EQ(window.FramesPresented(), 2) << "still again";

    // Uncovered: the window lost its pixels and gets the whole frame though nothing changed.
    window.Expose();
    pump.Step();
    EXPECT_EQ(window.FramesPresented(), 3);
    // A redraw request makes the driver hand over one rectangle of the whole frame instead of
    // comparing signatures for damage.
    EXPECT_EQ(window.LastDamage(), (std::vector<PixelRect>{{0, 0, 320, 200}}));

    // Resized: a frame of the new size, whole.
    window.Inject({WindowEvent::Kind::Resized, 300, 200});
    pump.Step();
    EXPECT_EQ(window.FramesPresented(), 4);
    EXPECT_EQ(window.LastDamage(), (std::vector<PixelRect>{{0, 0, 300, 200}}));
}

TEST_F(CardWindow, CapturesRasteriseOnlyWhatChangedSinceTheLastAndMatchAFreshRender) {
    pump.Step();
    const auto first = driver->Frames().Capture();
    // There is no earlier capture to build on, so all 64000 pixels are drawn.
    EXPECT_EQ(driver->Frames().CapturedPixels(), 320 * 200);
    EXPECT_EQ(first->GetPixel(30, 170), (Color32{250, 250, 250, 255}));

    // Far from the old place: the card now spans columns 200..230 and rows 60..100 from the top.
    card.at = {200, 100, 30, 40};
    pump.Step();
    const auto second = driver->Frames().Capture();
    // The two places are 1200 pixels each, 2400 together. One rectangle around both would be 210
    // by 120, or 25200, and break the limit of 16000, so they have to stay apart.
    EXPECT_LT(driver->Frames().CapturedPixels(), 320 * 200 / 4);
    EXPECT_EQ(second->GetPixel(30, 170), (Color32{0, 90, 40, 255})) << "the card's old place is felt again";
    EXPECT_EQ(second->GetPixel(210, 70), (Color32{250, 250, 250, 255}));
    EXPECT_EQ(first->GetPixel(30, 170), (Color32{250, 250, 250, 255})) << "an earlier capture keeps its pixels";

    // Hidden and shown again between captures, with no capture in between.
    card.shown = false;
    // This frame takes the card off its second place, and the next one shows it at a third. A
    // capture compared only with the frame just before it would miss the first change.
    pump.Step();
    card.at = {100, 20, 30, 40};
    card.shown = true;
    pump.Step();
    const auto third = driver->Frames().Capture();
    EXPECT_GT(driver->Frames().CapturedPixels(), 0);
    // The second place must be felt again, which holds only if the capture is compared with the
    // last captured frame.
    EXPECT_EQ(third->GetPixel(210, 70), (Color32{0, 90, 40, 255}));
    EXPECT_EQ(third->GetPixel(110, 170), (Color32{250, 250, 250, 255}));
    const auto again = driver->Frames().Capture();
    EXPECT_EQ(driver->Frames().CapturedPixels(), 0) << "nothing changed since";
    EXPECT_EQ(again->Pixels().size(), third->Pixels().size());
    EXPECT_TRUE(std::equal(again->Pixels().begin(), again->Pixels().end(), third->Pixels().begin()));
}

// One side of zero is enough to refuse the window, even though the other is positive.
TEST(WindowDriverTest, HeadlessWindowRejectsAnEmptySize) {
    HeadlessWindowBackend window;
    std::string error;
    EXPECT_FALSE(window.Open({"t", 0, 10}, error));
    EXPECT_EQ(error, "window size must be positive");
}

// A phone started sideways and forced upright by the game: the window turns with the screen,
// and the screen then takes the window's real size. A window the player makes wider than high
// stays so: its resize is no turn of the screen.
TEST(WindowDriverTest, TheWindowTurnsWithTheScreenButNotBackAfterTheUsersResize) {
    FramePump pump;
    // Set before the driver is built, because its constructor notes the screen's shape and later
    // turns are measured against that.
    Screen::SetProfile(*FindDeviceProfile("phone-landscape"));
    HeadlessWindowBackend window;
    std::string error;
    ASSERT_TRUE(window.Open({"t", Screen::Width(), Screen::Height()}, error));
    WindowDriver driver(pump.GetWorld(), window);
    std::vector<std::pair<int, int>> sizes;
    driver.onResized = [&](int w, int h) {
        sizes.emplace_back(w, h);
        // Completes the circle: the driver asks the window for a size, the window answers with a
        // resize, and the screen takes that size.
        Screen::SetSize(w, h);
    };
    pump.Step();
    EXPECT_TRUE(sizes.empty()) << "a window of the screen's shape stays as it is";

    Screen::SetOrientation(ScreenOrientation::Portrait);
    // The driver looks at the screen before it polls, so the request and the Resized event
    // answering it fall into the same step.
    pump.Step();
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{540, 1170}}));
    EXPECT_EQ(window.Width(), 540);
    EXPECT_EQ(window.Height(), 1170);

    window.Inject({WindowEvent::Kind::Resized, 1200, 700});
    pump.Step();
    // The second step matters: the first hands 1200 by 700 to the screen after the turn check has
    // run. Only now does the driver see a wide screen, and since the window is wide too it asks
    // for nothing.
    pump.Step();
    EXPECT_EQ(sizes.back(), (std::pair<int, int>{1200, 700}));
    EXPECT_EQ(sizes.size(), 2u) << "the player's resize is not turned back";
    EXPECT_EQ(window.Width(), 1200);
    // The profile is static state of Screen and would outlast this test, so an upright one is left
    // behind.
    Screen::SetProfile(*FindDeviceProfile("phone-portrait"));
}

}  // namespace
}  // namespace Engine
