// The scene of the quest event screen made from its window template: the
// easing curves, the lurker path's zig-zag, facings, states and turn
// points, the runner group's lines, falls and jumps on the engine clock,
// and the scroll content's sizing, sky, islands and focus.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/screen_template.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "hd_source_dir.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/events/types/quest/ui/screen/bramble_animation_utils.h"
#include "sdk/events/types/quest/ui/screen/bramblerun_event_screens.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Events::Bramblerun {
namespace {

using Engine::Vector2;
using State = BramblerunScreenLurkerState;

// An ease vector holds the two control points as x1, y1, x2, y2. A first point on (0, 0) is
// expected to move to (1/3, 0), a second one on (1, 1) to (2/3, 1); points elsewhere pass through
// unchanged, as in the middle case.
TEST(BrambleAnimationUtilsTest, EaseVectorsBecomeCurvesWithFlatEndsWhereAControlPointSitsOnAnEnd) {
    struct Case {
        EaseVector ease;
        Engine::Anim::CubicBezier expected;
    };
    for (const auto& c :
         {Case{{0, 0, 0.58f, 1}, {1.0f / 3, 0, 0.58f, 1}}, Case{{0.25f, 0.1f, 0.25f, 1}, {0.25f, 0.1f, 0.25f, 1}},
          Case{{0.42f, 0, 1, 1}, {0.42f, 0, 2.0f / 3, 1}}}) {
        SCOPED_TRACE(testing::Message() << c.ease[0] << " " << c.ease[1] << " " << c.ease[2] << " " << c.ease[3]);
        const auto curve = BrambleAnimationUtils::CreateCurve(c.ease);
        EXPECT_FLOAT_EQ(curve.x1, c.expected.x1);
        EXPECT_FLOAT_EQ(curve.y1, c.expected.y1);
        EXPECT_FLOAT_EQ(curve.x2, c.expected.x2);
        EXPECT_FLOAT_EQ(curve.y2, c.expected.y2);
    }
    // Both ends flat: the straight line, not a division of zero by zero.
    const auto linear = BrambleAnimationUtils::CreateCurve(0, 0, 1, 1);
    // Linear is a case of its own: with both replacements applied, the points (1/3, 0) and (2/3,
    // 1) would give 3t^2 - 2t^3, which is 0.028 at t = 0.1 and misses the tolerance. At 0.5 the
    // two curves meet, so the other values of t tell them apart.
    for (float t : {0.1f, 0.3f, 0.5f, 0.9f}) EXPECT_NEAR(linear.Evaluate(t), t, 1e-4f);
}

// The screen's template in a canvas of a device's size; the scene's parts found by name.
class SceneTest : public testing::Test {
protected:
    void SetUp() override { Make("phone-portrait"); }
    void TearDown() override { Drop(); }
    // Works on an empty fixture too, so Make can start with it. The window goes before the canvas
    // that is its parent, and the static screen state is reset so that one device's values don't
    // reach the next. `scroll` and `parts` keep pointing into the destroyed window until Make
    // finds them again.
    void Drop() {
        if (window) Engine::DestroyImmediate(*window);
        if (canvas) Engine::DestroyImmediate(*canvas);
        window.reset();
        canvas.reset();
        Quillfern::Core::ScreenUtils::Reset();
    }
    // Rebuilds the whole scene, so a test may call it again for another device. A `width` above 0
    // replaces the canvas's width alone; the screen profile keeps the device's own size. `profile`
    // has to name a known device, as the result is used directly. `settings` and `sounds` are left
    // as they are.
    void Make(const char* profile, float width = 0) {
        Drop();
        const auto* device = Engine::FindDeviceProfile(profile);
        Engine::Screen::SetProfile(*device);
        Quillfern::Core::ScreenUtils::Reset();
        Quillfern::Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
        // Runs again with each Make against the one shared registry, so the registration has to
        // bear being repeated.
        RegisterBramblerunEventScreenComponents(Engine::Assets::ComponentRegistry::Shared());
        canvas = Engine::UI::RectTransform::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        static_cast<Engine::UI::RectTransform&>(canvas->GetTransform())
            .SetSizeDelta({width > 0 ? width : static_cast<float>(device->width), static_cast<float>(device->height)});
        // The template is read from the source tree, so the sizes the tests expect depend on that
        // data as well as on the code.
        Engine::Assets::TemplateStore store(std::string(HD_SOURCE_DIR) + "/data/templates/events/quest");
        auto made = store.InstantiateForScreen(BramblerunEventScreenTemplate, &canvas->GetTransform());
        ASSERT_TRUE(made.object) << made.error;
        window = made.object;
        auto vc = window->GetComponent<BramblerunEventScreenVc>();
        ASSERT_NE(vc, nullptr);
        scroll = Engine::FindPart<BramblerunEventScreenScrollContent>(*vc, "Scroll");
        ASSERT_NE(scroll, nullptr);
        auto* templates = Engine::FindPartObject(*vc, "Templates");
        ASSERT_NE(templates, nullptr);
        // The prototypes are switched off as a group. They can still be found by name below, but
        // they don't show in the scene, and Falling, which skips inactive objects, passes them
        // over.
        templates->SetActive(false);
        const auto find = [templates](const char* name) {
            return &Engine::FindDescendant(templates->GetTransform(), name)->GetGameObject();
        };
        // The list is positional, so its order has to match the fields of the templates struct.
        // The entries point at objects owned by the window and last no longer than it does.
        parts = {find("Lurker"), find("Player"), find("Chest"), find("DynamicIsland"), find("DynamicIslandTablet")};
    }
    // Uses the fixture's `settings`, so a test changes them before this call. `levels` gives one
    // lurker fewer than its value: 8 levels make 7 lurkers, 1 level makes none. The sound sink
    // writes into the fixture, which TearDown respects by destroying the scene while the fixture
    // still exists.
    void Show(std::uint32_t levels, std::uint32_t finished, std::map<std::uint32_t, std::string> enemies = {}) {
        scroll->Show(
            settings, levels, finished, enemies, "Me", [this](const std::string& id) { sounds.push_back(id); }, parts);
    }
    BramblerunEventScreenLurkers& Lurkers() const { return *scroll->Lurkers(); }
    BramblerunEventScreenPlayers& Players() const { return *scroll->Players(); }
    // Advances the engine's clock without real waiting. Calls add up: 0.05, 0.3 and 0.15 bring a
    // move to 0.5 s.
    void Frames(double seconds) { pump.StepFor(seconds); }
    // Ids start at 1 because 0 is the user's. The names follow the ids, so Rivals(3) gives 1 "A",
    // 2 "B", 3 "C".
    static std::map<std::uint32_t, std::string> Rivals(std::uint32_t count) {
        std::map<std::uint32_t, std::string> out;
        for (std::uint32_t id = 1; id <= count; ++id) out[id] = std::string(1, static_cast<char>('A' + id - 1));
        return out;
    }
    // Names for the anonymous runners. They start at "U" so that they can't equal a rival's letter
    // in these tests, where the rivals end at "J". `nameCalls` counts the calls, not the names.
    std::vector<std::string> Letters(std::uint32_t count) {
        std::vector<std::string> out;
        for (std::uint32_t i = 0; i < count; ++i) out.push_back(std::string(1, static_cast<char>('U' + i)));
        ++nameCalls;
        return out;
    }
    // Runners still falling (off the group, not yet gone).
    std::vector<BramblerunEventScreenPlayer*> Falling() const {
        // Searches the whole window and not the group, because a falling runner has already left
        // the group and hangs under another parent. The pointers don't own the runners: read them
        // before stepping past the end of the fall, which destroys the runner.
        std::vector<BramblerunEventScreenPlayer*> out;
        for (const auto& p : window->GetComponentsInChildren<BramblerunEventScreenPlayer>(Engine::IncludeInactive::No))
            if (p->IsFalling()) out.push_back(p.get());
        return out;
    }

