#include "sdk/tournaments/analytics/tournaments_analytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Tournaments {
namespace {

using A = TournamentsAnalytics;
using Popup = A::PopupType;
using Action = A::CloseAction;
using State = A::TournamentStateAnalytics;
using Widget = A::TournamentWidgetType;
using Event = std::pair<std::string, std::string>;

// Keeps a read position over the recorded events, so that one test can send many operations and
// still look at each one's output separately. GoogleTest builds a new fixture object per test,
// which starts the position at zero again.
class TournamentsAnalyticsTest : public Native::Testing::NativeSdkFixture {
protected:
    // The base fixture is set up first because Install works on what it prepares.
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }
    // The analytics lines the stand-in wrote since the last call.
    std::vector<Event> Take() {
        // Waits for pending work before reading. Otherwise an event still under way could be
        // missed here and then turn up in the next row, and a row that expects nothing could pass
        // too early.
        Sdk->WaitIdle();
        auto all = Events();
        // Copies the tail that begins at the old count: with 5 events seen and 7 recorded, the
        // result holds the events at indexes 5 and 6. This relies on the record growing without
        // being cleared between calls.
        std::vector<Event> fresh(all.begin() + static_cast<std::ptrdiff_t>(_seen), all.end());
        _seen = all.size();
        return fresh;
    }
    // How many recorded events earlier calls have already handed out.
    std::size_t _seen = 0;
};

