/*
 * Drives a TournamentsBanner through its states with a recording host and animation, then checks
 * labels, visible parts, logged calls and screen pixels. MakeScreen binds the host, initialises
 * and subscribes; a test then sets a tournament and calls Allow to bring the banner up. Later
 * changes reach it through host events, a focus notice or passing frames. The host's clock follows
 * engine time, so stepping frames also moves the countdown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/banner/banner_templates.h"
#include "sdk/tournaments/ui/banner/i_tournaments_banner_host.h"
#include "sdk/tournaments/ui/banner/tournament_banner_timer_size_fitter.h"
#include "sdk/tournaments/ui/banner/tournaments_banner.h"
#include "sdk/tournaments/ui/finished/testing/tournaments_screen_fixture.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/standard/testing/ui_screen.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Tournaments {
namespace {

using Strings = std::vector<std::string>;
using UI::BannerState;
// These repeat the colours painted in BannerTemplates::BannerView; a change there has to be made
// here too, or the pixel checks fail.
const Engine::Color BannerBlue{0.17f, 0.3f, 0.62f, 1};
const Engine::Color BadgeRed{0.86f, 0.16f, 0.16f, 1};

// Shows at once; a hide waits for Finish (as a played animation would).
struct RecordingAnimation : UI::IBannerAnimation {
    Strings calls;
    // Holds one callback: a second Hide before Finish replaces the first.
    UI::Callback pendingHide;
    void Show(bool animated, UI::Callback callback) override {
        calls.push_back(animated ? "show animated" : "show");
        if (callback) callback();
    }
    void Hide(bool animated, UI::Callback callback) override {
        calls.push_back(animated ? "hide animated" : "hide");
        pendingHide = std::move(callback);
    }
    void DoFinalize() override {}
    void Finish() {
        // Taken out and cleared before the call, so it runs once, and a hide started from inside
        // the callback is kept for the next Finish.
        auto callback = std::move(pendingHide);
        pendingHide = nullptr;
        if (callback) callback();
    }
};

// Tests steer this host through its plain fields and raise the events themselves; a changed field
// alone does not notify the banner. The log holds unload, tap, focus and sound, while `active`
// keeps just the last value reported.
struct RecordingHost : ITournamentsBannerHost {
    Core::Event<> updated, userChanged;
    std::shared_ptr<TournamentEvent> current;
    std::shared_ptr<Engine::GameObject> bannerTemplate;
    Strings calls;
    bool enabled = true;
    bool active = false;
    std::int64_t start = 1000;
    std::string descKey = "tournaments_banner_score";

    bool IsEnabled() const override { return enabled; }
    std::shared_ptr<TournamentEvent> CurrentTournament() const override { return current; }
    Core::Event<>& TournamentUpdated() override { return updated; }
    Core::Event<>& UserChanged() override { return userChanged; }
    void IsBannerActive(bool isActive) override { active = isActive; }
    void UnloadResources() override { calls.push_back("unload"); }
    std::shared_ptr<Engine::GameObject> GetBannerTemplate() const override { return bannerTemplate; }
    void OnBannerClicked() override { calls.push_back("clicked"); }
    void OnBannerFocusChanged(bool focus) override { calls.push_back(focus ? "focus" : "no focus"); }
    // The engine's clock drives the service's.
    std::int64_t ServerTimeStamp() const override {
        // Whole seconds, rounded down: 2.7 seconds of engine time with a start of 1000 gives 1002.
        return start + static_cast<std::int64_t>(std::floor(Engine::Time::UnscaledTime()));
    }
    // Shows the raw number, so a label such as "7200s" reveals exactly how many seconds the view
    // passed in.
    std::string FormatTime(std::int64_t seconds) const override { return std::to_string(seconds) + "s"; }
    void SoundClick() override { calls.push_back("sound"); }
    std::string BannerDescKey() const override { return descKey; }
};

class TournamentsBannerTest : public Testing::TournamentsScreenFixture {
protected:
    void CloseScreen() override {
        // The banner sits on the screen's canvas, so it is destroyed before the base class closes
        // that screen.
        if (BannerObject) Engine::Destroy(*BannerObject);
        BannerObject.reset();
        Host.bannerTemplate.reset();
        TournamentsScreenFixture::CloseScreen();
    }
    // A 343 x 120 banner slot in the middle of the screen, initialised and
    // subscribed, not yet allowed.
    void MakeScreen(const char* device) {
        NewScreen(device);
        Screen->Start();
        // The texts are read from Language at this point, so a test that switches language must do
        // it before MakeScreen.
        Host.bannerTemplate = BannerTemplates::BannerView({Language->GetValueByKey("tournaments_banner_title"),
                                                           Language->GetValueByKey("tournaments_banner_finished")});
        BannerObject = UI::Templates::Centered(*Screen->canvasObject, "Banner", {343, 120});
        Banner = BannerObject->AddComponent<TournamentsBanner>().get();
        // The host comes first: initialising without one does nothing, and subscribing afterwards
        // then has no effect either.
        Banner->SetHost(&Host);
        Animation = std::make_shared<RecordingAnimation>();
        Banner->Initialize(Animation);
        Banner->Subscribe();
        Screen->Frames(1);
        // Whatever was logged during setup is dropped, so a test compares only the calls it
        // caused.
        Animation->calls.clear();
    }
    // The main screen shows the banner.
    void Allow() {
        // This re-evaluates the state at once, so the tournament is normally set before Allow; one
        // set afterwards needs an update event to be noticed.
        Banner->SetIsBannerAllowed(true);
        Banner->Show();
    }
    // Makes a tournament the host's current one without raising TournamentUpdated, so a test can
    // still adjust it before the banner looks.
    std::shared_ptr<TournamentEvent> Tournament(const std::string& id, TournamentState state) {
        auto t = SampleEvent(id, 4);
        t->Id = id;
        t->Silent = false;
        t->LockState(true);
        t->State = state;
        t->Score = 1234;
        // Two hours ahead of the host's clock, which a fresh countdown shows as "7200s".
        t->FinishDate = Host.ServerTimeStamp() + 2 * 3600;
        Host.current = t;
        return t;
    }
    std::string Label(const char* name) {
        auto* text = Banner->View() ? UI::FindPart<Engine::UI::Text>(*Banner->View(), name) : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    bool Shows(const char* name) {
        auto* object = Banner->View() ? UI::FindObject(*Banner->View(), name) : nullptr;
        // A part below an inactive parent counts as not shown, and so does a part that is missing
        // or has no view.
        return object != nullptr && object->ActiveInHierarchy();
    }

    std::shared_ptr<Engine::GameObject> BannerObject;
    // Owned by BannerObject and valid only as long as that lives; MakeScreen sets it anew.
    TournamentsBanner* Banner = nullptr;
    std::shared_ptr<RecordingAnimation> Animation;
    RecordingHost Host;
};

// Each case builds a new screen, shows the banner for the first time, takes a shot, then hides and
// shows it again to see that the animation is not repeated.
TEST_F(TournamentsBannerTest, AnActiveTournamentShowsItsCountdownOnEachDevice) {
    struct Case {
        const char* device;
        const char* language;
        const char* shot;
        // Null skips the check of the score text, as in the Arabic case.
        const char* score;
    };
    const Case cases[] = {
        {"phone-portrait", "en", "tournaments-banner-phone-portrait", "Score: 1,234"},
        {"tablet-landscape", "en", "tournaments-banner-tablet-landscape", "Score: 1,234"},
        {"phone-portrait", "ar", "tournaments-banner-ar-phone-portrait", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        UseLanguage(c.language);
        MakeScreen(c.device);
        auto tournament = Tournament(c.shot, TournamentState::Active);
        // The leaderboards moved since the player last looked: the badge shows.
        tournament->Data.Progress().VisitedLeaderboards = true;
        tournament->Data.Progress().SeenPlayerRanks = {5, 5};
        Allow();
        EXPECT_EQ(Banner->State(), BannerState::Active);
        ASSERT_NE(Banner->View(), nullptr);
        EXPECT_EQ(Banner->View()->EventId, c.shot);
        EXPECT_TRUE(Host.active);
        EXPECT_EQ(Label("Timer"), "7200s");
        EXPECT_TRUE(Shows("ActiveState"));
        EXPECT_FALSE(Shows("FinishedState"));
        EXPECT_TRUE(Shows("Badge"));
        EXPECT_TRUE(Shows("DescriptionAdditional"));
        if (c.score != nullptr) {
            EXPECT_EQ(Label("Description"), c.score);
        }
        EXPECT_EQ(Animation->calls, (Strings{"show animated"})) << "the first show animates";
        // The banner sets this mark while showing; the second show below reads it and therefore
        // does not animate.
        EXPECT_TRUE(tournament->Data.IsBannerShown());
        Screen->Frames(2);
        auto shot = Shot(c.shot);
        ASSERT_NE(shot, nullptr);
        const auto safe = Engine::Screen::SafeArea();
        auto& rect = static_cast<Engine::UI::RectTransform&>(BannerObject->GetTransform());
        const auto centre = UI::Testing::UiScreen::CentreOf(rect);
        // The centre is covered by the timer's darker strip, so the plain card colour is sampled
        // towards an edge.
        UI::Testing::ExpectPixel(*shot, safe, centre + Engine::Vector2{-150, -45}, BannerBlue, "the banner", 6);
        const auto badge = UI::Testing::UiScreen::CentreOf(*UI::FindRect(*Banner->View(), "Badge"));
        UI::Testing::ExpectPixel(*shot, safe, badge, BadgeRed, "the badge", 6);

        // Shown again later (main screen hidden, then shown): no animation.
        Banner->Hide();
        // Taking the permission away destroys the view at once; only a tournament that is gone
        // keeps it until the hide has played.
        Banner->SetIsBannerAllowed(false);
        EXPECT_EQ(Banner->View(), nullptr);
        Animation->calls.clear();
        Allow();
        EXPECT_EQ(Animation->calls, (Strings{"show"}));
        EXPECT_NE(Banner->View(), nullptr);
    }
}

// One banner goes through every row, so the rows also check that no state leaks from one
// tournament to the next.
TEST_F(TournamentsBannerTest, WhatTheTournamentGivesTheBanner) {
    struct Case {
        const char* name;
        TournamentState state;
        bool silent, shownBefore, allowed, enabled;
        BannerState expected;
    };
    // The four flags are silent, shown before, allowed and enabled. The two finished rows differ
    // only in "shown before": a player who never saw the running tournament gets no finished card.
    const Case cases[] = {
        {"active", TournamentState::Active, false, false, true, true, BannerState::Active},
        {"not allowed", TournamentState::Active, false, false, false, true, BannerState::Hidden},
        {"module off", TournamentState::Active, false, false, true, false, BannerState::Hidden},
        {"silent", TournamentState::Active, true, false, true, true, BannerState::Hidden},
        {"pending", TournamentState::Pending, false, false, true, true, BannerState::Hidden},
        {"finished, never shown", TournamentState::Finished, false, false, true, true, BannerState::Hidden},
        {"finished, shown before", TournamentState::Finished, false, true, true, true, BannerState::ActiveStub},
    };
    MakeScreen("phone-portrait");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the banner back to hidden without a view, so a row cannot pass on what the
        // previous one left behind.
        Banner->Hide();
        Banner->SetIsBannerAllowed(false);
        auto tournament = Tournament(c.name, c.state);
        tournament->Silent = c.silent;
        // Stands in for an earlier showing, which a finished tournament needs to get its card.
        if (c.shownBefore) tournament->Data.SetFlag(Constants::BannerShowed);
        Host.enabled = c.enabled;
        Banner->SetIsBannerAllowed(c.allowed);
        Banner->Show();
        EXPECT_EQ(Banner->State(), c.expected);
        // Active and ActiveStub both have a view and count as an active banner for the host.
        EXPECT_EQ(Banner->View() != nullptr, c.expected != BannerState::Hidden);
        EXPECT_EQ(Host.active, c.expected != BannerState::Hidden);
        if (c.expected == BannerState::ActiveStub) {
            EXPECT_TRUE(Shows("FinishedState"));
            EXPECT_FALSE(Shows("ActiveState"));
            EXPECT_FALSE(Shows("TimerContainer"));
            // The finish date is still two hours ahead here; the label reads zero because the stub
            // resets the timer instead of starting it.
            EXPECT_EQ(Label("Timer"), "0s");
            EXPECT_FALSE(Banner->View()->IsTimerRunning());
        }
    }
}

TEST_F(TournamentsBannerTest, TheCountdownFollowsTheClockAndStopsAtZero) {
    MakeScreen("phone-portrait");
    auto tournament = Tournament("t-1", TournamentState::Active);
    // Replaces the default two hours before the banner reads the date, so the countdown begins at
    // 3.
    tournament->FinishDate = Host.ServerTimeStamp() + 3;
    Allow();
    EXPECT_EQ(Label("Timer"), "3s");
    // Frames advance the host's clock as well: these 62 take the countdown from 3 to 2, and the
    // 150 after them carry it past the finish.
    Screen->Frames(62);
    EXPECT_EQ(Label("Timer"), "2s");
    Screen->Frames(150);
    EXPECT_EQ(Label("Timer"), "0s");
    EXPECT_FALSE(Banner->View()->IsTimerRunning());

    // A finish date already past shows 0 at once.
    Banner->Hide();
    Banner->SetIsBannerAllowed(false);
    // The time left would be -50 seconds; the label must stop at zero and not show a negative
    // count.
    Tournament("t-2", TournamentState::Active)->FinishDate = Host.ServerTimeStamp() - 50;
    Allow();
    EXPECT_EQ(Label("Timer"), "0s");
    EXPECT_FALSE(Banner->View()->IsTimerRunning());
}

TEST_F(TournamentsBannerTest, AnEmptyScoreKeyHidesTheScoreLine) {
    MakeScreen("phone-portrait");
    // Set before Allow, because the score line is filled in when the view is shown.
    Host.descKey = "";
    Tournament("t-1", TournamentState::Active);
    Allow();
    EXPECT_FALSE(Shows("DescriptionAdditional"));
    EXPECT_EQ(Label("Description"), "");
}

TEST_F(TournamentsBannerTest, ANewTournamentReplacesTheViewAndTheTapStaysConnected) {
    MakeScreen("phone-portrait");
    // Finished and already shown, so the test starts from the stub and not from a hidden banner.
    Tournament("t-1", TournamentState::Finished)->Data.SetFlag(Constants::BannerShowed);
    Allow();
    ASSERT_EQ(Banner->State(), BannerState::ActiveStub);
    ASSERT_NE(Banner->View(), nullptr);
    Tournament("t-2", TournamentState::Active);
    // The banner learns of the new tournament only here. Its id differs from the view's EventId,
    // so the view for "t-1" is destroyed and one for "t-2" is created, with the click handler
    // attached because the banner is still subscribed.
    Host.updated.Raise();
    EXPECT_EQ(Banner->State(), BannerState::Active);
    ASSERT_NE(Banner->View(), nullptr);
    EXPECT_EQ(Banner->View()->EventId, "t-2");
    EXPECT_TRUE(Shows("ActiveState"));
    Screen->Frames(2);
    // Dropping the old view logged "no focus"; clearing the log leaves only the calls that the tap
    // makes.
    Host.calls.clear();
    Screen->Click(
        UI::Testing::UiScreen::CentreOf(static_cast<Engine::UI::RectTransform&>(BannerObject->GetTransform())));
    Screen->Frames(2);
    // The sound is played before the tap is reported, and the log keeps that order.
    EXPECT_EQ(Host.calls, (Strings{"sound", "clicked"}));
    // Unsubscribed, a tap does nothing.
    Banner->Unsubscribe();
    Host.calls.clear();
    Screen->Click(
        UI::Testing::UiScreen::CentreOf(static_cast<Engine::UI::RectTransform&>(BannerObject->GetTransform())));
    Screen->Frames(2);
    EXPECT_TRUE(Host.calls.empty());
}

// Follows a hide in two steps: state and host flag change at once, while view and resources wait
// for the animation to end.
TEST_F(TournamentsBannerTest, AGoneTournamentHidesTheBannerThenReleasesIt) {
    MakeScreen("phone-portrait");
    Tournament("t-1", TournamentState::Active);
    Allow();
    Animation->calls.clear();
    Host.calls.clear();
    Host.current.reset();
    Host.updated.Raise();
    EXPECT_EQ(Banner->State(), BannerState::Hidden);
    EXPECT_EQ(Animation->calls, (Strings{"hide animated"}));
    EXPECT_NE(Banner->View(), nullptr) << "kept until the hide has played";
    EXPECT_FALSE(Host.active);
    Animation->Finish();
    EXPECT_EQ(Banner->View(), nullptr);
    // Destroying the view reports the lost focus first, and the resources are unloaded after it.
    EXPECT_EQ(Host.calls, (Strings{"no focus", "unload"}));

    // A user change drops the view too.
    Tournament("t-1", TournamentState::Active);
    // The banner is still allowed from before, so the event alone brings it back.
    Host.updated.Raise();
    ASSERT_NE(Banner->View(), nullptr);
    // This event leads straight to DestroyView, so no Finish is needed before the view is gone.
    Host.userChanged.Raise();
    EXPECT_EQ(Banner->View(), nullptr);
}

TEST_F(TournamentsBannerTest, RegainingFocusReevaluatesAFrameLater) {
    MakeScreen("phone-portrait");
    auto tournament = Tournament("t-1", TournamentState::Active);
    Allow();
    tournament->State = TournamentState::Pending;  // changed without an update event
    Engine::World::Require().NotifyFocus(true);
    // Regained focus only schedules a check for one frame later, so the old state still stands
    // right after the notice.
    EXPECT_EQ(Banner->State(), BannerState::Active);
    Screen->Frames(2);
    EXPECT_EQ(Banner->State(), BannerState::Hidden);
    // A pending tournament takes the path without animation, so the view goes together with the
    // state.
    EXPECT_EQ(Banner->View(), nullptr);
}

// Changes the timer root's width by hand and checks when the fitter caps it. The test builds its
// own small round view, as the banner template has neither a fitter nor a "TimerRoot".
TEST_F(TournamentsBannerTest, TheRoundViewCapsItsCountdownWidth) {
    MakeScreen("phone-portrait");
    auto round = UI::Templates::Centered(*Screen->canvasObject, "Round", {300, 100});
    auto timerRoot = UI::Templates::Centered(*round, "TimerRoot", {100, 30});
    auto element = timerRoot->AddComponent<Engine::UI::LayoutElement>();
    auto* label = UI::Templates::Label(*UI::Templates::Stretched(*timerRoot, "Timer"), "1d 02h", 16, {1, 1, 1, 1});
    auto fitter = round->AddComponent<TournamentBannerTimerSizeFitter>();
    fitter->_maxSize = 120;
    auto view = round->AddComponent<TournamentsBannerRoundView>();
    EXPECT_EQ(view->GetBannerTypeString(), "Round");
    auto& rect = static_cast<Engine::UI::RectTransform&>(timerRoot->GetTransform());
    struct Step {
        float width;
        bool autoSize;
        float preferred;
    };
    view->SetTimerSize();  // a countdown starts: no cap
    EXPECT_FALSE(label->Settings().autoSize);
    EXPECT_FLOAT_EQ(element->PreferredWidth(), -1);
    // The maximum is 120. A width of 110 stays below it, 150 sets the cap, and 150.8 differs from
    // 150 by only 0.8, so it is ignored and the cap stays.
    for (const auto& step : {Step{110, false, -1}, Step{150, true, 120}, Step{150.8f, true, 120}}) {
        SCOPED_TRACE(step.width);
        rect.SetSizeDelta({step.width, 30});
        EXPECT_EQ(label->Settings().autoSize, step.autoSize);
        EXPECT_FLOAT_EQ(element->PreferredWidth(), step.preferred);
    }
    // The next countdown clears the cap; a change of 1.0 or less is left alone.
    view->SetTimerSize();
    // Compared with the remembered 150, which a new countdown does not reset: the change is 0.5,
    // so no cap returns although the width is above 120.
    rect.SetSizeDelta({150.5f, 30});
    EXPECT_FALSE(label->Settings().autoSize);
    EXPECT_FLOAT_EQ(element->PreferredWidth(), -1);
    // CloseScreen destroys only BannerObject, so this object is removed here.
    Engine::Destroy(*round);
}

}  // namespace
}  // namespace Quillfern::Tournaments