    Engine::FramePump pump;
    std::shared_ptr<Engine::GameObject> canvas, window;
    // Borrowed from the window; the next Make or Drop ends its life.
    BramblerunEventScreenScrollContent* scroll = nullptr;
    BramblerunEventScreenTemplates parts;
    // Outlives a Make within one test, so a changed value stays in force for later cases until it
    // is set again.
    BramblerunEventScreenScrollSettings settings;
    std::vector<std::string> sounds;
    int nameCalls = 0;
};

// The columns follow from the sizes: (304 - 84) / 2 = 110. With 3 levels finished the group stands
// on lurker 2, which is Active, while 0 and 1 are Done.
TEST_F(SceneTest, ThePathZigZagsInColumnsFacesInRunsAndGivesEachLurkerItsState) {
    Show(8, 3);
    auto& path = Lurkers();
    ASSERT_EQ(path.LurkersCount(), 7U);
    EXPECT_FLOAT_EQ(path.Coefficient(), 1);
    // Lurker 84 wide in an area of 304: columns at 0 and +-110, rows 46 apart from 128.
    const std::vector<float> xs{0, -110, -110, 0, 110, 110, 0};
    // The facing changes at the second lurker of each side column: lurker 1 still faces the way
    // the path came, lurker 2 already the way it goes on.
    const std::vector<bool> reversed{true, true, false, false, false, true, true};
    const std::vector<State> states{State::Done,     State::Done,     State::Active,  State::Inactive,
                                    State::Inactive, State::Inactive, State::Inactive};
    for (std::uint32_t k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        auto* lurker = path.GetLurker(k);
        ASSERT_NE(lurker, nullptr);
        EXPECT_FLOAT_EQ(lurker->Rt().AnchoredPosition().x, xs[k]);
        EXPECT_FLOAT_EQ(lurker->Rt().AnchoredPosition().y, 128 + 46.0f * static_cast<float>(k));
        EXPECT_EQ(lurker->IsReversed(), reversed[k]);
        EXPECT_EQ(lurker->State(), states[k]);
        // A reversed lurker mirrors its picture and the place of its group.
        EXPECT_FLOAT_EQ(lurker->PlayersPositionOffset().x, reversed[k] ? 2.0f : -2.0f);
    }
    // Each lurker adds a full row, the last one too: it stands at 128 + 6 * 46 = 404 and the path
    // ends at 450.
    EXPECT_FLOAT_EQ(path.TotalHeight(), 128 + 7 * 46.0f);
    EXPECT_EQ(path.GetLurker(7), nullptr);

    // The move to the finish only passes the last lurker.
    path.MoveToNextPoint(7);
    // Position 7 equals the lurker count, so no lurker becomes Active. The move touches the lurker
    // being left, and lurker 5 keeps the state Show gave it.
    EXPECT_EQ(path.GetLurker(6)->State(), State::Done);
    EXPECT_EQ(path.GetLurker(5)->State(), State::Inactive);
}

// A turn is a pair of lurkers in the same side column, such as 1 and 2 at x -110. Its island takes
// the opposite side, x 110, and the height of the pair's second row, 128 + 2 * 46 = 220. The next
// pair, 4 and 5, gives (-110, 358).
TEST_F(SceneTest, TurnPointsLieOppositeTheTurnAndTheLastLurkersGetNone) {
    struct Case {
        std::uint32_t levels;
        std::uint32_t limiter;
        std::vector<Vector2> islands;
    };
    // 6 levels make lurkers 0 to 4. Limiter 1 shuts out lurker 4 and with it the second turn;
    // limiter 0 keeps that turn although no lurker 5 follows. Limiter 9 is larger than the number
    // of lurkers and shuts out nothing.
    for (const auto& c :
         {Case{8, 1, {{110, 220}, {-110, 358}}}, Case{6, 1, {{110, 220}}}, Case{6, 0, {{110, 220}, {-110, 358}}},
          Case{6, 9, {{110, 220}, {-110, 358}}}, Case{1, 1, {}}}) {
        SCOPED_TRACE(testing::Message() << c.levels << " levels, limiter " << c.limiter);
        settings.Lurkers.DynamicIslandsLimiter = c.limiter;
        Show(c.levels, 0);
        const auto& islands = scroll->Decorations()->DynamicIslands();
        // The scene is shown again for each case without a rebuild, so the count also proves that
        // Show drops the islands of the show before: the second case expects one after the first
        // had two.
        ASSERT_EQ(islands.size(), c.islands.size());
        for (std::size_t i = 0; i < islands.size(); ++i) {
            const auto at = static_cast<Engine::UI::RectTransform&>(islands[i]->GetTransform()).AnchoredPosition();
            EXPECT_FLOAT_EQ(at.x, c.islands[i].x);
            EXPECT_FLOAT_EQ(at.y, c.islands[i].y);
        }
    }
    // One level: no lurker, the path is only its bottom offset.
    EXPECT_EQ(Lurkers().LurkersCount(), 0U);
    EXPECT_FLOAT_EQ(Lurkers().TotalHeight(), 128);
}

TEST_F(SceneTest, ANarrowScreenShrinksTheLurkersButNotTheGroupsPlace) {
    Make("phone-portrait", 250);
    Show(4, 2);
    // About 0.77: the canvas width less 16, over the unscaled area of 304.
    const float k = (250 - 16) / 304.0f;
    EXPECT_FLOAT_EQ(Lurkers().Coefficient(), k);
    auto* lurker = Lurkers().GetLurker(1);
    EXPECT_FLOAT_EQ(lurker->Rt().LocalScale().x, k);
    // Of a row's 46 units just the lurker's 40 shrink; the gap of 6 stays. Here that gives 128 +
    // 30.8 + 6, about 164.8.
    EXPECT_FLOAT_EQ(lurker->Rt().AnchoredPosition().y, 128 + 40 * k + 6);
    EXPECT_FLOAT_EQ(lurker->PlayersPositionOffset().y, 43);
    // The group stands on the lurker of the last level finished.
    const auto at = Players().PlayersScopeHolder()->AnchoredPosition();
    EXPECT_FLOAT_EQ(at.x, lurker->PlayersPosition().x);
    EXPECT_FLOAT_EQ(at.y, lurker->PlayersPosition().y);
}

// Slots fill the lines in order, and a line is centred on the runners it really holds. Slot 1 of
// 11 opens a full line of four at -1.5 * 30 = -45; slot 1 of 3 shares its line with one other and
// stands at -15. The lines hold 11 in total, so slots 11 to 13 of 14 form one more line of three,
// 6 above the last.
TEST_F(SceneTest, TheGroupIsLaidOutLineByLineAndBeyondTheLinesByTheLastOneRaised) {
    Show(5, 0, Rivals(10));
    struct Case {
        std::uint32_t index, size;
        Vector2 at;
    };
    // Default lines: 1 (the user), 4 at y 24, 3 at y 44, 3 at y 62, 30 apart.
    for (const auto& c : {Case{0, 11, {0, 0}}, Case{1, 11, {-45, 24}}, Case{4, 11, {45, 24}}, Case{1, 3, {-15, 24}},
                          Case{5, 7, {-15, 44}}, Case{7, 11, {30, 44}}, Case{10, 11, {30, 62}}, Case{11, 14, {-30, 68}},
                          Case{13, 14, {30, 68}}}) {
        SCOPED_TRACE(testing::Message() << "slot " << c.index << " of " << c.size);
        const auto at = Players().GetFinalPlayerPosition(c.index, c.size);
        ASSERT_TRUE(at.has_value());
        EXPECT_FLOAT_EQ(at->x, c.at.x);
        EXPECT_FLOAT_EQ(at->y, c.at.y);
    }
    // The user first, each rival with its palette colour by id.
    const auto& group = Players().Players();
    ASSERT_EQ(group.size(), 11U);
    EXPECT_EQ(group[0].first, 0U);
    EXPECT_EQ(group[0].second->LabelText(), "Me");
    EXPECT_EQ(group[3].second->LabelText(), "C");
    const auto& palette = settings.Players.BackgroundsPalette;
    // The user has no palette colour by id, so rival ids count from 1: id 6 takes entry 5, wrapped
    // by the palette's size.
    EXPECT_EQ(group[6].second->BackgroundColor().r, palette[5 % palette.size()].r);
    // Later runners are drawn behind earlier ones.
    EXPECT_LT(group[10].second->GetTransform().GetSiblingIndex(), group[1].second->GetTransform().GetSiblingIndex());
}

// The count of fallers is checked against the rule of the smaller of the real and the minimal
// count. With 7 really out and one of them visible, 3 have to fall, so 2 anonymous runners are
// added. A failed user falls on top of the rivals: one rival and the user make 2, with no extras.
TEST_F(SceneTest, AMoveEliminatesTheRightRunnersAndJumpsTheGroupOnTheClock) {
    struct Case {
        const char* name;
        std::uint32_t finished;
        bool userFailed;
        std::vector<std::uint32_t> visible;
        std::uint32_t real;
        std::size_t falling;
        std::size_t extra;  // anonymous runners made to fall
    };
    for (const auto& c :
         {Case{"three visible of three", 1, false, {2, 5, 7}, 3, 3, 0},
          Case{"one visible of seven", 1, false, {4}, 7, 3, 2}, Case{"nobody", 2, false, {}, 0, 0, 0},
          Case{"the user", 1, true, {3}, 1, 2, 0}, Case{"from the start island", 0, false, {1}, 1, 1, 0}}) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, so that runners and tweens of the case before can't be
        // counted here.
        Make("phone-portrait");
        // Seeded again for each case, so a case draws the same random numbers wherever it stands
        // in the list.
        Engine::Random::SeedShared(5);
        Show(5, c.finished, Rivals(8));
        auto& group = Players();
        const auto before = group.PlayersScopeHolder()->AnchoredPosition();
        int landed = 0;
        nameCalls = 0;
        sounds.clear();
        scroll->MoveToNextPoint(
            c.userFailed, &c.visible, c.real, [this](std::uint32_t n) { return Letters(n); }, [&] { ++landed; });
        // The position, the fallers and their new parents are settled within the call, before any
        // frame runs. Just the movement takes time, so these checks come before the first Frames.
        EXPECT_EQ(group.CurrentPosition(), c.finished + 1);
        // The names are asked for once for all the extras together, and not at all when none are
        // needed.
        EXPECT_EQ(nameCalls, c.extra > 0 ? 1 : 0);
        const auto falling = Falling();
        EXPECT_EQ(falling.size(), c.falling);
        std::set<std::string> names;
        for (auto* p : falling) names.insert(p->LabelText());
        EXPECT_EQ(names.size(), c.falling) << "every falling runner has its own name";
        for (const auto id : c.visible)
            EXPECT_TRUE(std::none_of(group.Players().begin(), group.Players().end(),
                                     [id](const auto& p) { return p.first == id; }));
        EXPECT_EQ(
            std::any_of(group.Players().begin(), group.Players().end(), [](const auto& p) { return p.first == 0; }),
            !c.userFailed);
        // Eliminated at the start they fall short of the first lurker beside the group; later on their lurker.
        for (auto* p : falling) {
            auto* parent = p->GetTransform().Parent();
            if (c.finished == 0) {
                EXPECT_EQ(parent, group.PlayersScopeHolder()->Parent());
            } else {
                // `finished` counts from 1 and lurkers from 0, so the lurker being left is
                // finished - 1 and the one being reached is `finished`.
                EXPECT_EQ(parent, Lurkers().GetLurker(c.finished - 1)->LosePlayersHolder());
            }
        }

        // The squat, then the jump; the landing at 0.45 s, the bounce over by 1.1 s.
        Frames(0.05);
        EXPECT_FLOAT_EQ(group.PlayersScopeHolder()->AnchoredPosition().y, before.y);
        Frames(0.3);
        EXPECT_EQ(landed, 0);
        // The group's jump sounds once. On the start island each faller jumps as well and adds its
        // own sound, so one faller there makes two.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "bramble_players_jump"),
                  c.finished == 0 ? static_cast<long>(1 + c.falling) : 1L);
        Frames(0.15);
        EXPECT_EQ(landed, 1);
        const auto target = Lurkers().GetLurker(c.finished)->PlayersPosition();
        EXPECT_NEAR(group.PlayersScopeHolder()->AnchoredPosition().x, target.x, 0.01f);
        EXPECT_NEAR(group.PlayersScopeHolder()->AnchoredPosition().y, target.y, 0.01f);
        EXPECT_EQ(Lurkers().GetLurker(c.finished)->State(), State::Active);
        if (c.finished > 0) {
            EXPECT_EQ(Lurkers().GetLurker(c.finished - 1)->State(), State::Done);
        }
        // Brings the clock to 1.5 s, past the bounce, so the scale has to be back at exactly 1.
        Frames(1.0);
        EXPECT_FLOAT_EQ(group.PlayersScopeHolder()->LocalScale().x, 1);
        EXPECT_TRUE(Falling().empty()) << "the fallen runners are gone";
        // The rest of the group stands in its lines again.
        const auto size = static_cast<std::uint32_t>(group.Players().size());
        for (std::uint32_t i = 0; i < size; ++i) {
            const auto at = group.GetFinalPlayerPosition(i, size);
            EXPECT_NEAR(group.Players()[i].second->Rt().AnchoredPosition().x, at->x, 0.01f);
        }
    }
}

