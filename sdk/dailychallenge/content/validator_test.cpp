/*
 * Drives both checks through tables of cases and reads back the dc_error events they send. Answer
 * builds a response that passes the list checks, a case then damages it or varies its entries, and
 * the fixture's Errors collects what was reported. Because Errors takes the events since its last
 * call, each loop pass reads it once, which keeps one case's reports out of the next.
 */
#include "sdk/dailychallenge/content/validator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/dailychallenge/data/testing/daily_challenge_test_folder.h"

namespace Quillfern::DailyChallenge {
namespace {

using Content = DailyChallengeBackendContentModel;

// The one file and one CDN base are there to make the lists non-empty. The validator does not look
// up an entry's FileId among the files, so entries with other ids would pass too.
DailyChallengeBackendResponseModel Answer(std::vector<Content> content) {
    DailyChallengeBackendResponseModel response;
    for (auto& c : content) response.Content.push_back(c);
    response.Files.push_back({7, "p/7", 1, 1});
    response.Cdn.push_back("http://cdn");
    return response;
}

class ValidatorTest : public Testing::DailyChallengeFolderTest {
protected:
    // The "message" texts of the dc_error lines since the last call.
    std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (const auto& [event, json] : Take()) {
            if (event == "dc_error") out.push_back(json);
        }
        return out;
    }
};

TEST_F(ValidatorTest, AnAnswerWithoutItsListsFailsSilently) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since lambdas without captures convert to it.
        void (*damage)(DailyChallengeBackendResponseModel&);
    };
    const Case cases[] = {
        {"no cdn", [](DailyChallengeBackendResponseModel& r) { r.Cdn.clear(); }},
        {"no content", [](DailyChallengeBackendResponseModel& r) { r.Content.clear(); }},
        {"no files", [](DailyChallengeBackendResponseModel& r) { r.Files.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, because both the damage and the validator change it. It has to
        // be a named optional: the validator takes a non-const reference.
        std::optional response = Answer({{1000, 7, 3, 1}});
        c.damage(*response);
        EXPECT_FALSE(Validator::ValidateBackendResponse(response, false));
        EXPECT_TRUE(Errors().empty());
    }
    // An answer that is absent altogether; custom packs do not lift that check.
    std::optional<DailyChallengeBackendResponseModel> none;
    EXPECT_FALSE(Validator::ValidateBackendResponse(none, true));
}

TEST_F(ValidatorTest, EntriesAreDroppedOrKeptByTheirFields) {
    struct Case {
        const char* name;
        bool customQfr;
        bool expected;
        std::vector<uint32_t> keptDates;
        std::vector<std::string> reported;  // contexts, in order
    };
    // The fields start with Date, FileId and AwardId. So the first entry lacks a date, the second
    // an award, the third a pack, and the fourth lacks nothing.
    const std::vector<Content> entries = {{0, 7, 3, 1}, {1000, 7, 0, 1}, {2000, 0, 3, 1}, {3000, 7, 3, 1}};
    const Case cases[] = {
        {"store packs", false, true, {1000, 3000}, {"Date=0", "AwardId=0", "FileId=0"}},
        {"custom packs keep entries without a pack", true, true, {1000, 2000, 3000}, {"Date=0", "AwardId=0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional response = Answer(entries);
        EXPECT_EQ(Validator::ValidateBackendResponse(response, c.customQfr), c.expected);
        std::vector<uint32_t> dates;
        for (const auto& e : response->Content) dates.push_back(e.Date);
        EXPECT_EQ(dates, c.keptDates);
        const auto errors = Errors();
        // ASSERT rather than EXPECT: the loop below indexes `reported` by the position in
        // `errors`, so unequal sizes must end the test first.
        ASSERT_EQ(errors.size(), c.reported.size());
        for (std::size_t i = 0; i < errors.size(); ++i) {
            // The quotes on both sides make this a match of the whole text, so "Date=0" could not
            // pass for a longer context.
            EXPECT_NE(errors[i].find("\"5:" + c.reported[i] + "\""), std::string::npos) << errors[i];
            EXPECT_NE(errors[i].find("\"dc_content\""), std::string::npos) << errors[i];
        }
    }
    // Nothing left: false.
    std::optional response = Answer({{2000, 0, 3, 1}});
    // The sole entry has FileId 0 and custom packs are off, so it is dropped and the empty list is
    // written back.
    EXPECT_FALSE(Validator::ValidateBackendResponse(response, false));
    EXPECT_TRUE(response->Content.empty());
}

TEST_F(ValidatorTest, APackagedEntryNeedsADateAndAPack) {
    struct Case {
        const char* name;
        std::optional<Content> entry;
        bool expected;
        const char* reported;
    };
    const Case cases[] = {
        {"none", std::nullopt, false, "5:Content is null"},
        {"no date", Content{0, 7, 3, 1}, false, "5:Date=0"},
        {"no pack", Content{1000, 0, 3, 1}, false, "5:FileId=0"},
        {"valid, award not needed", Content{1000, 7, 0, 1}, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Turns an empty optional into a null pointer; otherwise the pointer refers to the entry
        // inside the case, which outlives the call.
        EXPECT_EQ(Validator::IsValidContent(c.entry ? &*c.entry : nullptr), c.expected);
        const auto errors = Errors();
        // A null `reported` means that silence is expected. The `continue` is needed because the
        // code below demands one error and searches for this string.
        if (!c.reported) {
            EXPECT_TRUE(errors.empty());
            continue;
        }
        ASSERT_EQ(errors.size(), 1U);
        EXPECT_NE(errors[0].find(c.reported), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("\"dc_content_local\""), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
