#include "game/menus/win/feature_win_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/anim/particle_system.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/testing/menu_screen.h"
#include "game/menus/win/win_screen_particles.h"
#include "game/menus/win/win_screen_templates.h"
#include "game/rules/model/game_base.h"
#include "sdk/core/context_base.h"
#include "sdk/core/global_context.h"

namespace Harrowdeck::Menus {
namespace {

using Core::GameMode;
using Testing::MenuScreen;

// The features as small stand-ins of their interfaces.
class EventsDouble final : public IEventsWinScreenSource {
public:
    [[nodiscard]] bool IsEnabled() const override { return true; }
    [[nodiscard]] std::optional<EventWinScreenColors> GetWinScreenData() const override { return colors; }
    // A refused call counts in asked too, so a chain of two popups ends with asked at 3. A granted
    // call uses up one popup and keeps its callback in pending; the popup counts as open until the
    // test runs that callback.
    bool TryShowPopupOnWinScreen(std::function<void()> onClosed) override {
        ++asked;
        if (popups == 0) return false;
        --popups;
        pending = std::move(onClosed);
        return true;
    }
    bool OpenEventScreen(const std::string& placement) override {
        opened.push_back(placement);
        return opens;
    }
    // Empty unless a test fills it: a bound event source may still have no colours to give.
    std::optional<EventWinScreenColors> colors;
    int popups = 0, asked = 0;
    std::function<void()> pending;
    std::vector<std::string> opened;
    bool opens = true;
};

class ThemeDouble final : public ILiveOpsTheme {
public:
    bool TryGetEventGradientColor(Engine::Color& t, Engine::Color& b) const override {
        t = top;
        b = bottom;
        return true;
    }
    // The grey is written even when the answer is false, so a caller that took the colour without
    // looking at the answer would be caught showing it.
    bool TryGetWinScreenShadowColor(Engine::Color& s) const override {
        s = shadow;
        return hasShadow;
    }
    Engine::Color top{0, 1, 0, 1}, bottom{0, 0.5f, 0, 1}, shadow{0.2f, 0.2f, 0.2f, 1};
    bool hasShadow = true;
};

class DailyDouble final : public IDailyGameSource {
public:
    [[nodiscard]] Day LastSelectedDate() const override { return {2026, 3, 7}; }
    [[nodiscard]] std::string CurrentLevelId() const override { return "dc_2026_03_07"; }
};

// A portrait phone with the win screen templates added to its window list. The members are built
// after the MenuScreen base, so made can already use the manager, and they are destroyed after the
// destructor's body, so closing windows can still reach the game they point to.
struct FeatureScreens : ::testing::Test, MenuScreen {
    FeatureScreens() : MenuScreen(432, 936, Testing::NoTexts{}) {
        auto& phone = MenuScreen::settings->phone.ViewControllers;
        phone.insert(phone.end(), made.settings->phone.ViewControllers.begin(),
                     made.settings->phone.ViewControllers.end());
        (void)Quillfern::Core::ProjectContext::GetInstance<Testing::StatsController>();  // the test root is up
    }
    ~FeatureScreens() override {
        manager->CloseAll();
        manager->Unload();
        if (_bound) Quillfern::Core::ProjectContext::UnregisterContext(extra);
    }
    // Binds the stand-ins a test gives (before the first window is made).
    void Bind() {
        if (events) extra->Bind<IEventsWinScreenSource>(events);
        if (theme) extra->Bind<ILiveOpsTheme>(theme);
        if (daily) extra->Bind<IDailyGameSource>(daily);
        Quillfern::Core::ProjectContext::RegisterContext(extra);
        _bound = true;
    }
    // Opens the window W for a won game of the given mode and runs one frame. The settings point
    // at the fixture's own game, so a score has to be set on it before this call. The two
    // callbacks only record: menus counts the returns to the menu, firstWindow keeps the last
    // window asked for.
    template <typename W>
    W* Open(GameMode mode) {
        game.GameMode = mode;
        WinScreenSettings s;
        s.Game = &game;
        s.LevelNumber = 42;
        s.GoToMenu = [this] { ++menus; };
        s.SetMenuFirstWindow = [this](int screen) { firstWindow = screen; };
        auto* window = manager->Open<W, WinScreenSettings>(s);
        Step();
        return window;
    }
    // Closing alone would not do for a test that opens W again in a loop: unloading the controller
    // destroys the window, so the next Open starts without the last round's state.
    template <typename W>
    void Close() {
        manager->CloseAll();
        manager->UnloadController(manager->GetController(typeid(W)));
        Step();
    }
    // Clicks the middle of the button, halfway between two opposite corners: corners at (100, 40)
    // and (300, 100) give (200, 70). The click goes through the screen's input, so a button that
    // is not yet accepting clicks ignores it.
    void Continue(const Engine::Component& window) {
        const auto c = Engine::FindPart<Engine::UI::RectTransform>(window, "ContinueButton")->GetWorldCorners();
        Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    }
    // A part that is not there gives a text no label has, so the comparison fails with a readable
    // message instead of a null access.
    static std::string TextOf(const Engine::Component& window, const char* part) {
        auto* text = Engine::FindPart<Engine::UI::Text>(window, part);
        return text ? text->GetText() : "<missing>";
    }

