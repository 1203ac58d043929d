/*
 * Runs the manager against the fixture's development server and checks the request bodies that
 * arrive there as well as the awards handed to the callback. Cup and Medal build records with a
 * chosen sync flag, Posts reads back what the service received, and PumpUntil runs frames until
 * the answer has reached the callback. SetUp calls the fixture's own first, because the manager is
 * built on the fixture's Backend.
 */
#include "sdk/awards/formats/user_awards/user_awards_manager.h"

#include <gtest/gtest.h>

#include "sdk/awards/core/backend/testing/awards_backend_fixture.h"
#include "sdk/awards/formats/records/award_challenge_model.h"
#include "sdk/awards/formats/records/award_event_model.h"

namespace Quillfern::Awards::AwardsSystem {
namespace {

using DataModels::AwardChallengeModel;
using DataModels::AwardEventModel;
using Harrowdeck::DevServer::AwardsService;
using Harrowdeck::DevServer::AwardsServiceUserAward;

class UserAwardsManagerTest : public Testing::AwardsBackendFixture {
protected:
    void SetUp() override {
        AwardsBackendFixture::SetUp();
        Users.emplace(*Backend);
    }
    static AwardChallengeModel Cup(std::uint32_t id, std::uint64_t at, bool sync) {
        AwardChallengeModel cup;
        cup.SetAwardId(id);
        cup.SetReceivedTimestamp(at);
        cup.SetIsSyncRequired(sync);
        return cup;
    }
    static AwardEventModel Medal(std::uint32_t id, std::uint64_t at, bool sync,
                                 std::optional<std::map<std::uint16_t, std::uint32_t>> params) {
        AwardEventModel medal;
        medal.SetAwardId(id);
        medal.SetReceivedTimestamp(at);
        medal.SetIsSyncRequired(sync);
        medal.AdditionalParams = std::move(params);
        return medal;
    }
    // The bodies of the posts the service received.
    std::vector<std::string> Posts() const {
        std::vector<std::string> bodies;
        for (const auto& r : Server.Requests()) {
            // Other requests the server logged are left out; only posts to the profile path count.
            if (r.Method == "POST" && r.Path == Service.ProfilePath()) bodies.push_back(r.Body);
        }
        return bodies;
    }

    // Filled in SetUp, since the manager has no default constructor and keeps a reference to the
    // fixture's Backend.
    std::optional<UserAwardsManager> Users;
};

// Only awards that need syncing are posted, in order, in one request; a cup
// posts no parameters and a medal its own, none written with count 0.
TEST_F(UserAwardsManagerTest, OnlyAwardsThatNeedSyncingArePostedInOneRequest) {
    const auto waiting = Cup(4, 40, false);
    const auto cup = Cup(5, 50, true);
    // The map is present but empty, which differs from having no map; the body must still come out
    // like that of a cup.
    const auto bare = Medal(6, 60, true, std::map<std::uint16_t, std::uint32_t>{});
    const auto synced = Medal(7, 70, false, {{{1, 100}}});
    const auto medal = Medal(8, 80, true, {{{1, 200}, {2, 3}}});
    std::vector<std::uint32_t> acknowledged;
    Users->OnUserClaimedAwards({&waiting, &cup, &bare, &synced, &medal}, [&](const auto& awards) {
        for (const auto& a : awards) acknowledged.push_back(a.id);
    });
    ASSERT_TRUE(PumpUntil([&] { return !acknowledged.empty(); }));
    // 4 and 7 are missing because their flag is off; the others keep the order of the list.
    EXPECT_EQ(acknowledged, (std::vector<std::uint32_t>{5, 6, 8}));
    EXPECT_EQ(Posts(), (std::vector<std::string>{AwardsService::EncodeClaimed(
                           {{5, "", 50, {}}, {6, "", 60, {}}, {8, "", 80, {{1, 200}, {2, 3}}}})}));
}

// No post means no callback, so a caller must not wait for one. The ten frames give a wrongly sent
// request time to show up, and the medal posted afterwards shows that the same manager does post
// once the flag is set.
TEST_F(UserAwardsManagerTest, NothingToSyncSendsNothingAndNeverCallsBack) {
    bool called = false;
    const auto done = Cup(5, 50, false);
    Users->OnUserClaimedAward(done, [&](const auto&) { called = true; });
    Users->OnUserClaimedAwards({&done}, [&](const auto&) { called = true; });
    Users->OnUserClaimedAwards({}, [&](const auto&) { called = true; });
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(called);
    EXPECT_TRUE(Posts().empty());

    const auto medal = Medal(9, 90, true, std::nullopt);
    Users->OnUserClaimedAward(medal, [&](const auto&) { called = true; });
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    // One body in total, so the three calls before it sent nothing late either.
    EXPECT_EQ(Posts(), (std::vector<std::string>{AwardsService::EncodeClaimed({{9, "", 90, {}}})}));
}

// The match is exact: an empty type, another type and even DC in capitals all count as event
// awards.
TEST_F(UserAwardsManagerTest, OnlyTheDcTypeMarksAChallengeAward) {
    struct Case {
        std::string type;
        DataTypes::AwardType kind;
    };
    for (const auto& c : {Case{"dc", DataTypes::AwardType::Challenge}, Case{"", DataTypes::AwardType::Event},
                          Case{"liveops", DataTypes::AwardType::Event}, Case{"DC", DataTypes::AwardType::Event}}) {
        SCOPED_TRACE(c.type);
        UserAwardsResponseAwardModel award;
        award.type = c.type;
        EXPECT_EQ(UserAwardsManager::KindOf(award), c.kind);
    }
}

}  // namespace
}  // namespace Quillfern::Awards::AwardsSystem
