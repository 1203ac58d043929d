/*
 * Exercises the spinner, gift box, progress ring and avatar badge on a real UI fixture by stepping
 * frames and reading transforms, colours and flags back. Seconds turns a time into frames at 60
 * per second, and the small fixture structs build and wire the parts the components expect from a
 * template. Expected values follow from the components' timelines, so a changed delay, duration or
 * start time in a component has to be matched here. Checks made right after a call, before a step,
 * cover what the component does at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/testing/ui_fixture.h"
#include "sdk/events/ui/common/badge_progress_bar.h"
#include "sdk/events/ui/common/common_avatar_badge.h"
#include "sdk/events/ui/common/common_events_gift_box.h"
#include "sdk/events/ui/common/common_events_spinner.h"

namespace Quillfern::Events::Core {
namespace {

using Engine::UI::Testing::UiFixture;

// The tests expect values such as -270, 450 and 540, so they rely on the angle coming back as it
// was set, not wrapped into 0 to 360.
float AngleZ(const Engine::Transform& t) {
    return t.LocalEulerAngles().z;
}

// Rounding instead of truncating keeps a product that lands just under a whole number from losing
// a frame.
void Seconds(UiFixture& screen, float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) screen.Step();
}

TEST(CommonEventsSpinnerTest, TurnsOnUnscaledTimeWhileEnabledAndResetsWhenDisabled) {
    UiFixture screen;
    auto object = UiFixture::MakeRect("Spinner", *screen.canvasObject, {0, 0}, {20, 20});
    auto spinner = object->AddComponent<CommonEventsSpinner>();
    Engine::Time::SetTimeScale(0);  // the game is paused: the spinner runs on
    // One frame turns it 10 degrees; the turn starts with the frame after enabling.
    Seconds(screen, 0.15f);
    // 0.15 s is 9 frames, or 90 degrees clockwise. The tolerance of 11 leaves room for one
    // 10-degree frame, as the turn may begin a frame late.
    EXPECT_NEAR(AngleZ(object->GetTransform()), -90, 11);
    Seconds(screen, 0.3f);
    EXPECT_NEAR(AngleZ(object->GetTransform()), -270, 11);
    // 45 frames in all make 450 degrees, a full turn plus 90, and the expected -90 shows that each
    // turn begins again from 0.
    Seconds(screen, 0.3f);  // the next turn
    EXPECT_NEAR(AngleZ(object->GetTransform()), -90, 11);
    // The time scale is static, so it is put back to keep later tests from running paused.
    Engine::Time::SetTimeScale(1);

    spinner->SetEnabled(false);
    EXPECT_FALSE(spinner->IsSpinning());
    // No frame is stepped between disabling and this check, so the reset has to happen inside the
    // disable call itself.
    EXPECT_EQ(AngleZ(object->GetTransform()), 0);
    Seconds(screen, 0.2f);
    EXPECT_EQ(AngleZ(object->GetTransform()), 0);
    spinner->SetEnabled(true);
    EXPECT_TRUE(spinner->IsSpinning());
}

// The gift box's angle each frame, and its turning points: the extreme
// angle within two frames of each swing's planned end.
struct GiftBoxRun {
    // Declared before box, because members are initialised in order and box's initialiser uses
    // this screen's canvas.
    UiFixture screen;
    std::shared_ptr<Engine::GameObject> box = UiFixture::MakeRect("Box", *screen.canvasObject, {0, 0}, {40, 40});
    std::shared_ptr<CommonEventsGiftBox> gift;
    std::vector<float> angles;  // angles[f]: after frame f

    GiftBoxRun() {
        auto holder = UiFixture::MakeRect("Gift", *screen.canvasObject, {0, 0}, {40, 40});
        // The holder stays inactive while the component is wired, so OnEnable waits until a test
        // activates it. Run without _box, it would return before building a sequence. The box is a
        // child of the canvas and not of the holder, so it stays active when the holder is
        // switched off.
        holder->SetActive(false);
        gift = holder->AddComponent<CommonEventsGiftBox>();
        gift->_box = &UiFixture::RectOf(*box);
        gift->_targetAngle = 15;
    }
    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) {
            screen.Step();
            angles.push_back(AngleZ(box->GetTransform()));
        }
    }
    // The extreme angle near `at` seconds after the run started.
    [[nodiscard]] float Near(float at) const {
        // angles[0] is taken after the first frame, hence the - 1: 3.1 s is frame 186, at index
        // 185. The run must extend two frames past this point, otherwise at() throws.
        const int centre = static_cast<int>(std::lround(at * 60)) - 1;
        float extreme = angles.at(static_cast<std::size_t>(centre));
        for (int f = centre - 2; f <= centre + 2; ++f) {
            const float a = angles.at(static_cast<std::size_t>(f));
            // Magnitudes are compared but the signed angle is kept, so a swing to the minus side
            // returns about -15 and not 15.
            if (std::fabs(a) > std::fabs(extreme)) extreme = a;
        }
        return extreme;
    }
};

TEST(CommonEventsGiftBoxTest, RestsThenSwingsSixTimesAndReturnsToRestForever) {
    GiftBoxRun run;
    run.gift->GetGameObject().SetActive(true);
    // Enabling puts the box at its default rest angle of 9 at once, before any frame runs.
    EXPECT_EQ(AngleZ(run.box->GetTransform()), 9);
    // One loop is 3 s of delay plus seven turns of 0.1 s, six swings and the return, so 3.7 s. Two
    // loops take 7.4 s, and 7.6 s leaves room for the last rest check.
    run.Run(7.6f);
    EXPECT_NEAR(run.angles.at(170), 9, 0.01);  // still pausing at 2.85 s
    const float swings[] = {-15, 15, -15, 15, -15, 15};
    for (int cycle = 0; cycle < 2; ++cycle) {
        // The first swing starts at 3.0 s in cycle 0 and at 6.7 s in cycle 1; swing k ends 0.1 *
        // (k + 1) later.
        const float start = 3.0f + static_cast<float>(cycle) * 3.7f;
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(testing::Message() << "cycle " << cycle << " swing " << k);
            EXPECT_NEAR(run.Near(start + 0.1f * static_cast<float>(k + 1)), swings[k], 1.0);
        }
        // The return to rest ends 0.7 s after the first swing starts, so 0.75 s falls in the next
        // loop's pause.
        EXPECT_NEAR(run.angles.at(static_cast<std::size_t>(std::lround((start + 0.75f) * 60))), 9, 0.5);
    }
}

TEST(CommonEventsGiftBoxTest, ANegativeRestAngleSwingsPlusFirstAndDisablingPutsTheBoxAtRest) {
    GiftBoxRun run;
    run.gift->SetStartAngle(-4);  // disabled: only stored
    EXPECT_FALSE(run.gift->IsAnimating());
    // With no active sequence SetStartAngle leaves the box alone, so it still has the angle it was
    // created with.
    EXPECT_EQ(AngleZ(run.box->GetTransform()), 0);
    run.gift->GetGameObject().SetActive(true);
    // The first swing ends at 3.1 s, index 185, and Near reads up to index 187; 3.15 s gives 189
    // samples, just enough.
    run.Run(3.15f);
    EXPECT_NEAR(run.Near(3.1f), 15, 1.0);

    run.gift->SetStartAngle(5);  // running: restarts from the new rest angle
    EXPECT_TRUE(run.gift->IsAnimating());
    // The restart goes through PutAtRest, so the new angle shows without a step.
    EXPECT_EQ(AngleZ(run.box->GetTransform()), 5);
    run.Run(1.0f);
    EXPECT_EQ(AngleZ(run.box->GetTransform()), 5);  // pausing again
    run.gift->GetGameObject().SetActive(false);
    EXPECT_FALSE(run.gift->IsAnimating());
    EXPECT_EQ(AngleZ(run.box->GetTransform()), 5);
}

// A progress ring: empty ring, radial fill and two dots on a test canvas.
struct RingScreen : UiFixture {
    std::shared_ptr<BadgeProgressBar> bar;
    std::shared_ptr<Engine::UI::Image> fill;
    std::shared_ptr<Engine::GameObject> dotStatic, dotDynamic;

    // Origin and direction are set on the fill before Initialize, which reads them once.
    // Initialize comes last because it also turns both dots, which must be assigned by then.
    RingScreen(int origin, bool clockwise) {
        auto root = MakeRect("Ring", *canvasObject, {0, 0}, {80, 80});
        auto back = MakeRect("Back", *root, {0, 0}, {80, 80});
        auto fillObject = MakeRect("Fill", *root, {0, 0}, {80, 80});
        fill = fillObject->AddComponent<Engine::UI::Image>();
        fill->SetType(Engine::UI::Image::Type::Filled);
        fill->SetFillMethod(Engine::UI::Image::FillMethod::Radial360);
        fill->fillOrigin = origin;
        fill->fillClockwise = clockwise;
        dotStatic = MakeRect("DotStatic", *root, {0, 0}, {80, 80});
        dotDynamic = MakeRect("DotDynamic", *root, {0, 0}, {80, 80});
        bar = root->AddComponent<BadgeProgressBar>();
        bar->_background = back->AddComponent<Engine::UI::Image>();
        bar->_loadingBar = fill;
        bar->_dotStatic = &RectOf(*dotStatic);
        bar->_dotDynamic = &RectOf(*dotDynamic);
        bar->Initialize();
    }
};

TEST(BadgeProgressBarTest, NearlyFullNeverLooksFullAndTheDotFollowsTheFill) {
    struct Case {
        const char* Name;
        int Origin;
        bool Clockwise;
        float Progress, Shown, StartAngle, DotAngle;
        bool Dots;
    };
    // Start angles follow origin * 90 + 180, so origins 0, 2 and 3 give 180, 360 and 450. The dot
    // then moves by progress * 360: a clockwise quarter from 360 ends at 270, a counter-clockwise
    // quarter from 450 at 540. Exactly 0.975 passes through unchanged because the limit test is
    // strict.
    const std::vector<Case> cases = {
        {"just short of full shows 0.975", 0, true, 0.99f, 0.975f, 180, 180 - 0.975f * 360, true},
        {"within 0.0001 of full is full", 0, true, 0.99995f, 0.99995f, 180, 180 - 0.99995f * 360, true},
        {"exactly the limit", 0, true, 0.975f, 0.975f, 180, 180 - 0.975f * 360, true},
        {"zero hides both dots", 0, true, 0, 0, 180, 180, false},
        {"clockwise from the top", 2, true, 0.25f, 0.25f, 360, 270, true},
        {"counter-clockwise from the left", 3, false, 0.25f, 0.25f, 450, 540, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RingScreen ring(c.Origin, c.Clockwise);
        EXPECT_FLOAT_EQ(ring.bar->StartAngle(), c.StartAngle);
        // Read before SetProgress, so this checks the angle that Initialize gave the static dot.
        EXPECT_FLOAT_EQ(AngleZ(ring.dotStatic->GetTransform()), c.StartAngle);
        ring.bar->SetProgress(c.Progress);
        EXPECT_FLOAT_EQ(ring.fill->FillAmount(), c.Shown);
        EXPECT_NEAR(AngleZ(ring.dotDynamic->GetTransform()), c.DotAngle, 1e-3);
        EXPECT_NEAR(ring.bar->GetAngle(c.Shown), c.DotAngle, 1e-3);
        EXPECT_EQ(ring.dotStatic->ActiveSelf(), c.Dots);
        EXPECT_EQ(ring.dotDynamic->ActiveSelf(), c.Dots);
    }
}

TEST(BadgeProgressBarTest, TheFrontColourGoesToTheFillAndDotsTheBackColourToTheRing) {
    RingScreen ring(0, true);
    // The dots are created as bare rects. SetColor looks for a Graphic on each and skips a dot
    // without one, so they need images before their colour can be checked.
    ring.dotStatic->AddComponent<Engine::UI::Image>();
    ring.dotDynamic->AddComponent<Engine::UI::Image>();
    const Engine::Color front{0.2f, 0.6f, 1, 1}, back{0.1f, 0.1f, 0.1f, 0.5f};
    ring.bar->SetColor(front, true);
    // Setting the back colour second also shows that it leaves the fill and dots in the front
    // colour.
    ring.bar->SetColor(back, false);
    EXPECT_EQ(ring.fill->GetColor(), front);
    EXPECT_EQ(ring.dotStatic->GetComponent<Engine::UI::Image>()->GetColor(), front);
    EXPECT_EQ(ring.dotDynamic->GetComponent<Engine::UI::Image>()->GetColor(), front);
    EXPECT_EQ(ring.bar->_background->GetColor(), back);
}

// An avatar badge with its parts, on its own canvas.
struct BadgeScreen : UiFixture {
    std::shared_ptr<CommonAvatarBadge> badge;
    Engine::UI::RectTransform *root = nullptr, *avatarRoot = nullptr, *lock = nullptr, *shine = nullptr;

    // Builds a badge with all its parts except the progress ring, which neither animation touches.
    // The root's position (10, 4) is where the arrival has to end, and its width of 64 is where it
    // has to start.
    BadgeScreen() {
        auto object = MakeRect("Badge", *canvasObject, {0, 0}, {64, 64});
        auto canvas = object->AddComponent<Engine::UI::Canvas>();
        object->AddComponent<Engine::UI::GraphicRaycaster>();
        auto rootObject = MakeRect("AnimationRoot", *object, {10, 4}, {64, 64});
        auto avatarObject = MakeRect("AvatarRoot", *rootObject, {0, 0}, {56, 56});
        auto lockObject = MakeRect("Lock", *rootObject, {20, -20}, {16, 16});
        auto shineObject = MakeRect("Shine", *rootObject, {0, 0}, {30, 30});
        auto shadowObject = MakeRect("AvatarShadow", *rootObject, {0, 0}, {60, 60});
        badge = object->AddComponent<CommonAvatarBadge>();
        badge->_canvas = canvas;
        badge->_animationRootRt = root = &RectOf(*rootObject);
        badge->_avatarRootRt = avatarRoot = &RectOf(*avatarObject);
        badge->_lockerRt = lock = &RectOf(*lockObject);
        badge->_shineRt = shine = &RectOf(*shineObject);
        badge->_avatarCg = avatarObject->AddComponent<Engine::UI::CanvasGroup>();
        badge->_noInternetCg = lockObject->AddComponent<Engine::UI::CanvasGroup>();
        badge->_avatarShadow = shadowObject->AddComponent<Engine::UI::Image>();
        badge->_button = rootObject->AddComponent<Engine::UI::Button>();
        Step();
    }
};

// The expected timeline is the slide until 0.5 s, the pops until 0.85 s, the reveal at 0.85 s and
// the shine from 1.05 to 2.05 s. Each block below steps to a point between those times.
TEST(CommonAvatarBadgeTest, ThePromoArrivalPlaysInItsOrderAboveTheNeighbours) {
    BadgeScreen screen;
    // Starting inactive shows that the animation activates the badge itself.
    screen.badge->GetGameObject().SetActive(false);
    screen.badge->DoPromoAnimation(40);
    EXPECT_TRUE(screen.badge->GetGameObject().ActiveSelf());
    // The starting pose is set inside the call, so it is checked before the first frame: x is the
    // root's width, and y keeps its resting value.
    EXPECT_EQ(screen.root->AnchoredPosition(), (Engine::Vector2{64, 4}));
    EXPECT_EQ(screen.shine->AnchoredPosition(), (Engine::Vector2{-20, 25}));
    EXPECT_EQ(screen.avatarRoot->LocalScale().x, 0);
    EXPECT_EQ(screen.badge->_avatarCg->alpha, 0);
    EXPECT_TRUE(screen.badge->_canvas->overrideSorting);
    EXPECT_EQ(screen.badge->_canvas->sortingOrder, 40);

    Seconds(screen, 0.45f);
    EXPECT_GT(screen.root->AnchoredPosition().x, 10);
    EXPECT_EQ(screen.lock->LocalScale().x, 0);  // pops in from 0.5 s
    Seconds(screen, 0.1f);
    // At 0.55 s the slide is over and the root is back exactly where it was, while the avatar
    // stays transparent until 0.85 s.
    EXPECT_EQ(screen.root->AnchoredPosition(), (Engine::Vector2{10, 4}));
    EXPECT_EQ(screen.badge->_avatarCg->alpha, 0);
    Seconds(screen, 0.35f);  // 0.9 s
    EXPECT_EQ(screen.badge->_avatarCg->alpha, 1);
    EXPECT_EQ(screen.badge->_noInternetCg->alpha, 1);
    EXPECT_NEAR(screen.lock->LocalScale().x, 1, 1e-3);
    EXPECT_NEAR(screen.badge->_avatarShadow->GetColor().a, 1, 1e-3);
    EXPECT_TRUE(screen.badge->_canvas->overrideSorting);
    // 0.45 + 0.1 + 0.35 + 1.2 = 2.1 s, just past the shine's end at 2.05 s, so OnComplete has run
    // and the sorting override is off.
    Seconds(screen, 1.2f);  // 2.1 s
    EXPECT_NEAR(screen.shine->AnchoredPosition().x, 20, 1e-3);
    EXPECT_NEAR(screen.shine->AnchoredPosition().y, -27, 1e-3);
    EXPECT_FALSE(screen.badge->_canvas->overrideSorting);
}

TEST(CommonAvatarBadgeTest, AClickPulsesAndCallsItsActionAtThePeak) {
    BadgeScreen screen;
    int clicks = 0;
    screen.badge->Subscribe([&] { ++clicks; });
    screen.badge->SetInteractable(false);
    EXPECT_FALSE(screen.badge->Interactable());
    // Switched back on because the clicks at the end of the test have to reach the handler.
    screen.badge->SetInteractable(true);

    int done = 0;
    // The animation is started directly and Subscribe's handler does not play it, so done and
    // clicks are counted separately.
    screen.badge->DoAnimateClick([&] { ++done; });
    Seconds(screen, 0.05f);
    EXPECT_EQ(done, 0);
    // 3 + 4 frames make about 0.117 s, just past the callback at 0.1 s. Shrinking has begun by
    // then, so the scale is only near 1.2.
    Seconds(screen, 0.07f);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(screen.root->LocalScale().x, 1.2f, 0.05f);
    // 22 frames, about 0.37 s, are past the pulse's full length of 0.1 + 0.2 s.
    Seconds(screen, 0.25f);
    EXPECT_FLOAT_EQ(screen.root->LocalScale().x, 1);

    screen.Click({210, 154});
    EXPECT_EQ(clicks, 1);
    screen.badge->Unsubscribe();
    // The same point hit the button a moment ago, so an unchanged count means that the handler is
    // gone.
    screen.Click({210, 154});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Quillfern::Events::Core