// A runner eliminated on the start island jumps with the group and comes down 50 to 69 units short of the
// group's new place, at most 20 units beside it.
TEST_F(SceneTest, ARunnerEliminatedAtTheStartFallsJustShortOfTheGroupsNewPlace) {
    // The landing place is random within limits, so several seeds are tried; the bounds below
    // allow 0.01 more for rounding.
    for (const std::uint32_t seed : {1u, 5u, 9u}) {
        SCOPED_TRACE(seed);
        Make("phone-portrait");
        Engine::Random::SeedShared(seed);
        Show(5, 0, Rivals(8));
        auto& group = Players();
        const std::vector<std::uint32_t> visible{1};
        scroll->MoveToNextPoint(
            false, &visible, 1, [this](std::uint32_t n) { return Letters(n); }, [] {});
        // Stops the test when there is no single faller, since the first entry is used next.
        // `runner` is read again after the frames, so the time stepped has to end before the fall
        // destroys it.
        const auto falling = Falling();
        ASSERT_EQ(falling.size(), 1U);
        auto& runner = static_cast<Engine::UI::RectTransform&>(falling[0]->GetTransform());
        // The squat and the fall's jump are over at 0.52 s; the group has landed by then too.
        Frames(0.55);
        // World positions, because the runner and the group are separate objects and the group's
        // place is measured after its own landing.
        const auto place = group.PlayersScopeHolder()->GetTransform().Position();
        const auto at = runner.Position();
        EXPECT_LE(std::abs(at.x - place.x), 20.01f);
        EXPECT_GE(place.y - at.y, 49.99f);
        EXPECT_LE(place.y - at.y, 69.01f);
    }
}

