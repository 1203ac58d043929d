#pragma once
// The fixture of the trophy room's view tests: the awards module fixture
// serving cups of January to March 2026 (ids 101 to 103) and two medals
// (1000, 1001), each with a picture on the stand-in CDN, reachable over
// the local network.

#include <string>
#include <vector>

#include "engine/net/network_reachability.h"
#include "sdk/awards/core/art/testing/art_bundles.h"
#include "sdk/awards/core/manager/testing/awards_module_fixture.h"

namespace Quillfern::Awards::Testing {

class AwardsRoomFixture : public AwardsModuleFixture {
protected:
    void SetUp() override {
        AwardsModuleFixture::SetUp();
        Engine::NetworkReachability::SetOverride(Engine::Reachability::ReachableViaLocalAreaNetwork);
        std::vector<ServiceAward> catalog;
        for (std::uint32_t id : {101u, 102u, 103u}) {
            catalog.push_back(
                CatalogAward(id, "dc", 0, 0, {{"dc_month", std::to_string(id - 100)}, {"dc_year", "2026"}}));
        }
        catalog.push_back(CatalogAward(1000));
        catalog.push_back(CatalogAward(1001));
        for (auto& award : catalog) {
            const auto thumb = Bundle({{"t" + std::to_string(award.AwardId), Png(8, 8)}});
            Server.SetFile("/cdn/" + award.Res + "/thumbnail", thumb);
            award.Crc = {Crc(thumb), 0};
        }
        Service.SetCatalog({Server.BaseUrl() + "/cdn/"}, catalog, "etag-1");
    }
    void TearDown() override {
        Engine::NetworkReachability::SetOverride(std::nullopt);
        AwardsModuleFixture::TearDown();
    }

    // The cups with 5, 10 and 15 days of 31 done; the medals won on 1 January 2026.
    void ClaimRoomAwards() {
        for (std::uint32_t id : {101u, 102u, 103u}) {
            Manager->ClaimAward(ClaimAwardModel(id, DataTypes::AwardType::Challenge, false, std::nullopt));
            Manager->SetChallengeAwardValues(ChallengeAwardValueModel(id, static_cast<int>(id - 100) * 5, 31));
        }
        for (std::uint32_t id : {1000u, 1001u}) {
            Manager->ClaimAward(
                ClaimAwardModel(id, DataTypes::AwardType::Event, false, 1767225600 + id, false, std::nullopt));
        }
    }
};

}  // namespace Quillfern::Awards::Testing
