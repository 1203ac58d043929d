/*
 * Sends a fixed series of events and compares names, parameter text and order with the full
 * expected list. The series is one test because the feedback display depends on the display sent
 * before it. Parameter order counts, since the payloads are compared as JSON text.
 */
#include "sdk/native/rateus/rate_us_analytics.h"

#include <gtest/gtest.h>

#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::RateUs {
namespace {

using A = RateUsAnalytics;
using Event = std::pair<std::string, std::string>;

class RateUsAnalyticsTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        // The base fixture has to be set up before Install is called on it.
        NativeSdkFixture::SetUp();
        Install();
    }
};

TEST_F(RateUsAnalyticsTest, EventsCarryTheirParametersInOrder) {
    // Relies on the process-wide reason still being planned, so it must stay ahead of the extended
    // display below, and no earlier test in the same process may leave another reason behind.
    A::SendFeedbackDisplayEvent(1);  // before any display: reason planned
    A::SendDisplayEvent(7, A::Type::filtred, A::Placement::dc, A::Reason::extended);
    // The same call as the first one, now expected to report extended, taken over from the display
    // just before it.
    A::SendFeedbackDisplayEvent(7);
    // Deliberately given in descending enum order (4, 3, 2), so that both the event text and the
    // list itself show the sorting.
    std::vector<A::RateFailedReason> reasons = {A::RateFailedReason::anr, A::RateFailedReason::crash,
                                                A::RateFailedReason::days_after_rate};
    A::SendFailedEvent(7, A::Type::standart, A::Placement::core, reasons);
    // Without a scenario the expected payload has no "scenario" key; the next call has one and
    // shows the difference.
    A::SendActionEvent(7, A::Type::custom, A::Placement::liveops, A::PopupAction::stars1, std::nullopt);
    A::SendActionEvent(7, A::Type::custom, A::Placement::liveops, A::PopupAction::stars5, std::string("s2"));
    A::SendFeedbackActionEvent(7, A::PopupAction::send);
    A::SendLocalizationReadFailedEvent("rate_us_loc");
    A::SendFontDownloadFailedEvent("http://cdn/f");

    const std::vector<Event> expected = {
        {"rate_us_display",
         R"({"game_number_complete":"1","type":"feedback","placement":"filter","module_ver":"1.11.4","reason":"planned"})"},
        {"rate_us_display",
         R"({"game_number_complete":"7","type":"filtred","placement":"dc","module_ver":"1.11.4","reason":"extended"})"},
        {"rate_us_display",
         R"({"game_number_complete":"7","type":"feedback","placement":"filter","module_ver":"1.11.4","reason":"extended"})"},
        {"rate_us_failed",
         R"({"game_number_complete":"7","reason":"[days_after_rate,crash,anr]","type":"standart","placement":"core","module_ver":"1.11.4"})"},
        {"rate_us_action",
         R"({"game_number_complete":"7","type":"custom","action":"1-4 stars","placement":"liveops","module_ver":"1.11.4"})"},
        {"rate_us_action",
         R"({"game_number_complete":"7","type":"custom","action":"5 stars","placement":"liveops","module_ver":"1.11.4","scenario":"s2"})"},
        {"rate_us_action",
         R"({"game_number_complete":"7","type":"feedback","action":"send","placement":"filter","module_ver":"1.11.4","scenario":"feedback"})"},
        {"game_handled_exception",
         R"({"module":"com.quillfern.rateus","version":"1.11.4","source":"rate_us_loc","reason":"read_exception","message":"Failed to read RateUs localization file rate_us_loc"})"},
        {"download_error",
         R"({"module":"com.quillfern.rateus","version":"1.11.4","source":"http://cdn/f","reason":"download_error","message":"Failed to download RateUs font file http://cdn/f"})"},
    };
    // Compares the whole list, so an extra, missing or reordered event fails as well as a wrong
    // parameter.
    EXPECT_EQ(Events(), expected);
    // The caller's list is left sorted.
    EXPECT_EQ(reasons, (std::vector<A::RateFailedReason>{A::RateFailedReason::days_after_rate,
                                                         A::RateFailedReason::crash, A::RateFailedReason::anr}));
}

}  // namespace
}  // namespace Quillfern::RateUs