TEST_F(SceneTest, TheMoveAfterTheLastLurkerEndsAtTheFinish) {
    Show(3, 2, Rivals(2));
    auto& group = Players();
    bool landed = false;
    // With nobody out, the list of rivals and the name delegate may both be null. The call goes to
    // the group directly, so the path's lurkers don't take part in this move.
    group.MoveToNextPoint(false, nullptr, 0, nullptr, [&] { landed = true; });
    EXPECT_EQ(group.CurrentPosition(), 3U);
    // Waits out the bounce as well as the landing, so that the corners are measured with the group
    // at rest.
    Frames(1.2);
    EXPECT_TRUE(landed);
    const auto holder = group.PlayersScopeHolder()->GetWorldCorners()[0];
    const auto point = scroll->Background()->FinishSection()->FinishPlayersPointPosition();
    EXPECT_NEAR(holder.x, point.x, 0.5f);
    EXPECT_NEAR(holder.y, point.y, 0.5f);

    bool opened = false;
    scroll->ShowChestAnimation([&] { opened = true; });
    // The callback must wait for the animation and not run within the call.
    EXPECT_FALSE(opened);
    Frames(0.7);
    EXPECT_TRUE(opened);
    // A second report of the chest's end runs nothing more.
    opened = false;
    scroll->Background()->FinishSection()->Chest()->AnimationDone();
    EXPECT_FALSE(opened);
}

