#include "sdk/events/core/awards/awards_manager_service.h"

#include <gtest/gtest.h>

#include "sdk/awards/core/manager/testing/awards_module_fixture.h"
#include "sdk/events/core/awards/sub_controller_awards.h"

namespace Quillfern::Events::Core {
namespace {

// The awards of events on a started awards manager over the stand-in
// awards and user-profile services.
class AwardsManagerServiceTest : public Awards::Testing::AwardsModuleFixture {};

TEST_F(AwardsManagerServiceTest, AClaimIsStoredAsAnEventAwardAndPicturesAreNotThereYet) {
    auto& manager = Start();
    SubControllerAwards awards(BindAwardsManager());
    awards.SetAwardsManager(&manager);

    awards.ClaimAward(10, AwardClaimParams{{1, 200}}, true);
    awards.ClaimAward(11, false);
    const auto& events = Stored().EventModels;
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), 2u);
    EXPECT_EQ(events->at(0).AwardId(), 10u);
    EXPECT_EQ(events->at(0).AdditionalParams, (AwardClaimParams{{1, 200}}));
    EXPECT_TRUE(events->at(0).IsSyncRequired());
    EXPECT_EQ(events->at(1).AwardId(), 11u);
    EXPECT_FALSE(events->at(1).IsSyncRequired());

    // The manager has no award art: caching is harmless and every request fails.
    awards.CacheAward(10);
    int failed = 0;
    awards.GetAwardSprite(10, [&failed](bool success, const AwardSprite& sprite) {
        if (!success && sprite == nullptr) ++failed;
    });
    EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace Quillfern::Events::Core
