// The event screen's opening animations over a live event from the stand-in
// server, on the engine clock: the reveal of new rewards (new and old look),
// its records and its stop part way, its particle effects (the gift box's
// burst, the items' sparks, the old look's trails), the won event's last
// reward, the start animation of a running event and the appear fade, with
// pixel probes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/template_parts.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/events/types/preparation/ui/button/button_with_themed_selection_states.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_complex_particle_system.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_particle_systems_container.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_items_container.h"
#include "sdk/events/types/preparation/ui/gift_box/event_preparation_gift_box_animation.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_item.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_levels_panel.h"
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animation_reveal.h"
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_appear_animation.h"
#include "sdk/events/types/preparation/ui/screen/testing/preparation_screen_fixture.h"
#include "sdk/events/ui/common/common_events_gift_box.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Event::Preparation {
namespace {

using Testing::PreparationScreenTest;
using Kind = EventPreparationScreenAnimationKind;

constexpr Engine::Color32 StarColor{250, 210, 60, 255};
constexpr Engine::Color32 SnowmanColor{200, 60, 60, 255};

// Four levels, three rewards: level 1 shows the star, level 2 replaces the tree by the snowman, level 3 (the
// last) takes the star away again.
std::string LevelsPackage() {
    const auto level = [](const char* id, std::vector<std::string> hide, std::vector<std::string> show) {
        LevelBalance l;
        l.levelId = id;
        l.difficulty = 1;
        l.hideItemIds.assign(hide.begin(), hide.end());
        l.showItemIds.assign(show.begin(), show.end());
        return l;
    };
    SegmentBalance segment;
    segment.balance.emplace();
    segment.balance->push_back(level("l0", {}, {}));
    segment.balance->push_back(level("l1", {}, {"star"}));
    segment.balance->push_back(level("l2", {"tree"}, {"snowman"}));
    segment.balance->push_back(level("l3", {"star"}, {}));
    segment.startItemIds.emplace();
    segment.startItemIds->push_back("tree");
    return Testing::LevelsPackageBytes({{"balance", Testing::Serialized(Testing::Balance({segment}))}});
}

std::string FieldWithThreeItems() {
    return R"({"_background":"field_background","_landscapeSize":[240,320],"_items":{"_items":[)"
           R"({"_id":"tree","_sprite":"item_tree","_position":[100,40],"_sortingIndex":1},)"
           R"({"_id":"star","_sprite":"item_star","_position":[70,230],"_sortingIndex":2},)"
           R"({"_id":"snowman","_sprite":"item_snowman","_position":[150,230],"_sortingIndex":3}]}})";
}

Testing::ResourcesBundle Resources(bool isNewAnimations = true) {
    return Testing::ResourcesAssets(
        FieldWithThreeItems(), "", isNewAnimations,
        {{{"item_star", "Bytes"}, Testing::ScenePng(24, 24, StarColor, StarColor)},
         {{"item_snowman", "Bytes"}, Testing::ScenePng(30, 40, SnowmanColor, SnowmanColor)}});
}

Engine::Vector2 CentreOf(const Engine::UI::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

class ScreenAnimationsTest : public PreparationScreenTest {
protected:
    // The event at `currentLevel` with nothing shown yet, its screen opened until the reveal starts (the window
    // takes input once its appear fade ended, and the strategy one frame after that).
    void OpenAt(int currentLevel, bool isWin = false, bool isNewAnimations = true,
                const char* profile = "phone-portrait", const char* code = "en") {
        Begin(profile, code, Resources(isNewAnimations), LevelsPackage());
        CommonData()->SetTutorialPopUpShown(true);
        CommonData()->SetPlayButtonPressed(true);
        auto* event = Live(Id);
        event->SetCurrentLevel(currentLevel, 0);
        if (isWin) event->EventData().SetWin(true);
        ASSERT_TRUE(Type->Ui.OpenEventScreen(Id, "banner", false));
        for (int i = 0; i < 40 && !(Reveal() != nullptr && Reveal()->Animation().IsActive()); ++i) Frames(1);
        ASSERT_TRUE(View());
    }
    [[nodiscard]] EventPreparationScreenAnimationBase* Animation() const { return Screen()->Strategy()->Animation(); }
    [[nodiscard]] EventPreparationScreenAnimationReveal* Reveal() const {
        return dynamic_cast<EventPreparationScreenAnimationReveal*>(Animation());
    }
    [[nodiscard]] EventPreparationLevelsPanel& Panel() const { return *View()->LevelsPanel(); }
    // On the field and not faded away.
    [[nodiscard]] bool ItemShown(const char* id) const {
        for (const auto& item : View()->ItemsContainer()->Items()) {
            if (item->Settings().Id() == id && item->GetGameObject().ActiveInHierarchy() &&
                item->Image()->GetColor().a > 0.5f) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] EventPreparationItem* Item(const char* id) const {
        for (const auto& item : View()->ItemsContainer()->Items()) {
            if (item->Settings().Id() == id) return item.get();
        }
        return nullptr;
    }
    [[nodiscard]] bool Interactable() const {
        return View()->ActionButton()->IsInteractable() && View()->HelpButton()->IsInteractable() &&
               Panel().ItemsInteractable() && Panel().ScrollRect->Enabled();
    }
    // Frames until the reveal ends (at most `seconds`); the seconds it took.
    float RunReveal(float seconds) {
        float t = 0;
        while (Reveal() != nullptr && Reveal()->Animation().IsActive() && t < seconds) {
            Frames(1);
            t += 1.0f / 60;
        }
        return t;
    }
    void ExpectItemPixel(const Engine::Texture& shot, const char* id, Engine::Color32 color, const char* what) {
        auto* item = Item(id);
        ASSERT_NE(item, nullptr) << id;
        // The picture's snow: its lowest third.
        const auto c = static_cast<const Engine::UI::RectTransform&>(item->Image()->GetTransform()).GetWorldCorners();
        const Engine::Vector2 at{(c[0].x + c[2].x) / 2, c[0].y + (c[2].y - c[0].y) / 6};
        UI::Testing::ExpectPixel(shot, Engine::Screen::SafeArea(), at,
                                 Engine::Color{color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1}, what, 12);
    }
};

TEST_F(ScreenAnimationsTest, TwoRewardsPlayTwoCyclesAndAreRecordedBeforeTheyPlay) {
    OpenAt(3);
    ASSERT_EQ(Animation()->Kind(), Kind::NewItems);
    ASSERT_EQ(Reveal()->AwardedLevelsInfoList().size(), 2U);
    EXPECT_EQ(Live(Id)->LastAwardedLevelIndex(), 2) << "both rewards count as shown as soon as the reveal starts";
    EXPECT_FALSE(Interactable());
    EXPECT_EQ(Animation()->LevelsPanelIndex(), 0) << "the panel starts at the first new reward";
    EXPECT_TRUE(ItemShown("tree"));
    EXPECT_FLOAT_EQ(Item("star")->Image()->GetColor().a, 0) << "the star waits, transparent";

    // Half-way through the first cycle's burst: the clone flies, the entry's own box is put away.
    Frames(static_cast<int>((EventPreparationScreenAnimationReveal::IntervalSeconds + 0.6f) * 60));
    auto* clone = Reveal()->GiftBoxAnimation();
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->GetGameObject().ActiveInHierarchy());
    ASSERT_NE(Panel().GetItem(0), nullptr);
    EXPECT_FALSE(Panel().GetItem(0)->GiftBox()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shot("preparation_event_screen_reveal_phone-portrait"));
    EXPECT_EQ(TopId(), "ge_screen");

    const float took = RunReveal(30);
    EXPECT_FALSE(Reveal()->Animation().IsActive()) << "the reveal ends";
    // Two cycles of pause, burst (91/59 s), items and scroll (0.4 s) at the least.
    EXPECT_GT(took, 2 * (0.5f + 91.0f / 59 + 0.4f));
    EXPECT_TRUE(ItemShown("star"));
    EXPECT_TRUE(ItemShown("snowman"));
    EXPECT_FALSE(ItemShown("tree")) << "the snowman replaced the tree";
    EXPECT_TRUE(Interactable());
    EXPECT_TRUE(View()->ActionButton()->ChangeStateWithAnimation);
    EXPECT_EQ(Animation()->LevelsPanelIndex(), 2) << "the panel moved on to the reward being played for";
    EXPECT_EQ(TopId(), "ge_screen") << "no finish popup for an event still running";
    Frames(30);
    auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
    ASSERT_TRUE(shot);
    ExpectItemPixel(*shot, "star", StarColor, "the star");
    ExpectItemPixel(*shot, "snowman", SnowmanColor, "the snowman");
    EXPECT_TRUE(Shot("preparation_event_screen_revealed_phone-portrait"));
}

// Both looks leave the field as the records say.
class ScreenRevealLookTest : public ScreenAnimationsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScreenRevealLookTest, EndsWithTheFieldTheRecordsSay) {
    const bool isNew = GetParam();
    OpenAt(3, false, isNew);
    EXPECT_EQ(Animation()->Kind(), isNew ? Kind::NewItems : Kind::NewItemsOld);
    RunReveal(30);
    EXPECT_FALSE(Reveal()->Animation().IsActive());
    EXPECT_TRUE(ItemShown("star"));
    EXPECT_TRUE(ItemShown("snowman"));
    EXPECT_FALSE(ItemShown("tree"));
    EXPECT_NEAR(Item("snowman")->Image()->GetColor().a, 1, 0.01f);
    EXPECT_TRUE(Interactable());
}

// Particles alive in the systems of `effect`, and whether any of them still emits.
std::size_t ParticlesOf(EventPreparationComplexParticleSystem& effect) {
    std::size_t count = 0;
    for (auto* ps : effect.ParticleSystems()) count += ps->Particles().size();
    return count;
}
bool Emitting(EventPreparationComplexParticleSystem& effect) {
    for (auto* ps : effect.ParticleSystems()) {
        if (ps->IsPlaying()) return true;
    }
    return false;
}
int Brightness(const Engine::Texture& shot, Engine::Vector3 at) {
    const auto c = shot.GetPixel(static_cast<int>(at.x), shot.Height() - 1 - static_cast<int>(at.y));
    return c.r + c.g + c.b;
}

// The gift box bursts from the window's own effect as it opens, once, and the burst ends.
TEST_P(ScreenRevealLookTest, TheGiftBoxBurstsAsItOpensAndTheBurstEnds) {
    const bool isNew = GetParam();
    OpenAt(3, false, isNew);
    auto* container = View()->ParticleSystemsContainer();
    ASSERT_NE(container, nullptr) << "the window template carries the effects";
    auto* burst = isNew ? container->_newGiftBoxParticleSystem : container->_giftBoxParticleSystem;
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(&Engine::TopOf(burst->GetTransform()), &Engine::TopOf(View()->GetTransform()))
        << "the window plays its own copy of the effect";
    const float opening =
        EventPreparationScreenAnimationReveal::IntervalSeconds +
        EventPreparationGiftBoxAnimation::ParticlesKeyframe / EventPreparationGiftBoxAnimation::KeyframesPerSecond;
    Frames(static_cast<int>((opening - 0.1f) * 60));
    EXPECT_EQ(ParticlesOf(*burst), 0U) << "nothing before the box opens";
    Frames(12);
    EXPECT_TRUE(Emitting(*burst));
    EXPECT_GT(ParticlesOf(*burst), 30U) << "the burst";
    Frames(6);
    const auto at = burst->GetTransform().Position();
    auto midBurst = Engine::UI::Testing::CaptureCanvases(width, height);
    ASSERT_TRUE(midBurst);
    if (isNew) {
        EXPECT_TRUE(Shot("preparation_event_screen_gift_burst_phone-portrait"));
    }
    Frames(static_cast<int>(1.3f * 60));
    EXPECT_FALSE(Emitting(*burst));
    EXPECT_EQ(ParticlesOf(*burst), 0U) << "the burst is over before the next reward's box opens";
    auto after = Engine::UI::Testing::CaptureCanvases(width, height);
    ASSERT_TRUE(after);
    EXPECT_GT(Brightness(*midBurst, at), Brightness(*after, at) + 150) << "the burst lights up where the box opened";
}

// Each shown item gets its effect on itself once it starts to show (the old look flies a trail to it first), and
// every effect of the window has ended soon after the reveal.
TEST_P(ScreenRevealLookTest, ItemEffectsBurstOnTheirItemsAndEveryEffectEnds) {
    const bool isNew = GetParam();
    OpenAt(2, false, isNew);
    auto* container = View()->ParticleSystemsContainer();
    ASSERT_NE(container, nullptr);
    auto* star = Item("star");
    ASSERT_NE(star, nullptr);
    float t = 0, firstOnStar = -1;
    std::size_t mostInTrail = 0;
    while (Reveal()->Animation().IsActive() && t < 10) {
        Frames(1);
        t += 1.0f / 60;
        for (const auto& effect :
             star->GetGameObject().GetComponentsInChildren<EventPreparationComplexParticleSystem>()) {
            if (firstOnStar < 0 && ParticlesOf(*effect) > 0) firstOnStar = t;
        }
        if (container->_trailParticleSystem != nullptr)
            mostInTrail = std::max(mostInTrail, ParticlesOf(*container->_trailParticleSystem));
    }
    EXPECT_TRUE(ItemShown("star"));
    EXPECT_GT(firstOnStar, EventPreparationScreenAnimationReveal::IntervalSeconds +
                               EventPreparationGiftBoxAnimation::LengthKeyframes /
                                   EventPreparationGiftBoxAnimation::KeyframesPerSecond)
        << "the star's sparks come after the gift box's burst";
    if (isNew) {
        EXPECT_EQ(mostInTrail, 0U) << "the new look has no trails";
    } else {
        EXPECT_GT(mostInTrail, 10U) << "the trail emits as it flies to the star";
    }
    Frames(90);
    for (const auto& ps :
         View()->GetGameObject().GetComponentsInChildren<Engine::Anim::ParticleSystem>(Engine::IncludeInactive::Yes)) {
        EXPECT_FALSE(ps->IsAlive()) << ps->GetTransform().Parent()->GetGameObject().Name() << "/" << ps->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, ScreenRevealLookTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "new" : "old"); });

