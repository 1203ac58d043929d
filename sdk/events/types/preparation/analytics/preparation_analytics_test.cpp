/*
 * Checks the analytics of the preparation event by comparing the exact event names and JSON texts
 * that reach the native SDK fixture. A fake event view supplies state, packages and result, the
 * static report functions or an onboarding controller are called on it, and Take returns what was
 * sent since the previous Take. Because Take moves a shared mark forward, each check sees only its
 * own reports, and a call left unchecked would show up in the next one. The onboarding fixture
 * adds a list of saved values, so that saving can be checked next to reporting.
 */
#include <gtest/gtest.h>

#include <functional>

#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"
#include "sdk/events/types/preparation/analytics/onboarding_controller.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Event::Preparation {
namespace {

using Events::Core::AnalyticsEventMeta;
using Events::Core::EventPackageType;
using Events::Core::ExceptionReason;
using A = EventPreparationAnalytics;
using Sent = std::pair<std::string, std::string>;

// An event as the analytics see it.
struct EventView final : IPreparationEventAnalyticsView {
    // These values come back in the expected JSON as id, uid, lo_type and module_ver, so a change
    // here means changing the expected texts too.
    AnalyticsEventMeta meta{"xmas_7", 7, "holiday", "2.6.3"};
    PreparationEventState state = PreparationEventState::New;
    bool skipped = false;
    bool win = false;
    // Packages count as downloaded unless a case clears them; each missing one adds its own
    // download word to the wait message.
    bool banner = true, resources = true, levels = true;

    const AnalyticsEventMeta& AnalyticsMeta() const override { return meta; }
    PreparationEventState State() const override { return state; }
    // Appears as segment_id in the state and banner reports.
    std::uint32_t ContentSegment() const override { return 2; }
    bool IsSkipped() const override { return skipped; }
    bool IsPackageDownloaded(EventPackageType type) const override {
        // Any type other than Banner and Resources answers with the levels flag.
        return type == EventPackageType::Banner ? banner : type == EventPackageType::Resources ? resources : levels;
    }
    // Appears as progress in the widget reports.
    int CurrentLevelIndex() const override { return 4; }
    bool IsWin() const override { return win; }
};

class PreparationAnalyticsTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so the base has to be called explicitly, and
        // before Install.
        NativeSdkFixture::SetUp();
        Install();
    }
    // Returns only the events after the mark and then moves the mark to the end: with 3 seen and 5
    // recorded, it gives the last 2, and a second call gives none. The recorded list must not
    // shrink between calls, or the start iterator would lie past its end.
    std::vector<Sent> Take() {
        auto all = Events();
        std::vector<Sent> fresh(all.begin() + static_cast<std::ptrdiff_t>(_seen), all.end());
        _seen = all.size();
        return fresh;
    }
    // Number of recorded events already handed out; GoogleTest builds a new fixture for each test,
    // so it starts at 0 every time.
    std::size_t _seen = 0;
};

// Builds the full lo_state text for the default EventView. Reports are compared as text, so key
// order and spacing count as well.
std::string State(const char* state, const char* message) {
    return std::string(R"({"state":")") + state +
           R"(","id":"xmas_7","uid":7,"lo_type":"holiday","segment_id":2,"message":")" + message +
           R"(","module_ver":"2.6.3"})";
}

