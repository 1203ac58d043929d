// The monthly cups pushed to the real awards manager, which runs against the
// stand-in server's awards and user-profile services.

#include "sdk/dailychallenge/cups/daily_challenge_awards_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/awards/core/lists/award_registration.h"
#include "sdk/awards/core/manager/testing/awards_module_fixture.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/cups/testing/month_content.h"

namespace Quillfern::DailyChallenge {
namespace {

using Awards::AwardRegistration;
using Awards::DataTypes::AwardState;
using Engine::DateTime;

// The awards manager starts first, then the store and the cups manager are built on it, so every
// push goes through real subscriptions and not through direct calls to the cups manager.
class DailyChallengeAwardsManagerTest : public Awards::Testing::AwardsModuleFixture {
protected:
    void SetUp() override {
        AwardsModuleFixture::SetUp();
        // All three ids used by the tests are put in the catalog before Start() brings up the
        // awards manager.
        Service.SetCatalog({"https://cdn1/"}, {CatalogAward(41, "dc"), CatalogAward(31, "dc"), CatalogAward(21, "dc")},
                           "etag-1");
        Start();
        Store = std::make_unique<DailyChallengeDataController>(std::make_shared<DailyChallengeSettings>());
        Store->Initialize();
        Cups = std::make_unique<DailyChallengeAwardsManager>(*Manager, *Store, ContentUpdated);
        // Subscribes to the store and to ContentUpdated; without this call no change in the tests
        // would reach the awards manager.
        Cups->Initialize();
    }
    void TearDown() override {
        // The cups manager keeps references to the store and the awards manager, so it goes first,
        // then the store, then the base fixture.
        Cups.reset();
        Store.reset();
        AwardsModuleFixture::TearDown();
    }
    void Content(const DateTime& month, uint32_t awardId) { Testing::PutMonthContent(*Store, month, awardId); }
    // The pointer leads into the stored awards record, so the tests look the cup up again after a
    // change instead of keeping an old pointer.
    const Awards::DataModels::AwardChallengeModel* Cup(uint32_t id) {
        return AwardRegistration::FindChallengeAward(Stored(), id);
    }
    bool Held(std::uint32_t id) const {
        const auto held = Service.HeldAwards();
        return std::any_of(held.begin(), held.end(), [id](const UserAward& a) { return a.Id == id; });
    }

    Core::Event<> ContentUpdated;
    std::unique_ptr<DailyChallengeDataController> Store;
    std::unique_ptr<DailyChallengeAwardsManager> Cups;
};

// Today is 2024-05-01: April (30 days) is open for play.
TEST_F(DailyChallengeAwardsManagerTest, TheCupIsReceivedOnTheChangeThatCompletesTheMonthsLastOpenDay) {
    Content(DateTime(2024, 4, 1), 41);
    auto& april = Store->GetProgressForMonth(DateTime(2024, 4, 1));
    // Writing the days directly raises no event and leaves IsCompletedMonth false, so nothing is
    // pushed yet. Index 29 is April 30, the one day left open.
    for (auto& day : april.Days) day = 1.0F;
    april.Days[29] = 0.0F;

    // A half-played day registers the cup (locked) with the done days so far.
    Store->UpdateProgressForDay(DateTime(2024, 4, 30), 0.5F);
    // Going from 0 to 0.5 is a change, so ProgressChanged is raised, but 0.5 is not a done day: 29
    // of 30.
    const auto* cup = Cup(41);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->CurrentValue, 29);
    EXPECT_EQ(cup->RequiredValue, 30);
    EXPECT_NE(cup->State(), AwardState::Accepted);
    EXPECT_FALSE(cup->IsSyncRequired());

    // Finishing it completes the month: 30 of 30, received and sent.
    Store->UpdateProgressForDay(DateTime(2024, 4, 30), 1.0F);
    cup = Cup(41);
    EXPECT_EQ(cup->CurrentValue, 30);
    EXPECT_EQ(cup->RequiredValue, 30);
    EXPECT_EQ(cup->State(), AwardState::Accepted);
    // The local state is accepted at once, while the server learns of it by a request, hence the
    // wait.
    ASSERT_TRUE(Run([&] { return Held(41); }));
}

TEST_F(DailyChallengeAwardsManagerTest, AMonthWithoutContentOrWithAwardIdZeroClaimsNothing) {
    // March has a record and an entry with award id 0, April a record but no entry, so each month
    // meets a different reason to be skipped.
    Content(DateTime(2024, 3, 1), 0);
    // The records must exist before the updates below: UpdateProgressForDay returns without
    // raising anything for a month that has none.
    Store->GetProgressForMonth(DateTime(2024, 3, 1));
    Store->GetProgressForMonth(DateTime(2024, 4, 1));
    Store->UpdateProgressForDay(DateTime(2024, 3, 2), 1.0F);
    Store->UpdateProgressForDay(DateTime(2024, 4, 2), 1.0F);
    EXPECT_TRUE(!Stored().ChallengeModels || Stored().ChallengeModels->empty());
}

// New content and replaced module data both push every month that has an
// entry and a record, in one claim and one progress call.
TEST_F(DailyChallengeAwardsManagerTest, NewContentAndReplacedDataPushEveryMonthWithARecord) {
    // SetModuleData takes its argument by value, so the store's own data is copied before it is
    // replaced, and the same months come back with MigrationCompleted raised.
    const std::vector<std::pair<std::string, std::function<void()>>> triggers{
        {"content updated", [this] { ContentUpdated.Raise(); }},
        {"module data replaced", [this] { Store->SetModuleData(Store->Data()); }},
    };
    for (const auto& [name, trigger] : triggers) {
        SCOPED_TRACE(name);
        // Both registered cups and months are cleared, so the second trigger cannot pass on what
        // the first one left behind.
        Stored().ChallengeModels.reset();
        Store->Data().Months.clear();
        Content(DateTime(2024, 2, 1), 21);  // no month record
        Content(DateTime(2024, 3, 1), 31);
        Content(DateTime(2024, 4, 1), 41);
        auto& march = Store->GetProgressForMonth(DateTime(2024, 3, 1));
        march.IsCompletedMonth = true;  // complete: all 31 days, whatever is stored
        // The other days of this fresh record are 0 too, so the 31 expected below can come only
        // from the completed flag.
        march.Days[3] = 0.0F;
        auto& april = Store->GetProgressForMonth(DateTime(2024, 4, 1));
        april.Days[0] = april.Days[1] = 1.0F;
        april.Days[2] = 0.9F;

        trigger();
        // An entry alone is not enough: February has no month record, so no claim is made for it.
        EXPECT_EQ(Cup(21), nullptr);
        ASSERT_NE(Cup(31), nullptr);
        EXPECT_EQ(Cup(31)->CurrentValue, 31);
        EXPECT_EQ(Cup(31)->RequiredValue, 31);
        EXPECT_EQ(Cup(31)->State(), AwardState::Accepted);
        ASSERT_NE(Cup(41), nullptr);
        EXPECT_EQ(Cup(41)->CurrentValue, 2);
        EXPECT_EQ(Cup(41)->RequiredValue, 30);
    }
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
