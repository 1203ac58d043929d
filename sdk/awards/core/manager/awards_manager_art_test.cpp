// Award art through the awards manager: its own content provider (the ops
// content folder, subfolder "awards") over the request queue, the catalog
// its catalog manager loaded, and the stand-in server's CDN files.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sdk/awards/core/art/testing/art_bundles.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/manager/testing/awards_module_fixture.h"
#include "sdk/awards/formats/records/award_event_model.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/net/qfcs/qfcs_content_provider.h"

namespace Quillfern::Awards {
namespace {

using DataModels::AwardEventModel;

class AwardsManagerArtTest : public Testing::AwardsModuleFixture {
protected:
    static constexpr std::uint32_t Gold = 5;
    static constexpr std::uint32_t Silver = 7;  // listed, but the CDN has no picture of it

    void SetUp() override {
        AwardsModuleFixture::SetUp();
        Thumb = Testing::Bundle({{"gold", Testing::Png(4, 4)}});
        Full = Testing::Bundle({{"gold_full", Testing::Png(8, 6)}});
        Server.SetFile("/cdn/res/5/thumbnail", Thumb);
        Server.SetFile("/cdn/res/5/full_screen", Full);
        auto gold = CatalogAward(Gold);
        gold.Crc = {Testing::Crc(Thumb), Testing::Crc(Full)};
        Service.SetCatalog({Server.BaseUrl() + "/cdn/"}, {gold, CatalogAward(Silver)}, "etag-1");
        auto& manager = Start();
        ASSERT_TRUE(Run([&] { return manager.IsCatalogDownloaded(); }));
    }
    // Frames until every picture load ended and the disk cache's writes landed.
    void SettleArt() {
        ASSERT_TRUE(Run([this] { return Manager->QfcsContentProvider().RequestsInProcess() == 0; }));
        Manager->QfcsContentProvider().CacheController->WaitForBackground();
    }
    static bool Cached(const std::string& path) {
        return std::filesystem::exists(std::filesystem::path(Core::ApplicationUtils::OpsResources()) /
                                       "com.quillfern.qfcs" / "awards" / path);
    }

    std::string Thumb, Full;
};

// Two users of the thumbnail share one download and one sprite, which the
// manager's art counts until both released it; the full-screen picture
// can be fetched into the ops content cache alone.
TEST_F(AwardsManagerArtTest, PicturesLoadFromTheCdnIntoTheModulesCacheAndAreShared) {
    SpritePtr first, second;
    int failures = 0;
    Manager->ProvideSprite(
        Gold, AwardResourceType::Thumbnail, [&](const SpritePtr& s) { first = s; }, [&] { ++failures; });
    Manager->ProvideSprite(
        Gold, AwardResourceType::Thumbnail, [&](const SpritePtr& s) { second = s; }, [&] { ++failures; });
    Manager->CacheSprite(Gold, AwardResourceType::Fullscreen);
    SettleArt();

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(first->GetTexture()->Width(), 4);
    EXPECT_EQ(Server.CountRequests("/cdn/res/5/thumbnail"), 1);
    EXPECT_TRUE(Cached("res/5/thumbnail"));
    EXPECT_TRUE(Cached("res/5/full_screen"));
    EXPECT_FALSE(Manager->Art().IsLoading("res/5/full_screen"));

    EXPECT_EQ(Manager->Art().UseCount(first), 2);
    Manager->ReleaseSprite(first);
    Manager->ReleaseSprite(second);
    EXPECT_EQ(Manager->Art().UseCount(first), 0);
}

// A trophy-room picture the CDN lacks raises the manager's AwardLoadFail
// with the award's type and id before its callback gets no sprite.
TEST_F(AwardsManagerArtTest, AMissingTrophyRoomPictureRaisesTheManagersAwardLoadFail) {
    std::vector<std::string> log;
    auto sub = Manager->AwardLoadFail.Subscribe([&](DataTypes::AwardType type, std::uint32_t id) {
        log.push_back("fail " + std::to_string(static_cast<int>(type)) + " " + std::to_string(id));
    });
    AwardEventModel silver;
    silver.SetAwardId(Silver);
    silver.SetType(DataTypes::AwardType::Event);
    Manager->GetAwardSpriteAsync(
        silver, AwardResourceType::Thumbnail, [&](const AbstractAwardModel& award, const SpritePtr& sprite) {
            log.push_back("cb " + std::to_string(award.AwardId()) + (sprite ? " sprite" : " none"));
        });
    SettleArt();
    EXPECT_EQ(log, (std::vector<std::string>{"fail 2 7", "cb 7 none"}));
}

}  // namespace
}  // namespace Quillfern::Awards