    WinScreenTemplates made = MakeWinScreenTemplates(RectOf(manager->GetGameObject()));
    std::shared_ptr<Quillfern::Core::ContextBase> extra =
        std::make_shared<Quillfern::Core::ContextBase>(Quillfern::Core::GlobalContext::Process());
    std::shared_ptr<EventsDouble> events;
    std::shared_ptr<ThemeDouble> theme;
    std::shared_ptr<DailyDouble> daily;
    Core::GameBase game;
    // Open resets neither of these. A test that checks menus over several windows sets it back to
    // 0 itself, and firstWindow holds the previous answer until a window reports a new one.
    int menus = 0, firstWindow = -1;

private:
    bool _bound = false;
};

// Bind is not called here, so none of the three feature interfaces is available. The Bramble case
// then goes to the main window, having no event screen to open.
TEST_F(FeatureScreens, WithoutTheirFeaturesEachScreenHasItsIdAndContinuesToItsMenuWindow) {
    struct Case {
        GameMode mode;
        const char* screen;
        MenuFirstWindow first;
    } events[] = {{GameMode::PreparationEvent, "preparation_event_win_screen", MenuFirstWindow::PreparationEvent},
                  {GameMode::StoryBook, "story_book_win_screen", MenuFirstWindow::StoryBook},
                  {GameMode::Bramble, "bramble_win_screen", MenuFirstWindow::Main}};
    for (const auto& c : events) {
        SCOPED_TRACE(c.screen);
        menus = 0;
        auto* window = Open<EventsCoreWinScreenVc>(c.mode);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->ScreenId(), c.screen);
        EXPECT_EQ(TextOf(*window, "DescriptionLabel"), "deal_number") << "no texts bound: the key";
        const auto colors = window->AppliedColors();
        // The colours used when no event supplies any: red over yellow, with a blue shadow.
        EXPECT_EQ(colors.Top, (Engine::Color{1, 0, 0, 1}));
        EXPECT_EQ(colors.Middle, (Engine::Color{1, 0.92156863f, 0.015686275f, 1}));
        EXPECT_EQ(colors.Shadow, (Engine::Color{0, 0, 1, 1}));
        // The entrance has to be played out before the click, as the continue button does not act
        // while it runs.
        window->PlayAnimations(nullptr);
        RunFor(3);
        Continue(*window);
        EXPECT_EQ(menus, 1);
        EXPECT_EQ(firstWindow, static_cast<int>(c.first));
        Close<EventsCoreWinScreenVc>();
    }

    auto* liveOps = Open<LiveOpsWinScreenVc>(GameMode::LiveOps);
    ASSERT_NE(liveOps, nullptr);
    EXPECT_EQ(liveOps->ScreenId(), "live_ops_win_screen");
    EXPECT_EQ(liveOps->AppliedColors().Top, (Engine::Color{1, 0, 0, 1})) << "the default red over a yellow middle";
    EXPECT_EQ(liveOps->AppliedColors().Middle, (Engine::Color{1, 0.92156863f, 0.015686275f, 1}));
    liveOps->PlayAnimations(nullptr);
    RunFor(3);
    Continue(*liveOps);
    EXPECT_EQ(firstWindow, static_cast<int>(MenuFirstWindow::LiveOpsWin));