// Closing the screen part way stops the reveal; the rewards stay recorded, so the next opening shows the field as
// it ends, without a reveal, and the screen takes taps.
TEST_F(ScreenAnimationsTest, ClosingPartWayStopsTheRevealForGood) {
    OpenAt(3);
    Frames(60);
    ASSERT_TRUE(Reveal()->Animation().IsActive());
    BackKey();
    Settle();
    EXPECT_EQ(TopId(), "");
    EXPECT_EQ(Live(Id)->LastAwardedLevelIndex(), 2);

    ASSERT_TRUE(Type->Ui.OpenEventScreen(Id, "banner", false));
    Settle();
    ASSERT_TRUE(View());
    EXPECT_EQ(Animation()->Kind(), Kind::NoNewItems);
    EXPECT_TRUE(ItemShown("star"));
    EXPECT_TRUE(ItemShown("snowman"));
    EXPECT_FALSE(ItemShown("tree"));
    Frames(90);
    EXPECT_TRUE(Interactable());
}

// A won event's last reward ends with the panel fading away, and the finish popup opens only after it.
TEST_F(ScreenAnimationsTest, AWonEventsLastRewardHidesThePanelThenOffersTheFinishPopup) {
    OpenAt(3, true);
    ASSERT_EQ(Reveal()->AwardedLevelsInfoList().size(), 3U);
    EXPECT_TRUE(Reveal()->AwardedLevelsInfoList().back().IsLast);
    Frames(120);
    EXPECT_EQ(TopId(), "ge_screen") << "not while the reveal plays";
    EXPECT_TRUE(Panel().GetGameObject().ActiveSelf());
    RunReveal(40);
    EXPECT_FALSE(ItemShown("star")) << "the last reward took the star away";
    Settle();
    EXPECT_FALSE(Panel().GetGameObject().ActiveSelf()) << "the panel faded away";
    EXPECT_NE(TopId(), "ge_screen") << "the finish popup is on top";
    EXPECT_TRUE(Live(Id)->EventData().NeedSkipFinishPopup());
}