TEST_F(SceneTest, TheContentFitsThePathUnderItsTopBandOrTheViewWithASkyBand) {
    struct Case {
        const char* profile;
        std::uint32_t levels;
        float sky;
    };
    // Phone view 1170 high; tablet 768.
    for (const auto& c :
         {Case{"phone-portrait", 4, std::min((1170 - (128 + 3 * 46.0f + 340)) / 2, 200.0f)},
          Case{"phone-portrait", 12, (1170 - (128 + 11 * 46.0f + 340)) / 2}, Case{"phone-portrait", 30, 0},
          Case{"tablet-landscape", 4, (768 - (128 + 3 * 46.0f + 340)) / 2}}) {
        SCOPED_TRACE(testing::Message() << c.profile << " " << c.levels);
        Make(c.profile);
        Show(c.levels, 0);
        const float need = Lurkers().TotalHeight() + 340;
        const float view = static_cast<float>(Engine::Screen::Height());
        // The path and the 340 of the top band are set against the view, and half of the free
        // height becomes sky, at most 200. Phone, 4 levels: (1170 - 606) / 2 = 282, cut to 200.
        // Phone, 12 levels: (1170 - 974) / 2 = 98. With 30 levels the need of 1802 exceeds the
        // view and no sky is left.
        EXPECT_FLOAT_EQ(scroll->SkyHeight(), c.sky);
        EXPECT_FLOAT_EQ(scroll->ContentRoot()->Size().y, std::max(need, view));
        auto* sky = Engine::FindPartObject(*scroll, "Sky");
        EXPECT_EQ(sky->ActiveSelf(), c.sky > 0);
        // The water starts below the finish band.
        auto* water =
            static_cast<Engine::UI::RectTransform*>(&Engine::FindPartObject(*scroll, "Water")->GetTransform());
        // The offset is negative because it runs down from the top edge: with 200 of sky the water
        // starts 370 below it.
        EXPECT_FLOAT_EQ(water->OffsetMax().y, -(170 + c.sky));
        EXPECT_FLOAT_EQ(scroll->ActiveContentRoot()->Size().y, need > view ? need : need);
    }
}