TEST_F(PreparationAnalyticsTest, StateReportsFollowTheStoredState) {
    struct Case {
        const char* name;
        std::function<void(EventView&)> set;
        bool autoFinished;
        std::vector<Sent> expected;
    };
    using S = PreparationEventState;
    // The reported state can differ from the stored one: Active without its levels is reported as
    // wait, and DisappearedFromConfig as disappeared. A skipped Active event and a plain
    // Disappeared one report nothing, while Disappeared after the auto-finish is reported as
    // finished.
    const Case cases[] = {
        {"new", [](EventView& e) { e.state = S::New; }, false, {{"lo_state", State("new", "")}}},
        {"waiting without packages",
         [](EventView& e) {
             e.state = S::Wait;
             e.banner = e.resources = e.levels = false;
         },
         false,
         {{"lo_state", State("wait", "wait_condition,download_banner,download_packs,download_levels")}}},
        {"active missing its levels",
         [](EventView& e) {
             e.state = S::Active;
             e.levels = false;
         },
         false,
         {{"lo_state", State("wait", "download_levels")}}},
        {"active with everything",
         [](EventView& e) { e.state = S::Active; },
         false,
         {{"lo_state", State("active", "")}}},
        {"active but skipped",
         [](EventView& e) {
             e.state = S::Active;
             e.skipped = true;
         },
         false,
         {}},
        {"completed", [](EventView& e) { e.state = S::Completed; }, false, {{"lo_state", State("completed", "")}}},
        {"finished and skipped",
         [](EventView& e) {
             e.state = S::Finished;
             e.skipped = true;
         },
         false,
         {{"lo_state", State("finished", "skipped")}}},
        {"disappeared", [](EventView& e) { e.state = S::Disappeared; }, false, {}},
        {"disappeared after the auto-finish",
         [](EventView& e) { e.state = S::Disappeared; },
         true,
         {{"lo_state", State("finished", "")}}},
        {"gone from the configuration",
         [](EventView& e) { e.state = S::DisappearedFromConfig; },
         false,
         {{"lo_state", State("disappeared", "")}}},
    };
    for (const Case& c : cases) {
        // Adds the case name to failure messages, since all the cases share the same assertion
        // line.
        SCOPED_TRACE(c.name);
        // A fresh view for each case, so flags cleared by an earlier case don't leak into the
        // next.
        EventView event;
        c.set(event);
        A::EventStateChanged(event, c.autoFinished);
        EXPECT_EQ(Take(), c.expected);
    }
}

