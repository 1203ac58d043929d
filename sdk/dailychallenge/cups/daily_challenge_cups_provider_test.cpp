// The cups provider over the real awards manager, which runs against the
// stand-in server's awards services and CDN: the current month's cup art
// cached once the service and the content are there, and the cup picture's
// failures; the stand-in server's fixture cups as the awards module reads
// them.

#include "sdk/dailychallenge/cups/daily_challenge_cups_provider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "hd_source_dir.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/manager/testing/awards_module_fixture.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/cups/testing/month_content.h"
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;

// The fixture's clock says 2024-05-01: May is the current month.
class DailyChallengeCupsProviderTest : public Awards::Testing::AwardsModuleFixture {
protected:
    static constexpr std::uint32_t MayCup = 5;

    void SetUp() override {
        AwardsModuleFixture::SetUp();
        Service.SetCatalog({Server.BaseUrl() + "/cdn/"}, {CatalogAward(MayCup, "dc"), CatalogAward(4, "dc")}, "etag-1");
        Store = std::make_shared<DailyChallengeDataController>(std::make_shared<DailyChallengeSettings>());
        Store->Initialize();
    }
    void TearDown() override {
        Cups.reset();
        Store.reset();
        AwardsModuleFixture::TearDown();
    }
    void Content(const DateTime& month, uint32_t awardId) { Testing::PutMonthContent(*Store, month, awardId); }
    std::shared_ptr<Awards::AwardsManager> Shared() {
        return {Manager.get(), [](Awards::AwardsManager*) {}};
    }
    void Ready() {
        auto& manager = Start();
        ASSERT_TRUE(Run([&] { return manager.IsInitialized() && manager.DataActualized(); }));
    }
    // The CDN paths of cup art asked for so far, sorted (the downloads run
    // side by side, so they may arrive in either order).
    std::vector<std::string> ArtRequests() const {
        std::vector<std::string> paths;
        for (const auto& r : Server.Requests()) {
            if (r.Path.rfind("/cdn/res/", 0) == 0) paths.push_back(r.Path);
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    bool ArtAsked(std::size_t count) {
        return Run([&] {
            Core::MainThreadDispatcher::DrainQueue();
            return ArtRequests().size() >= count;
        });
    }

    const DateTime April{2024, 4, 1}, May{2024, 5, 1}, March{2024, 3, 1};
    const std::vector<std::string> MayArt{"/cdn/res/5/full_screen", "/cdn/res/5/thumbnail"};
    Core::Event<> ContentUpdated;
    std::shared_ptr<DailyChallengeDataController> Store;
    std::unique_ptr<DailyChallengeCupsProvider> Cups;
};

TEST_F(DailyChallengeCupsProviderTest, MadeBeforeTheAwardsServiceIsReadyItCachesTheMonthsArtOnceItIs) {
    // A run that fetched the catalog; the next one starts from the stored one.
    auto& first = Start();
    ASSERT_TRUE(Run([&] { return first.IsCatalogDownloaded(); }));
    ASSERT_TRUE(Settle());
    Content(May, MayCup);
    Start(Tabs(), [&](Awards::AwardsManager&) {
        Cups = std::make_unique<DailyChallengeCupsProvider>(Shared(), Store, &ContentUpdated);
        EXPECT_TRUE(Cups->IsWaitingForAwards());
    });
    ASSERT_TRUE(ArtAsked(2));
    EXPECT_EQ(ArtRequests(), MayArt);
    EXPECT_FALSE(Cups->IsWaitingForAwards());
    EXPECT_FALSE(Cups->IsWaitingForContent());
}

TEST_F(DailyChallengeCupsProviderTest, WithoutTheMonthsContentItWaitsForContentThenCachesIt) {
    Ready();
    Content(April, 4);  // another month's content is not enough
    Cups = std::make_unique<DailyChallengeCupsProvider>(Shared(), Store, &ContentUpdated);
    EXPECT_TRUE(Cups->IsWaitingForContent());
    ContentUpdated.Raise();
    EXPECT_TRUE(Cups->IsWaitingForContent());
    EXPECT_TRUE(Settle());
    EXPECT_TRUE(ArtRequests().empty());

    Content(May, MayCup);
    ContentUpdated.Raise();
    EXPECT_FALSE(Cups->IsWaitingForContent());
    ASSERT_TRUE(ArtAsked(2));
    EXPECT_EQ(ArtRequests(), MayArt);
    // Done: later content leaves the cache alone.
    ContentUpdated.Raise();
    EXPECT_TRUE(Settle());
    EXPECT_EQ(ArtRequests().size(), 2U);
}

TEST_F(DailyChallengeCupsProviderTest, APictureOfAMonthWithoutContentFailsAsUnknownWithOneErrorReport) {
    Ready();
    Content(April, 0);
    Cups = std::make_unique<DailyChallengeCupsProvider>(Shared(), Store, &ContentUpdated);
    TakeEvents();
    struct Case {
        const char* name;
        DateTime month;
        std::size_t errors;
    };
    for (const Case& c : {Case{"no content", March, 1}, Case{"award id 0", April, 0}}) {
        SCOPED_TRACE(c.name);
        std::optional<bool> failed;
        bool delivered = false;
        Cups->LoadCupSprite(
            c.month, [&](const DailyChallengeCupsProvider::SpritePtr&, const DateTime&) { delivered = true; },
            [&](bool known) { failed = known; }, Awards::AwardResourceType::Thumbnail);
        EXPECT_EQ(failed, std::optional(false));
        EXPECT_FALSE(delivered);
        const auto events = TakeEvents();
        const auto errors = std::count_if(events.begin(), events.end(), [](const auto& e) {
            return e.first == "dc_error" && e.second.find(R"("type":"cup")") != std::string::npos &&
                   e.second.find(R"("message":"9:3")") != std::string::npos;
        });
        EXPECT_EQ(static_cast<std::size_t>(errors), c.errors);
    }
}

// The fixture months' cups (the pictures the stand-in server's awards CDN
// serves for March and April 2024), each served as May's: the awards module
// takes each bundle's one picture, at its size, a trophy on a clear ground.
TEST_F(DailyChallengeCupsProviderTest, TheFixtureCupsAreTrophyPicturesTheAwardsModuleReads) {
    struct Case {
        const char* res;
        Awards::AwardResourceType type;
        const char* suffix;
        int size;
    };
    const std::string cdn = std::string(HD_SOURCE_DIR) + "/devserver/fixtures/cdn/awards/cdn1/";
    for (const Case& c : {Case{"dc/month_03", Awards::AwardResourceType::Thumbnail, "thumbnail", 128},
                          Case{"dc/month_04", Awards::AwardResourceType::Fullscreen, "full_screen", 512}}) {
        SCOPED_TRACE(std::string(c.res) + "/" + c.suffix);
        std::ifstream in(cdn + c.res + "/" + c.suffix, std::ios::binary);
        ASSERT_TRUE(in) << "no fixture picture";
        Server.SetFile(MayArt[c.type == Awards::AwardResourceType::Thumbnail ? 1 : 0],
                       std::string(std::istreambuf_iterator<char>(in), {}));
    }
    Ready();
    ASSERT_TRUE(Run([&] { return Manager->IsCatalogDownloaded(); }));
    Content(May, MayCup);
    Cups = std::make_unique<DailyChallengeCupsProvider>(Shared(), Store, &ContentUpdated);
    for (const Case& c : {Case{"dc/month_03", Awards::AwardResourceType::Thumbnail, "thumbnail", 128},
                          Case{"dc/month_04", Awards::AwardResourceType::Fullscreen, "full_screen", 512}}) {
        SCOPED_TRACE(c.suffix);
        DailyChallengeCupsProvider::SpritePtr sprite;
        std::optional<bool> failed;
        Cups->LoadCupSprite(
            May, [&](const DailyChallengeCupsProvider::SpritePtr& got, const DateTime&) { sprite = got; },
            [&](bool known) { failed = known; }, c.type);
        ASSERT_TRUE(Run([&] {
            Core::MainThreadDispatcher::DrainQueue();
            return sprite != nullptr || failed.has_value();
        }));
        ASSERT_NE(sprite, nullptr) << "the picture was not read";
        const auto& texture = *sprite->GetTexture();
        EXPECT_EQ(texture.Width(), c.size);
        EXPECT_EQ(texture.Height(), c.size);
        const auto at = [&](float u, float v) {
            return texture.GetPixel(static_cast<int>(u * c.size), static_cast<int>(v * c.size));
        };
        // Clear corners and sides beside the stem; the bowl, the stem and the plinth in metal.
        for (auto [u, v] : {std::pair{0.03F, 0.03F}, {0.97F, 0.97F}, {0.3F, 0.65F}, {0.7F, 0.65F}})
            EXPECT_EQ(at(u, v).a, 0) << u << "," << v;
        for (auto [u, v] : {std::pair{0.5F, 0.3F}, {0.5F, 0.65F}, {0.5F, 0.87F}}) {
            const auto p = at(u, v);
            EXPECT_EQ(p.a, 255) << u << "," << v;
            EXPECT_GT(p.r + p.g + p.b, 300) << "a dark cup at " << u << "," << v;
        }
        Cups->UnloadSprite(sprite);
    }
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