// A won event whose rewards were all shown: the panel stays away and the finish popup opens once the screen takes
// input, only the first time.
TEST_F(ScreenAnimationsTest, TheCompletedScreenHidesThePanelAndOffersTheFinishPopupOnce) {
    Begin("phone-portrait", "en", Resources(), LevelsPackage());
    CommonData()->SetTutorialPopUpShown(true);
    auto* event = Live(Id);
    event->SetCurrentLevel(3, 0);
    event->SetLastAwardedLevel(3);
    event->EventData().SetWin(true);
    event->SetState(PreparationEventState::Finished);
    Frames(2);
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first opening" : "second opening");
        ASSERT_TRUE(Type->Ui.OpenEventScreen(Id, "banner", false));
        Frames(1);
        ASSERT_EQ(Animation()->Kind(), Kind::Completed);
        EXPECT_FALSE(Panel().GetGameObject().ActiveSelf());
        EXPECT_EQ(TopId(), "ge_screen") << "nothing covers the screen before it takes input";
        Settle();
        EXPECT_EQ(TopId() != "ge_screen", first);
        EXPECT_TRUE(event->EventData().NeedSkipFinishPopup());
        manager->CloseAll();
        Settle();
    }
}

// Nothing new: the panel starts one entry early without gift boxes and no taps; the start animation scrolls to
// the current reward, fills its ring and pops its box. Stopping it part way puts everything back.
class ScreenStartAnimationTest : public ScreenAnimationsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScreenStartAnimationTest, PopsTheGiftAndAStopPutsItBack) {
    const bool stop = GetParam();
    {
        Begin("phone-portrait", "en", Resources(), LevelsPackage());
        CommonData()->SetTutorialPopUpShown(true);
        Live(Id)->SetCurrentLevel(2, 0);
        Live(Id)->SetLastAwardedLevel(1);
        ASSERT_TRUE(Type->Ui.OpenEventScreen(Id, "banner", false));
        Frames(1);
        ASSERT_EQ(Animation()->Kind(), Kind::NoNewItems);
        EXPECT_FALSE(Interactable());
        Frames(1);
        auto* entry = Panel().GetItem(Animation()->LevelsPanelIndex());
        ASSERT_NE(entry, nullptr);
        Frames(static_cast<int>(0.3f * 60));
        EXPECT_LT(entry->GiftBox()->GetTransform().LocalScale().x, 0.5f) << "the box is still on its way";
        if (stop) {
            Panel().StopAnimations();
        } else {
            Frames(static_cast<int>(1.4f * 60));
        }
        EXPECT_FLOAT_EQ(entry->GiftBox()->GetTransform().LocalScale().x, 1);
        EXPECT_TRUE(Interactable());
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, ScreenStartAnimationTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "stopped" : "played"); });