    // The clock is set running first, so the pause seen below can only come from opening the daily
    // window.
    data.updates->SetPauseState(false);
    auto* dailyWindow = Open<DailyWInScreenVc>(GameMode::DailyChallenge);
    ASSERT_NE(dailyWindow, nullptr);
    EXPECT_EQ(dailyWindow->ScreenId(), "daily_win_screen");
    EXPECT_EQ(Engine::FindPartObject(*dailyWindow, "GameView"), nullptr) << "the daily screen shows no picture";
    EXPECT_TRUE(data.updates->IsPaused());
    EXPECT_TRUE(std::any_of(data.sink.Events.begin(), data.sink.Events.end(),
                            [](const auto& e) { return e.Name == "dc_win_screen"; }));
    dailyWindow->PlayAnimations(nullptr);
    RunFor(3);
    Continue(*dailyWindow);
    EXPECT_EQ(firstWindow, static_cast<int>(MenuFirstWindow::DailyGame));
    EXPECT_FALSE(data.updates->IsPaused()) << "the daily continue resumes the game's clock";
}

TEST_F(FeatureScreens, AnEventsColoursArePaintedAndItsPopupsFollowOneAnother) {
    events = std::make_shared<EventsDouble>();
    // Twelve different channel values, so a stop painted with another stop's colour cannot pass
    // unnoticed.
    events->colors =
        EventWinScreenColors{{0.1f, 0.2f, 0.3f, 1}, {0.4f, 0.5f, 0.6f, 1}, {0.7f, 0.8f, 0.9f, 1}, {0, 0, 0, 1}};
    events->popups = 2;
    Bind();
    auto* window = Open<EventsCoreWinScreenVc>(GameMode::PreparationEvent);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->AppliedColors().Top, events->colors->GradientTop);
    EXPECT_EQ(window->AppliedColors().Middle, events->colors->GradientCenter);
    EXPECT_EQ(window->AppliedColors().Bottom, events->colors->GradientBottom);
    EXPECT_EQ(Engine::FindPart<Engine::UI::Graphic>(*window, "Colored")->GetColor(), events->colors->GradientBottom);
    int ready = 0;
    window->ScreenReady.Add([&] { ++ready; });
    window->PlayAnimations(nullptr);
    RunFor(3);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(events->asked, 1);
    ASSERT_TRUE(events->pending);
    // The callback is taken out of pending before it runs. A popup opened during the call can then
    // store its own callback without it being wiped, and a filled pending afterwards proves that a
    // new popup opened.
    std::exchange(events->pending, nullptr)();  // the first popup closes: the second opens
    // Two frames leave room for a next request that is made after the callback rather than inside
    // it.
    Step();
    Step();
    EXPECT_EQ(events->asked, 2);
    ASSERT_TRUE(events->pending);
    std::exchange(events->pending, nullptr)();
    Step();
    Step();
    EXPECT_EQ(events->asked, 3) << "asked again until no popup is left";
    EXPECT_FALSE(events->pending);
}

TEST_F(FeatureScreens, AnEventPopupThatClosesAfterTheWindowIsGoneDoesNothing) {
    events = std::make_shared<EventsDouble>();
    // Two popups, so one is still to be had when the first closes: a second request would be
    // granted and would raise asked to 2.
    events->popups = 2;
    Bind();
    auto* window = Open<EventsCoreWinScreenVc>(GameMode::StoryBook);
    ASSERT_NE(window, nullptr);
    window->PlayAnimations(nullptr);
    RunFor(3);
    ASSERT_TRUE(events->pending) << "the event's popup is open";
    // The test now owns the callback, which therefore outlives the window it was made for.
    auto late = std::exchange(events->pending, nullptr);
    Close<EventsCoreWinScreenVc>();
    // The popup closes after the window was destroyed: no second popup is asked for.
    late();
    Step();
    Step();
    EXPECT_EQ(events->asked, 1);
}

// The event is asked first in both rounds, with the same placement. Only its answer decides
// whether the menu is called: true leaves menus at 0, false brings it to 1.
TEST_F(FeatureScreens, ABrambleContinueOpensTheEventsScreenOrFallsBackToTheMenu) {
    events = std::make_shared<EventsDouble>();
    Bind();
    for (bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        events->opens = opens;
        events->opened.clear();
        menus = 0;
        auto* window = Open<EventsCoreWinScreenVc>(GameMode::Bramble);
        ASSERT_NE(window, nullptr);
        window->PlayAnimations(nullptr);
        RunFor(3);
        Continue(*window);
        EXPECT_EQ(events->opened, (std::vector<std::string>{"win_screen"}));
        EXPECT_EQ(menus, opens ? 0 : 1);
        Close<EventsCoreWinScreenVc>();
    }
}