TEST_F(SceneTest, TheViewOpensOnTheGroupClampedAtTheEnds) {
    struct Case {
        std::uint32_t finished;
        float target;
    };
    // 30 levels: content 128 + 29 x 46 + 340 = 1802 high in a view of 1170.
    for (const auto& c : {Case{0, 0}, Case{29, 1}, Case{14, (128 + 13 * 46.0f + 43 - 585) / (1802 - 1170)}}) {
        SCOPED_TRACE(c.finished);
        Show(30, c.finished);
        // The target is the group's height less half the view, over the scrollable rest of 632.
        // After 14 levels: 128 + 13 * 46 + 43 = 769, less 585 is 184, about 0.29. At the start the
        // value is negative and becomes 0; after 29 levels it would be 1.38 and becomes 1.
        EXPECT_NEAR(scroll->FocusTarget(), c.target, 1e-4f);
        EXPECT_TRUE(scroll->IsFocusing());
        Frames(0.6);
        EXPECT_FALSE(scroll->IsFocusing());
        EXPECT_NEAR(scroll->ScrollView()->NormalizedPosition().y, c.target, 1e-3f);
    }
    settings.Open.DisableScrollAnimationByDefault = true;
    Show(30, 29);
    // With the animation off, the view has to stand at its target straight after Show, without a
    // frame in between.
    EXPECT_FALSE(scroll->IsFocusing());
    EXPECT_NEAR(scroll->ScrollView()->NormalizedPosition().y, 1, 1e-4f);
}