TEST_F(PreparationAnalyticsTest, OtherEventsCarryTheTypesValues) {
    EventView event;
    event.state = PreparationEventState::Active;
    event.win = true;
    A::OnBannerClick(event, "");
    // With no meta the report still goes out, with uid 0 and the type and version filled in.
    A::Deeplink(nullptr, "app://preparation", false);
    A::Deeplink(&event.meta, "app://preparation?eventid=7", true);
    // The arguments land in the report as segment_id 2, stage 1, level_num 3 and time_1s 600.
    A::StageFinish(event.meta, 2, 1, 3, 600);
    A::WidgetShow(event, A::WidgetType::promo, 1);
    // The widget state follows the result: the won event above gives completed, and this finished
    // one without a win gives time_out.
    event.win = false;
    event.state = PreparationEventState::Finished;
    A::WidgetAction(event, A::WidgetType::progress, 0);
    const std::vector<Sent> expected{
        {"lo_banner_click",
         R"({"id":"xmas_7","uid":7,"lo_type":"holiday","segment_id":2,"state":"ready","type":"standard","module_ver":"2.6.3"})"},
        {"lo_deeplink",
         R"({"id":"","uid":0,"lo_type":"holiday","url":"app://preparation","result":0,"module_ver":"2.6.3"})"},
        {"lo_deeplink",
         R"({"id":"xmas_7","uid":7,"lo_type":"holiday","url":"app://preparation?eventid=7","result":1,"module_ver":"2.6.3"})"},
        {"lo_stage_finish",
         R"({"id":"xmas_7","uid":7,"lo_type":"holiday","time_1s":600,"segment_id":2,"stage":1,"module_ver":"2.6.3","level_num":3})"},
        {"lo_widget",
         R"({"id":"xmas_7","uid":7,"lo_type":"holiday","module_ver":"2.6.3","progress":4,"type":"promo","state":"completed","position":"1"})"},
        {"lo_widget_action",
         R"({"id":"xmas_7","uid":7,"lo_type":"holiday","action":"open","module_ver":"2.6.3","progress":4,"type":"progress","state":"time_out","position":"0"})"},
    };
    EXPECT_EQ(Take(), expected);
}

TEST_F(PreparationAnalyticsTest, HandledExceptionsNameTheirSource) {
    // The overloads differ in how the source is named: a path is used as it is, the package config
    // with 4 and 9 becomes package_4_9, and a package type becomes package_ plus its name.
    A::GameHandledException("/save/common_data", ExceptionReason::read_exception,
                            "Quillfern.Event.Preparation.EventsPersistantData", "");
    A::GameHandledException(Events::Core::MasterConfigEventPackage{4, 9, 0, 0, "", 0}, ExceptionReason::invalid_value,
                            "balance", "event_id:7");
    A::GameHandledException(EventPackageType::Banner, ExceptionReason::no_data, "", "event_id:7 package:1");
    const std::vector<Sent> expected{
        {"game_handled_exception",
         R"({"module":"holiday","version":"2.6.3","source":"/save/common_data","reason":"read_exception","object":"Quillfern.Event.Preparation.EventsPersistantData"})"},
        {"game_handled_exception",
         R"({"module":"holiday","version":"2.6.3","source":"package_4_9","reason":"invalid_value","object":"balance","message":"event_id:7"})"},
        {"game_handled_exception",
         R"({"module":"holiday","version":"2.6.3","source":"package_Banner","reason":"no_data","message":"event_id:7 package:1"})"},
    };
    EXPECT_EQ(Take(), expected);
}

// The onboarding of one event, with the value it saves before each report.
class OnboardingTest : public PreparationAnalyticsTest {
protected:
    // The callback captures the fixture, so a controller must not outlive it. Controllers made in
    // one test keep separate progress but append to the same saves list.
    OnboardingController Make(std::uint32_t saved = 0) {
        return OnboardingController(AnalyticsEventMeta{"xmas_7", 7, "holiday", "2.6.3"}, saved,
                                    [this](std::uint32_t value) { saves.push_back(value); });
    }
    // Drains Take and cuts the step out of each JSON text. The searched key with its opening
    // quotes is 8 characters long, so the value starts at at + 8 and runs to the next quote;
    // total_steps can't match, because its name doesn't start with step.
    std::vector<std::string> Steps() {
        std::vector<std::string> steps;
        for (const auto& [name, json] : Take()) {
            EXPECT_EQ(name, "lo_onboarding");
            const auto at = json.find(R"("step":")");
            steps.push_back(json.substr(at + 8, json.find('"', at + 8) - at - 8));
        }
        return steps;
    }
    std::vector<std::uint32_t> saves;
};

TEST_F(OnboardingTest, EachStepIsReportedOnceAndInOrder) {
    OnboardingController onboarding = Make();
    onboarding.OpenEventScreen();  // no touch before: nothing
    onboarding.BannerClick();
    onboarding.BannerClick();
    onboarding.WidgetClick();
    onboarding.OpenEventScreen();
    onboarding.OpenTutorial();
    // Slide indexes start at 0 and reports at 1: 0 and 1 give 3.1 and 3.2, going back to 0 is
    // dropped, and 2 gives 3.3.
    for (int slide : {0, 1, 0, 2}) {
        onboarding.ChangeTutorialSlide(slide);
    }
    onboarding.LevelStarted();
    onboarding.LevelFinished();
    onboarding.LevelFinished();
    onboarding.OpenEventScreen();
    onboarding.OpenEventScreen();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"1.1", "2", "3", "3.1", "3.2", "3.3", "4", "5", "6"}));
    EXPECT_EQ(saves.size(), 9u);
    // One save for each of the nine reports. The last holds slide 3 in the high half and step 6 in
    // the low half, so later general steps leave the tutorial part untouched.
    EXPECT_EQ(saves.back(), (3U << 16) | 6U);
}

TEST_F(OnboardingTest, GamesSkipEarlierStepsAndTheSavedValueIsResumed) {
    OnboardingController fromWidget = Make();
    fromWidget.WidgetClick();
    fromWidget.LevelStarted();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"1.2", "4"}));

    // Resumes at tutorial step 3 with slide 2 reached, which is 131075 as one number.
    OnboardingController resumed = Make((2U << 16) | 3U);
    EXPECT_EQ(resumed.Progress().GeneralStep(), 3);
    EXPECT_EQ(resumed.Progress().TutorialStep(), 2);
    resumed.ChangeTutorialSlide(1);  // slide 2 already reached
    resumed.ChangeTutorialSlide(2);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"3.3"}));

    const auto json = [&] {
        Make().PromoPopupClick();
        // The vector from Take is a temporary, so the lambda returns a copy of the text; at(0)
        // throws if nothing was reported.
        return Take().at(0).second;
    }();
    EXPECT_EQ(json, R"({"id":"xmas_7","uid":7,"lo_type":"holiday","step":"1.3","total_steps":6,"module_ver":"2.6.3"})");
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
