/*
 * Checks the awards sub-controller against a recording service, first bound through a manager and
 * then absent. Calls are noted as short texts, so one comparison covers which requests arrived,
 * with which arguments and in what order.
 */
#include "sdk/events/core/awards/sub_controller_awards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "sdk/awards/core/manager/awards_manager.h"

namespace Quillfern::Events::Core {
namespace {

// An awards service that knows awards 1 and 2 and notes every call.
struct Service final : IEventAwardsService {
    void CacheThumbnail(std::uint32_t id) override { Calls.push_back("cache " + std::to_string(id)); }
    void ProvideThumbnail(std::uint32_t id, std::function<void(const AwardSprite&)> onLoaded,
                          std::function<void()> onFailed) override {
        // Answers immediately, so the tests can check the result right after asking.
        if (id == 1 || id == 2) {
            onLoaded(Picture);
        } else {
            onFailed();
        }
    }
    void ClaimEventAward(std::uint32_t id, bool sync, const std::optional<AwardClaimParams>& params) override {
        // Only what is present is written: award 7 with sync gives "claim 7 sync", and award 8
        // without sync but with two parameters gives "claim 8 params 2".
        Calls.push_back("claim " + std::to_string(id) + (sync ? " sync" : "") +
                        (params ? " params " + std::to_string(params->size()) : ""));
    }
    std::vector<std::string> Calls;
    // One sprite is kept for the service's lifetime, so a test can compare pointers to prove that
    // this very picture was delivered.
    AwardSprite Picture = ::Engine::Sprite::FromTexture(::Engine::Texture::Create(4, 4));
};

TEST(SubControllerAwardsTest, ClaimsCachesAndPicturesGoThroughTheServiceBoundToTheManager) {
    auto service = std::make_shared<Service>();
    Awards::AwardsManager manager;  // not started: the service alone is asked
    SubControllerAwards awards([&](Awards::AwardsManager& m) {
        // The binder must receive the manager given to SetAwardsManager itself, not a copy.
        EXPECT_EQ(&m, &manager);
        return service;
    });
    awards.SetAwardsManager(&manager);

    awards.ClaimAward(7, true);
    awards.ClaimAward(8, AwardClaimParams{{1, 5}, {2, 6}}, false);
    awards.CacheAwards(std::vector<std::uint32_t>{1, 2});
    // Only the award id 3 is passed on, giving "cache 3"; the 10 plays no part in caching.
    awards.CacheAwards(std::vector<MasterConfigEventAward>{{3, 10}});
    // The type is spelled out because a bare nullopt would fit both list overloads. It adds no
    // entry to the calls expected below.
    awards.CacheAwards(std::optional<std::vector<std::uint32_t>>{});
    EXPECT_EQ(service->Calls,
              (std::vector<std::string>{"claim 7 sync", "claim 8 params 2", "cache 1", "cache 2", "cache 3"}));

    std::vector<std::pair<bool, bool>> heard;  // (success, the service's picture)
    auto note = [&heard, &service](bool success, const AwardSprite& sprite) {
        heard.emplace_back(success, sprite != nullptr && sprite == service->Picture);
    };
    awards.GetAwardSprite(1, note);
    // Award 9 is unknown to the service, so the callback hears false and a null sprite.
    awards.GetAwardSprite(9, note);
    EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}}));
}

TEST(SubControllerAwardsTest, WithoutAnAwardsServiceNothingIsClaimedAndPicturesFail) {
    // Counts binder runs; it must stay 0, because there is no manager to bind.
    int bound = 0;
    SubControllerAwards awards([&bound](Awards::AwardsManager&) {
        ++bound;
        return std::shared_ptr<IEventAwardsService>();
    });
    awards.SetAwardsManager(nullptr);
    EXPECT_EQ(bound, 0);
    awards.ClaimAward(7, true);
    awards.CacheAward(1);
    // Success starts as true so that the final check passes only if the callback really ran and
    // changed it.
    bool heard = false, success = true;
    awards.GetAwardSprite(1, [&](bool ok, const AwardSprite& sprite) {
        heard = true;
        // Turns false only when the call reports failure and also hands over no sprite.
        success = ok || sprite != nullptr;
    });
    EXPECT_TRUE(heard);
    EXPECT_FALSE(success);
}

}  // namespace
}  // namespace Quillfern::Events::Core