// The window manager opens each screen as a copy of one loaded window: a copy's view scrolls the copy's own
// scene, and the original's stays where it was (every later copy would start from it).
TEST_F(SceneTest, ACopiedWindowScrollsItsOwnSceneAndLeavesTheOriginals) {
    auto* original = scroll->ContentRoot();
    const auto before = original->AnchoredPosition();
    const auto copy = Engine::Instantiate(*window, &canvas->GetTransform());
    auto* copied =
        Engine::FindPart<BramblerunEventScreenScrollContent>(*copy->GetComponent<BramblerunEventScreenVc>(), "Scroll");
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, scroll);
    settings.Open.DisableScrollAnimationByDefault = true;
    copied->Show(settings, 30, 0, {}, "Me", nullptr, parts);
    Frames(0.1);
    // The view's content reference has to point into the copy. If it still named the original's
    // content, showing the copy would scroll the original.
    EXPECT_EQ(copied->ScrollView()->content.get(), copied->ContentRoot());
    EXPECT_NEAR(copied->ScrollView()->NormalizedPosition().y, 0, 1e-4f);
    // The group at the start, the bottom of 1802 in a view of 1170: the copy's scene stands 632 up.
    EXPECT_NEAR(copied->ContentRoot()->AnchoredPosition().y, 1802 - 1170, 0.5f);
    EXPECT_EQ(original->AnchoredPosition(), before);
    Engine::DestroyImmediate(*copy);
}

TEST_F(SceneTest, TabletsInLandscapeGetWideIslandsInTheQueueOrderAndPhonesNone) {
    Make("tablet-landscape");
    Show(20, 0);  // 19 lurkers: turns at 1, 4, 7, 10, 13, 16 (the last, 18, is limited away)
    const auto& wide = scroll->Decorations()->TabletIslands();
    const auto& turns = scroll->Decorations()->DynamicIslands();
    // Also guards the indices below, which reach up to 5.
    ASSERT_EQ(turns.size(), 6U);
    // Of each cycle of four turns the first two get a wide island, mirrored when the turn lies on the left.
    ASSERT_EQ(wide.size(), 4U);
    // Six turns make one full cycle, 0 to 3, and the start of the next, 4 and 5; the first two of
    // each carry a wide island.
    const std::vector<std::size_t> withWide{0, 1, 4, 5};
    for (std::size_t i = 0; i < wide.size(); ++i) {
        auto& rt = static_cast<Engine::UI::RectTransform&>(wide[i]->GetTransform());
        auto& turn = static_cast<Engine::UI::RectTransform&>(turns[withWide[i]]->GetTransform());
        EXPECT_FLOAT_EQ(rt.AnchoredPosition().y, turn.AnchoredPosition().y);
        // The sides alternate: turn 0 lies at x 110 and keeps scale 1, turn 1 lies at -110 and is
        // mirrored by -1.
        EXPECT_FLOAT_EQ(rt.LocalScale().x, turn.AnchoredPosition().x > 0 ? 1.0f : -1.0f);
        EXPECT_TRUE(wide[i]->ActiveSelf());
    }
    for (const char* cloud : {"TabletCloud1", "TabletCloud2"})
        EXPECT_TRUE(Engine::FindPartObject(*scroll, cloud)->ActiveSelf());

    Make("phone-portrait");
    Show(20, 0);
    EXPECT_TRUE(scroll->Decorations()->TabletIslands().empty());
    EXPECT_FALSE(Engine::FindPartObject(*scroll, "TabletCloud1")->ActiveSelf());
}