// The three gradients' stops: the top edge fades from a see-through tint of the backdrop's top colour
// into the bottom colour, the fade under the buttons from the see-through bottom colour into it.
TEST(WinScreenGradientColors, EachGradientTakesItsStopsFromTheScreensColours) {
    using G = WinScreenGradientColors;
    const Engine::Color top{0.1f, 0.2f, 0.3f, 1}, middle{0.4f, 0.5f, 0.6f, 1}, bottom{0.7f, 0.8f, 0.9f, 1};
    const auto g = G::Of({top, middle, bottom, {0, 0, 0, 1}});
    EXPECT_EQ(g.Background.at(G::ColorTop), top);
    EXPECT_EQ(g.Background.at(G::ColorMiddle), middle);
    EXPECT_EQ(g.Background.at(G::ColorBottom), bottom);
    // Only the alpha drops to 0; red, green and blue stay those of the top colour.
    EXPECT_EQ(g.TopGradient.at(G::GradientStart), (Engine::Color{0.1f, 0.2f, 0.3f, 0}));
    EXPECT_EQ(g.TopGradient.at(G::GradientEnd), bottom);
    EXPECT_EQ(g.BottomGradient.at(G::ColorTop), (Engine::Color{0.7f, 0.8f, 0.9f, 0}));
    // The fade is already solid at its middle stop, so from there down the content is fully
    // covered.
    EXPECT_EQ(g.BottomGradient.at(G::ColorMiddle), bottom);
    EXPECT_EQ(g.BottomGradient.at(G::ColorBottom), bottom);
    // The live-ops backdrop is its bottom colour at both ends: the top edge's tint is the bottom colour.
    ThemeDouble theme;
    const auto liveOps = G::Of(LiveOpsWinScreenVc::ColorsOf(&theme));
    const auto b = theme.bottom;
    EXPECT_EQ(liveOps.TopGradient.at(G::GradientStart), (Engine::Color{b.r, b.g, b.b, 0}));
    EXPECT_EQ(liveOps.Background.at(G::ColorMiddle), theme.top);
}

// A main-menu control on an event screen leaves for the menu's main window, reported as "main_screen".
TEST_F(FeatureScreens, AnEventScreensMainControlOpensTheMenusMainWindow) {
    // The control is added to the templates before the first Open, so that the opened window has
    // it. Controllers of other screens are skipped.
    for (const auto& controller : MenuScreen::settings->phone.ViewControllers) {
        if (!std::dynamic_pointer_cast<EventsCoreWinScreenVc>(controller)) continue;
        auto* buttons = Engine::FindDescendant(controller->GetTransform(), "Buttons");
        ASSERT_NE(buttons, nullptr);
        auto main = Engine::UI::RectTransform::Create("MainButton", buttons);
        auto& rect = static_cast<Engine::UI::RectTransform&>(main->GetTransform());
        // Over the left end of the continue button.
        rect.SetAnchorMin({0, 0.5f});
        rect.SetAnchorMax({0, 0.5f});
        rect.SetSizeDelta({80, 40});
        rect.SetAnchoredPosition({45, 0});
        main->AddComponent<Engine::UI::Image>();
        // No click handler is attached here: leaving for the menu has to come from the window's
        // own handling of this control.
        main->AddComponent<Engine::UI::Button>();
    }
    auto* window = Open<EventsCoreWinScreenVc>(GameMode::StoryBook);
    ASSERT_NE(window, nullptr);
    window->PlayAnimations(nullptr);
    RunFor(3);
    const auto c = Engine::FindPart<Engine::UI::RectTransform>(*window, "MainButton")->GetWorldCorners();
    Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    EXPECT_EQ(menus, 1);
    // The control lies over the continue button, so this also shows which of the two took the
    // click: continuing from a StoryBook win would have asked for the StoryBook window.
    EXPECT_EQ(firstWindow, static_cast<int>(MenuFirstWindow::Main));
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(data.Sent("g_win_screen_action", "action"), (std::vector<std::string>{"main_screen"}));
}