// Each operation's exact event: id, keys in order and value forms.
TEST_F(TournamentsAnalyticsTest, EveryEventGoesOutWithItsKeysInOrder) {
    // Expected is the complete output of Send, in order. An empty list therefore demands silence,
    // as for the banner screen, rather than skipping the check.
    struct Case {
        const char* Name;
        std::function<void()> Send;
        std::vector<Event> Expected;
    };
    // Key order in the payloads is part of the contract and need not follow the argument order:
    // WidgetShow takes the sum place before the best place, yet place_best is written first.
    // Quoting matters as well, since "loc":3 is a number while "number":"2" is text.
    const std::vector<Case> cases{
        {"calibration finish with numbers",
         [] { A::TournamentCalibrationFinish("Cup", 3, -100, 7200); },
         {{"tournaments_calibration_finish",
           R"({"id":"Cup","module_ver":"2.5.2","loc":3,"skill_group":-100,"time_zone":7200})"}}},
        {"calibration screen carries its number as text",
         [] { A::TournamentScreen("Cup", Popup::tr_calibration, "main_screen", 2); },
         {{"tournaments_screen",
           R"({"id":"Cup","module_ver":"2.5.2","screen":"tr_calibration","placement":"main_screen","number":"2"})"}}},
        {"other screens carry no number",
         [] { A::TournamentScreen("Cup", Popup::tr_screen_best_tab, "deeplink", 2); },
         {{"tournaments_screen",
           R"({"id":"Cup","module_ver":"2.5.2","screen":"tr_screen_best_tab","placement":"deeplink"})"}}},
        {"the banner screen sends nothing", [] { A::TournamentScreen("Cup", Popup::tr_banner, "x", 0); }, {}},
        {"onboarding step joined to the type",
         [] { A::TournamentScreenWithStep("Cup", Popup::tr_onboarding, "win_screen", 1); },
         {{"tournaments_screen",
           R"({"id":"Cup","module_ver":"2.5.2","screen":"tr_onboarding1","placement":"win_screen"})"}}},
        {"a step screen of another type sends nothing",
         [] { A::TournamentScreenWithStep("Cup", Popup::tr_screen, "x", 1); },
         {}},
        {"screen action",
         [] { A::TournamentScreenAction("Cup", Popup::tr_event_reward, Action::collect); },
         {{"tournaments_screen_action",
           R"({"id":"Cup","module_ver":"2.5.2","action":"collect","screen":"tr_event_reward"})"}}},
        {"screen action with a step, continue spelled plainly",
         [] { A::TournamentScreenActionWithStep("Cup", Popup::tr_avatar_reward, Action::continue_, 2); },
         {{"tournaments_screen_action",
           R"({"id":"Cup","module_ver":"2.5.2","action":"continue","screen":"tr_avatar_reward2"})"}}},
        {"finish with all texts, empty ones kept",
         [] { A::TournamentFinish("Cup", "gold", "1", "", ""); },
         {{"tournaments_finish",
           R"({"id":"Cup","module_ver":"2.5.2","award_sum":"gold","place_sum":"1","award_best":"","place_best":""})"}}},
        {"download error",
         [] { A::DownLoadError("Cup", ""); },
         {{"tournaments_download_error", R"({"id":"Cup","module_ver":"2.5.2","content":"resources","message":""})"}}},
        {"deep link has no basic parameters and a number result",
         [] {
             // Two sends in one row give two lines, so their order is checked too, and both values
             // of the flag are covered: true becomes 1 and false becomes 0.
             A::Deeplink("tournaments", true);
             A::Deeplink("universal", false);
         },
         {{"tournaments_deeplink", R"({"url":"tournaments","result":1})"},
          {"tournaments_deeplink", R"({"url":"universal","result":0})"}}},
        {"content error",
         [] { A::ContentError(""); },
         {{"tournaments_content_error", R"({"id":"","module_ver":"2.5.2","content":"resources"})"}}},
        {"new tournament",
         [] { A::NewTournament("Cup", "wait"); },
         {{"tournaments_new", R"({"id":"Cup","module_ver":"2.5.2","state":"wait"})"}}},
        {"banner shown",
         [] { A::ShowBannerFirst("Cup"); },
         {{"tournaments_show_banner", R"({"id":"Cup","module_ver":"2.5.2"})"}}},
        {"banner click",
         [] { A::ClickBanner("Cup"); },
         {{"tournaments_banner_click", R"({"id":"Cup","module_ver":"2.5.2","action":"play","screen":"tr_banner"})"}}},
        {"widget: a place below zero is empty text, zero is 0",
         [] { A::WidgetShow("Cup", 0, -1, State::calibraion, Widget::progress, 2); },
         {{"tournaments_widget",
           R"({"id":"Cup","module_ver":"2.5.2","type":"progress","place_best":"","place_sum":"0","state":"calibraion","position":"2"})"}}},
        {"widget action ends with the action",
         [] { A::WidgetAction("Cup", 4, 9, State::no_internet, Widget::promo, A::TournamentWidgetAction::open, 0); },
         {{"tournaments_widget_action",
           R"({"id":"Cup","module_ver":"2.5.2","type":"promo","place_best":"9","place_sum":"4","state":"no_internet","position":"0","action":"open"})"}}},
        {"handled error with subject and message",
         [] {
             // The subject goes out under the key "object", and the fixed module and version stand
             // between the reason and it.
             A::GameHandledException("string_serializer", A::ExceptionReason::parse_error, "last_error_data", "bad");
         },
         {{"game_handled_exception",
           R"({"source":"string_serializer","reason":"parse_error","module":"Tournaments","version":"2.5.2","object":"last_error_data","message":"bad"})"}}},
        {"handled error leaves out an empty subject and message",
         [] { A::GameHandledException("", A::ExceptionReason::no_file, "", ""); },
         {{"game_handled_exception", R"({"source":"","reason":"no_file","module":"Tournaments","version":"2.5.2"})"}}},
    };
    for (const auto& c : cases) {
        // Adds the row's name to a failure message, as all rows share the same comparison line.
        SCOPED_TRACE(c.Name);
        c.Send();
        // Take moves the read position even when the comparison fails, so one bad row does not
        // spill its events into the following ones.
        EXPECT_EQ(Take(), c.Expected);
    }
}

}  // namespace
}  // namespace Quillfern::Tournaments
