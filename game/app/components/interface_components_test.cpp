#include "game/app/components/interface_components.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "game/me/testing/support_desk.h"

namespace Harrowdeck::App::Components {
namespace {

using Engine::UI::Testing::UiFixture;

struct ComponentsTest : ::testing::Test, UiFixture {
    float Y(Engine::GameObject& o) const { return RectOf(o).AnchoredPosition().y; }
    // An unread mark on its image with its count label.
    ZendeskUnreadMessagesMark* MakeMark() {
        auto markObject = MakeTarget<Engine::UI::Image>("Mark", *canvasObject, {0, 0}, {30, 30});
        auto label = MakeTarget<Engine::UI::Text>("Count", *markObject, {0, 0}, {30, 30});
        auto mark = markObject->AddComponent<ZendeskUnreadMessagesMark>();
        mark->_image = markObject->GetComponent<Engine::UI::Image>().get();
        mark->_countText = label->GetComponent<Engine::UI::Text>().get();
        // The caller gets a bare pointer, so the fixture holds on to the object for the length of
        // the test.
        kept.push_back(markObject);
        return mark.get();
    }
    std::vector<std::shared_ptr<Engine::GameObject>> kept;
    void Run(float seconds) {
        // The added half rounds to the nearest step: 0.3 seconds give 18 steps even if the float
        // product falls a little short.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Step();
    }
};

TEST_F(ComponentsTest, SlidingPanelStartsAboveItsPlaceAndSlidesDownAfterADelay) {
    auto panel = MakeRect("Panel", *canvasObject, {0, -100}, {200, 80});
    auto moving = panel->AddComponent<MovingObject>();
    // -100 from the template plus the offset of 300.
    EXPECT_FLOAT_EQ(Y(*panel), 200);
    EXPECT_FLOAT_EQ(moving->FinalPositionY(), -100);

    moving->Move();
    moving->Move();  // the same frame: still one slide
    // Enough frames for the one-frame wait to pass and the slide to be created. Kill tells how
    // many tweens it ended: 2 would mean that the first Move had not been replaced.
    Step();
    Step();
    EXPECT_EQ(Engine::Anim::Kill(RectOf(*panel)), 1u);

    moving->Move();
    // 18 frames: the delay of 0.3 seconds starts after the waited frame, so the panel hasn't moved
    // yet.
    Run(0.3f);
    EXPECT_FLOAT_EQ(Y(*panel), 200);
    // 0.9 seconds in all, inside the slide, which needs about 1.3 with its delay.
    Run(0.6f);
    EXPECT_LT(Y(*panel), 200);
    EXPECT_GT(Y(*panel), -100);
    // 1.4 seconds in all, past the waited frame, the delay and the one-second slide.
    Run(0.5f);
    EXPECT_FLOAT_EQ(Y(*panel), -100);
}

TEST_F(ComponentsTest, InstantMoveLandsWithoutDelayAndAWaitingSlideCanBeDropped) {
    auto panel = MakeRect("Panel", *canvasObject, {0, 40}, {200, 80});
    auto moving = panel->AddComponent<MovingObject>();
    moving->Move();
    moving->ResetRoutine();
    // Longer than a whole slide with its delay, so a routine that was still waiting would have
    // moved the panel from 340.
    Run(2);
    EXPECT_FLOAT_EQ(Y(*panel), 340);
    moving->MoveInstant();
    Step();
    EXPECT_FLOAT_EQ(Y(*panel), 40);
}

TEST_F(ComponentsTest, SpinnerTurnsByUnscaledTimeEvenWhenTheGameIsPaused) {
    auto spinner = MakeTarget<Engine::UI::Image>("Spinner", *canvasObject, {0, 0}, {40, 40});
    spinner->AddComponent<ImageRotate>()->_speed = -180;
    Engine::Time::SetTimeScale(0);
    Run(0.5f);
    // The time scale is global, so it is put back before the check and doesn't reach other tests.
    Engine::Time::SetTimeScale(1);
    // -180 degrees a second over half a second; the tolerance takes up the rounding of 30 small
    // additions.
    EXPECT_NEAR(spinner->GetTransform().LocalEulerAngles().z, -90, 0.01);
}

TEST_F(ComponentsTest, UnreadMarkHidesBelowOneAndDropsTheNumberFromNinetyNine) {
    auto* mark = MakeMark();
    // The order of the cases matters: one mark serves them all and a hidden label keeps its text.
    // The first two find it still empty, and 99 and 1000 find the "98" set just before them.
    struct Case {
        int count;
        bool image, text;
        const char* shown;
    } cases[] = {{0, false, false, ""},  {-3, false, false, ""},  {1, true, true, "1"},
                 {98, true, true, "98"}, {99, true, false, "98"}, {1000, true, false, "98"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        mark->SetCount(c.count);
        EXPECT_EQ(mark->_image->Enabled(), c.image);
        EXPECT_EQ(mark->_countText->Enabled(), c.text);
        EXPECT_EQ(mark->_countText->GetText(), c.shown);
        // The mark sits on the image's own object, so hiding must not switch that object or the
        // component off.
        EXPECT_TRUE(mark->IsActiveAndEnabled());
    }
}

TEST_F(ComponentsTest, UnreadMarkFollowsTheDeskItIsGivenOnlyWhileEnabled) {
    auto* mark = MakeMark();
    auto desk = std::make_shared<Harrowdeck::Testing::SupportDesk>();
    desk->count = 4;
    mark->Follow(desk);
    EXPECT_EQ(desk->requests, 1) << "an enabled mark asks the desk at once";
    EXPECT_EQ(mark->_countText->GetText(), "4");
    desk->update.Raise(6);
    EXPECT_EQ(mark->_countText->GetText(), "6");
    mark->SetEnabled(false);
    // Raise sends a number without changing the desk's own count, which stays at 4; that is why
    // enabling the mark again shows "4" and neither 6 nor 9.
    desk->update.Raise(9);
    EXPECT_EQ(mark->_countText->GetText(), "6") << "not followed while disabled";
    mark->SetEnabled(true);
    EXPECT_EQ(desk->requests, 2);
    EXPECT_EQ(mark->_countText->GetText(), "4") << "the desk's own count again";
}

}  // namespace
}  // namespace Harrowdeck::App::Components