TEST_F(SceneTest, DecorationIslandsShowOnlyWithAPictureOfTheirType) {
    Show(3, 0);
    EXPECT_TRUE(Engine::FindPartObject(*scroll, "IslandLeft")->ActiveSelf());
    EXPECT_TRUE(Engine::FindPartObject(*scroll, "IslandRight")->ActiveSelf());
    EXPECT_FALSE(Engine::FindPartObject(*scroll, "IslandRock")->ActiveSelf()) << "type 7 has no picture";
    EXPECT_TRUE(Engine::FindPartObject(*scroll, "StartPoint")->ActiveSelf());
}

// Scenery pictures of the settings replace the flat colours: shown untinted, the water tiled; an
// island variant's picture goes to its island.
TEST_F(SceneTest, SceneryPicturesShowUntintedAndTheWaterTiled) {
    // One solid colour fills the picture, so a sampled pixel is the same however the picture is
    // stretched or tiled.
    const auto picture = [](Engine::Color32 colour) {
        auto texture = Engine::Texture::Create(8, 8);
        texture->Fill(colour);
        return std::shared_ptr<const Engine::Sprite>(Engine::Sprite::FromTexture(std::move(texture)));
    };
    const Engine::Color32 water{40, 90, 200, 255}, middle{200, 160, 60, 255}, island{150, 60, 150, 255};
    settings.Background.TiledWaterSprite = picture(water);
    settings.Background.FinishSettings.MiddleSprite = picture(middle);
    // Replaces the whole list of variants with type 1 alone, which is why the right island
    // disappears. The red given with it differs from the picture's colour, so a tint would show in
    // the pixel check.
    settings.Decorations.IslandsVariants = {{1, picture(island), {1, 0, 0, 1}}};
    Show(3, 0);
    const auto image = [this](const char* name) {
        return Engine::FindPartObject(*scroll, name)->GetComponent<Engine::UI::Image>();
    };
    EXPECT_EQ(image("Water")->Sprite(), settings.Background.TiledWaterSprite);
    EXPECT_EQ(image("Water")->ImageType(), Engine::UI::Image::Type::Tiled);
    EXPECT_EQ(image("FinishCenter")->Sprite(), settings.Background.FinishSettings.MiddleSprite);
    EXPECT_EQ(image("FinishSideLeft")->Sprite(), nullptr) << "no side picture: the side colour";
    EXPECT_EQ(image("StartPoint")->Sprite(), nullptr);
    EXPECT_FALSE(Engine::FindPartObject(*scroll, "IslandRight")->ActiveSelf()) << "type 2 has no variant now";

    // Lets the opening scroll come to rest, so that the corners read below match the captured
    // picture.
    Frames(0.6);
    auto shot = Engine::UI::Testing::CaptureCanvases(Engine::Screen::Width(), Engine::Screen::Height());
    ASSERT_TRUE(shot);
    const auto safe = Engine::Screen::SafeArea();
    // Corners 0 and 2 are opposite each other, so their mean is the centre.
    const auto centre = [](const Engine::UI::RectTransform& rt) {
        const auto k = rt.GetWorldCorners();
        return Vector2{(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
    };
    const auto rect = [this](const char* name) -> Engine::UI::RectTransform& {
        return static_cast<Engine::UI::RectTransform&>(Engine::FindPartObject(*scroll, name)->GetTransform());
    };
    const auto colour = [](Engine::Color32 c) { return Engine::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1}; };
    const auto waterCorners = rect("Water").GetWorldCorners();
    // A point of the water below the islands and the path: the lower left of the view.
    UI::Testing::ExpectPixel(*shot, safe, {safe.x + 4, safe.y + 4}, colour(water), "the water picture");
    // Confirms that the sampled height is not below the water's lower edge, so the pixel above
    // really belongs to the water.
    EXPECT_LE(waterCorners[0].y, safe.y + 4);
    // Low in the band, clear of the chest and of the header over its top.
    const auto band = rect("FinishCenter").GetWorldCorners();
    UI::Testing::ExpectPixel(*shot, safe, {band[0].x + 10, band[0].y + 6}, colour(middle), "the finish picture");
    UI::Testing::ExpectPixel(*shot, safe, centre(rect("IslandLeft")), colour(island), "the island picture");
    std::string error;
    EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, "bramblerun_event_screen_scenery_pictures", error)) << error;
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
