/*
 * Runs the reminder builder against a pinned clock and a small English text file, then checks the
 * list that reaches the callback. Request sets the clock, builds a new controller and makes one
 * request, so the cases share nothing but the clock. One test covers times, icons and texts, the
 * other the ids.
 */
#include "sdk/dailychallenge/opening/daily_challenge_notification_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sdk/core/q_time.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/testing/test_files.h"
#include "sdk/ui/testing/test_languages.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;

// English with the reminder's texts.
std::shared_ptr<Localization::LocalizationController> English() {
    using namespace Localization;
    using Localization::Testing::Lang;
    // The keys have to equal those the controller looks up, or the title and body checks below
    // cannot match.
    const Localization::Testing::Pairs texts{{"dc_notification_title", "Daily deal"},
                                             {"dc_notification_body", "Play today"}};
    auto files = Localization::Testing::FileSet({Localization::Testing::BinaryFile("en", {Lang("en")}, texts, true)});
    auto fonts = std::make_shared<RichTextFontsControllerSettings>();
    fonts->_fonts.push_back(std::make_shared<RichTextFontFileMeta>());
    fonts->_fonts.back()->Languages = {"en"};
    auto provider = std::make_shared<LocalizationTextFileProvider>(
        std::make_shared<UI::Testing::OneLanguage>("en"), files, std::make_shared<CultureInfoConfig>(),
        std::make_shared<LocalizationSettingsChecker>(files, fonts));
    provider->Initialize();
    return std::make_shared<LocalizationController>(provider);
}

class DailyChallengeNotificationControllerTest : public ::testing::Test {
protected:
    // The clock is static and outlives the fixture, so a pinned time would otherwise carry over
    // into later tests.
    void TearDown() override { Core::QTime::SetClock({}); }
    std::vector<NotificationData> Request(const DateTime& now) {
        Core::QTime::SetClock([now] { return now; });
        std::vector<NotificationData> received;
        int calls = 0;
        DailyChallengeNotificationController controller(
            [&](const std::vector<NotificationData>& list) {
                // The callback gets a reference to a temporary list that is gone once the request
                // returns, hence the copy.
                received = list;
                ++calls;
            },
            English());
        controller.OnNotificationRequest();
        EXPECT_EQ(calls, 1);
        return received;
    }
};

TEST_F(DailyChallengeNotificationControllerTest, SevenRemindersOneADayAtTheRequestTimeOrInTheEvening) {
    struct Case {
        const char* name;
        DateTime now;
        DateTime first;  // the first reminder; the others follow a day apart
        const char* firstIcon;
    };
    // The cases sit on both sides of the two limits: 09:59 moves and 10:00 stays, 21:59 stays and
    // 22:00 moves. The late-night case starts at 23:40:30.250 and keeps its 30.250 seconds,
    // because the shift is made of whole minutes.
    const std::vector<Case> cases{
        {"afternoon kept", {2024, 3, 15, 15, 20, 7}, {2024, 3, 16, 15, 20, 7}, "dcnot3"},
        {"late night to the evening", {2024, 3, 15, 23, 40, 30, 250}, {2024, 3, 16, 18, 58, 30, 250}, "dcnot3"},
        {"09:59 to the evening", {2024, 3, 15, 9, 59}, {2024, 3, 16, 18, 58}, "dcnot3"},
        {"10:00 kept", {2024, 3, 15, 10, 0}, {2024, 3, 16, 10, 0}, "dcnot3"},
        {"21:59 kept", {2024, 3, 15, 21, 59, 59}, {2024, 3, 16, 21, 59, 59}, "dcnot3"},
        {"22:00 to the evening", {2024, 3, 15, 22, 0}, {2024, 3, 16, 18, 58}, "dcnot3"},
        {"month end of a common year", {2023, 2, 28, 12, 0}, {2023, 3, 1, 12, 0}, "dcnot3"},
        {"year end", {2024, 12, 31, 2, 5}, {2025, 1, 1, 18, 58}, "dcnot1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = Request(c.now);
        ASSERT_EQ(list.size(), 7U);
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(i);
            // All reminders of one request share a time of day, so adding whole days to the first
            // gives the rest. In the year-end case the last one, i = 6, is 7 January at 18:58.
            const auto expected = c.first.AddDays(static_cast<double>(i));
            EXPECT_EQ(list[i].TimeToShow, expected);
            EXPECT_EQ(list[i].LargeIcon, "dcnot" + std::to_string(expected.Month()));
            EXPECT_EQ(list[i].Title, "Daily deal");
            EXPECT_EQ(list[i].Body, "Play today");
        }
        EXPECT_EQ(list[0].LargeIcon, c.firstIcon);
    }
}

TEST_F(DailyChallengeNotificationControllerTest, TheIdsAreDistinctAndTheSameOnEveryRequest) {
    const auto first = Request(DateTime(2024, 3, 15, 15, 0));
    // Differs from the first request in date and month, and 23:00 is shifted while 15:00 is kept,
    // so equal ids show that none of these enter the hash.
    const auto second = Request(DateTime(2024, 7, 2, 23, 0));
    std::set<uint32_t> ids;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].Id, second[i].Id);
        ids.insert(first[i].Id);
    }
    // The set drops duplicates, so a size of seven means that no two ids collided.
    EXPECT_EQ(ids.size(), 7U);
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