// The theme is handed straight to ColorsOf, so neither Bind nor a window is needed.
TEST_F(FeatureScreens, ALiveOpsThemeWithoutAShadowColourFallsBackToAllDefaults) {
    theme = std::make_shared<ThemeDouble>();
    const auto themed = LiveOpsWinScreenVc::ColorsOf(theme.get());
    EXPECT_EQ(themed.Middle, theme->top);
    EXPECT_EQ(themed.Bottom, theme->bottom);
    EXPECT_EQ(themed.Shadow, theme->shadow);
    // The theme still offers its two greens, yet the middle turns yellow and the bottom red: one
    // missing colour drops the whole theme, not just the shadow.
    theme->hasShadow = false;
    const auto fallback = LiveOpsWinScreenVc::ColorsOf(theme.get());
    EXPECT_EQ(fallback.Middle, (Engine::Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_EQ(fallback.Bottom, (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(fallback.Shadow, (Engine::Color{0, 0, 1, 1}));
}

TEST_F(FeatureScreens, TheDailyDescriptionNamesTheChallengesDay) {
    // The month is padded to two digits: 3 gives 03, while 11 stays as it is.
    EXPECT_EQ(DailyWInScreenVc::DayKey(3), "month_03_day");
    EXPECT_EQ(DailyWInScreenVc::DayKey(11), "month_11_day");
    daily = std::make_shared<DailyDouble>();
    Bind();
    struct Case {
        const char* name;
        std::int64_t best;
        const char* title;
    } cases[] = {{"below the best score", 500, "game_score"},
                 {"equal to the best score", 120, "game_result_label_newbestscore"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Core::Data::StatsModel record;
        record.BestStandardScore = c.best;
        data.stats->SetStats(Core::DrawMode::Draw1, record);
        // The score is 120 in both rounds. Against a best of 500 it is an ordinary score; against
        // a best of 120 it is titled a new best, so a tie counts as one.
        game.Stats.Score = 120;
        auto* window = Open<DailyWInScreenVc>(GameMode::DailyChallenge);
        ASSERT_NE(window, nullptr);
        // No texts bound: the description's key with the day key in place of {0} (neither has a {0} of its own).
        EXPECT_EQ(TextOf(*window, "DescriptionLabel"), "dc_win_screen_description");
        // The title line is the classic score label.
        EXPECT_EQ(TextOf(*window, "ScoreLabel"), c.title);
        Close<DailyWInScreenVc>();
    }
}

// Follows one entrance along its time line: a click that comes too early, the transition's end
// with the celebration, the firework, the revealed rows, and last a click that counts.
TEST_F(FeatureScreens, TheDailyEntranceStartsItsCelebrationAtTheTransitionsEndAndTheFireworkAQuarterSecondLater) {
    daily = std::make_shared<DailyDouble>();
    Bind();
    auto* window = Open<DailyWInScreenVc>(GameMode::DailyChallenge);
    ASSERT_NE(window, nullptr);
    int transitions = 0;
    window->PlayAnimations([&] { ++transitions; });
    EXPECT_TRUE(data.playback.Played.empty()) << "no firework before the transition has ended";
    Continue(*window);
    EXPECT_EQ(menus, 0) << "the continue button waits for the entrance";

    // Frame by frame to the end of the transition: the celebration starts with it.
    int frames = 0;
    // The cap of 120 frames makes a transition that never ends fail at the check below instead of
    // hanging the test.
    while (transitions == 0 && frames < 120) {
        Step();
        ++frames;
    }
    ASSERT_EQ(transitions, 1);
    auto* effect = window->ParticleSystemInstance();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->GetGameObject().Name(), std::string(DailyWInScreenVc::PortraitParticlesName) + "Instance")
        << "a portrait screen takes the portrait celebration";
    const auto anchor = Engine::FindPartObject(*window, WinScreenParticles::AnchorName)->GetTransform().Position();
    EXPECT_NEAR(effect->GetTransform().Position().x, anchor.x, 0.01f);
    EXPECT_NEAR(effect->GetTransform().Position().y, anchor.y, 0.01f);
    // What plays is a separate object, named after the template with Instance added.
    EXPECT_FALSE(Engine::FindPartObject(*window, DailyWInScreenVc::PortraitParticlesName)->ActiveSelf())
        << "the template itself stays hidden";

    RunFor(0.2f);
    EXPECT_TRUE(data.playback.Played.empty()) << "the firework waits a quarter of a second";
    // 0.2 and 0.1 seconds make 0.3 since the transition's end, just past the quarter second; the
    // check before it stood at 0.2, just short of it.
    RunFor(0.1f);
    EXPECT_EQ(data.playback.Played, (std::vector<std::string>{"Firework"}));

    RunFor(3);
    EXPECT_FALSE(window->IsAnimating()) << "the rows were revealed";
    Continue(*window);
    // Exactly 1: the early click was dropped, not kept and carried out once the entrance had
    // ended.
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(firstWindow, static_cast<int>(MenuFirstWindow::DailyGame));
    Close<DailyWInScreenVc>();
}

}  // namespace
}  // namespace Harrowdeck::Menus