// The appear fade: the cover is opaque as the screen shows and gone 0.3 s later.
TEST_F(ScreenAnimationsTest, TheCoverFadesOutAsTheScreenShows) {
    Begin("phone-portrait", "en", Resources(), LevelsPackage());
    CommonData()->SetTutorialPopUpShown(true);
    ASSERT_TRUE(Type->Ui.OpenEventScreen(Id, "banner", false));
    auto* cover = UI::FindPart<Engine::UI::Image>(*View(), "AppearCover");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->GetGameObject().ActiveInHierarchy());
    EXPECT_GT(cover->GetColor().a, 0.9f);
    Frames(9);
    EXPECT_GT(cover->GetColor().a, 0.1f);
    EXPECT_LT(cover->GetColor().a, 0.9f);
    Frames(12);
    EXPECT_FALSE(cover->GetGameObject().ActiveInHierarchy());
}

// The panel on the devices: its current entry's big background sits in the band above the play button.
struct PanelShotCase {
    const char* profile;
    const char* language;
};

class ScreenPanelShotTest : public ScreenAnimationsTest, public ::testing::WithParamInterface<PanelShotCase> {};

TEST_P(ScreenPanelShotTest, ShowsTheRewardPanel) {
    const auto& c = GetParam();
    OpenAt(2, false, true, c.profile, c.language);
    RunReveal(30);
    Frames(30);
    auto* entry = Panel().GetItem(Animation()->LevelsPanelIndex());
    ASSERT_NE(entry, nullptr);
    auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
    ASSERT_TRUE(shot);
    auto* number = entry->Number();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetText(), "0/1");
    // The cream big background, beside the ring's inside.
    const auto at = CentreOf(entry->Rect());
    UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {at.x + 34, at.y},
                             Engine::Color{0xFB / 255.0f, 0xF3 / 255.0f, 0xE0 / 255.0f, 1}, "the entry's background",
                             8);
    // The gift box in the ring.
    UI::Testing::ExpectPixel(*shot, Engine::Screen::SafeArea(), {at.x - 10, at.y + 6},
                             Engine::Color{0xD9 / 255.0f, 0x40 / 255.0f, 0x4D / 255.0f, 1}, "the gift box", 8);
    const auto action = CentreOf(static_cast<const Engine::UI::RectTransform&>(View()->ActionButton()->GetTransform()));
    EXPECT_GT(at.y, action.y + 40) << "the panel is above the play button";
    EXPECT_TRUE(Shot(std::string("preparation_event_screen_panel_") + c.profile + "_" + c.language));
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenPanelShotTest,
                         ::testing::Values(PanelShotCase{"phone-portrait", "en"},
                                           PanelShotCase{"tablet-landscape", "en"},
                                           PanelShotCase{"phone-portrait", "ar"}),
                         [](const auto& info) {
                             return std::string(info.param.language) + "_" +
                                    (std::string(info.param.profile) == "phone-portrait" ? "phone" : "tablet");
                         });

}  // namespace
}  // namespace Quillfern::Event::Preparation
