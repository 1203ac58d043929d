#include "sdk/awards/core/art/award_art.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "sdk/awards/core/art/testing/art_bundles.h"
#include "sdk/awards/core/backend/testing/awards_backend_fixture.h"
#include "sdk/awards/formats/records/award_event_model.h"

namespace Quillfern::Awards {
namespace {

using DataModels::AwardEventModel;
using Harrowdeck::DevServer::AwardsServiceAward;
using Harrowdeck::DevServer::Fault;
using Testing::Bundle;
using Testing::Crc;
using Testing::Png;

// The stand-in awards service holds a catalog whose CDN base is the
// stand-in server's "/cdn/" folder; the real catalog manager loads it, and
// the art loads through a content provider over a temporary cache folder.
class AwardArtTest : public Testing::AwardsBackendFixture {
protected:
    static constexpr std::uint32_t Gold = 5;
    static constexpr std::uint32_t Silver = 7;

    void SetUp() override {
        AwardsBackendFixture::SetUp();
        GoldThumb = Bundle({{"gold", Png(4, 4)}});
        GoldFull = Bundle({{"gold_full", Png(8, 6)}});
        Server.SetFile("/cdn/art/5/thumbnail", GoldThumb);
        Server.SetFile("/cdn/art/5/full_screen", GoldFull);
        SetCatalog({Award(Gold, {Crc(GoldThumb), Crc(GoldFull)}), Award(Silver, {0})});
        Catalog = std::make_unique<AwardsSystem::AwardsMetaManager>(*Backend, *Data, Store);
        UpdateCatalog();
        Provider = std::make_unique<QFCS::QFCSContentProvider>(&App, Queue, (Folder / "cache").string(), "awards");
        Art = std::make_unique<AwardArt>(*Catalog, *Provider, LoadFail);
    }
    void TearDown() override {
        Art.reset();
        Provider.reset();
        Catalog.reset();
        AwardsBackendFixture::TearDown();
    }
    static AwardsServiceAward Award(std::uint32_t id, std::vector<std::uint32_t> crc) {
        AwardsServiceAward a;
        a.AwardId = id;
        a.Type = "liveops";
        a.Res = "art/" + std::to_string(id);
        a.Crc = std::move(crc);
        return a;
    }
    void SetCatalog(std::vector<AwardsServiceAward> awards) {
        Service.SetCatalog({Server.BaseUrl() + "/cdn/"}, std::move(awards), "etag-" + std::to_string(++_etag));
    }
    void UpdateCatalog() {
        bool done = false;
        auto sub = Catalog->OnUpdated().Subscribe([&](bool) { done = true; });
        Catalog->UpdateAwardsCatalog();
        ASSERT_TRUE(PumpUntil([&] { return done; }));
    }
    // Drives frames until every load ended and the cache's background writes landed.
    void Settle() {
        ASSERT_TRUE(PumpUntil([&] { return Provider->RequestsInProcess() == 0; }));
        Provider->CacheController->WaitForBackground();
    }
    std::string CachedFile(const std::string& path) const {
        return (Folder / "cache" / "com.quillfern.qfcs" / "awards" / path).string();
    }

    // One user of a picture: what it received.
    struct User {
        SpritePtr Sprite;
        int Failures = 0;
        int Successes = 0;
    };
    void Provide(User& user, std::uint32_t id, AwardResourceType type = AwardResourceType::Thumbnail) {
        Art->ProvideSprite(
            id, type,
            [&user](const SpritePtr& s) {
                user.Sprite = s;
                ++user.Successes;
            },
            [&user] { ++user.Failures; });
    }

    std::string GoldThumb, GoldFull;
    std::unique_ptr<AwardsSystem::AwardsMetaManager> Catalog;
    std::unique_ptr<QFCS::QFCSContentProvider> Provider;
    AwardArt::AwardLoadFailEvent LoadFail;
    std::unique_ptr<AwardArt> Art;

private:
    int _etag = 0;
};

TEST(AwardArtPaths, ContentPathIsTheRecordFolderAndTheKindSuffix) {
    AwardArt::CatalogEntry entry;
    entry.res = "medals/spring";
    EXPECT_EQ(AwardArt::GetContentRelativePath(entry, AwardResourceTypes().at(AwardResourceType::Thumbnail)),
              "medals/spring/thumbnail");
    EXPECT_EQ(AwardArt::GetContentRelativePath(entry, AwardResourceTypes().at(AwardResourceType::Fullscreen)),
              "medals/spring/full_screen");
    EXPECT_EQ(AwardResourceCrcIndex().at(AwardResourceType::Fullscreen), 1);
}

// Two users asking while the picture downloads share one download and one
// sprite; the sprite lives until the second release, and a later request
// reads the disk cache into a new sprite without the network.
TEST_F(AwardArtTest, UsersOfOnePictureShareOneDownloadAndOneSpriteUntilTheLastRelease) {
    User first, second;
    Provide(first, Gold);
    Provide(second, Gold);
    EXPECT_TRUE(Art->IsLoading("art/5/thumbnail"));
    Settle();
    ASSERT_NE(first.Sprite, nullptr);
    EXPECT_EQ(first.Sprite, second.Sprite);
    EXPECT_EQ(Server.CountRequests("/cdn/art/5/thumbnail"), 1);
    EXPECT_EQ(first.Sprite->Name(), "art/5/thumbnail");
    EXPECT_EQ(first.Sprite->GetTexture()->Width(), 4);
    EXPECT_EQ(Art->UseCount(first.Sprite), 2);

    // A third user gets the loaded sprite at once.
    User third;
    Provide(third, Gold);
    EXPECT_EQ(third.Sprite, first.Sprite);
    EXPECT_EQ(Art->UseCount(first.Sprite), 3);

    const std::weak_ptr<Engine::Sprite> shared = first.Sprite;
    for (User* user : {&first, &second, &third}) {
        Art->ReleaseSprite(user->Sprite);
        user->Sprite.reset();
    }
    EXPECT_TRUE(shared.expired()) << "the last release frees the sprite";
    Art->ReleaseSprite(nullptr);

    Server.SetFault("/cdn/*", Fault::WithStatus(500));
    User again;
    Provide(again, Gold);
    Settle();
    ASSERT_NE(again.Sprite, nullptr);
    EXPECT_EQ(Art->UseCount(again.Sprite), 1);
    EXPECT_EQ(Server.CountRequests("/cdn/art/5/thumbnail"), 1);
}

// A load that only fills the disk cache keeps nothing in memory, is skipped
// while a user's load runs, and a user asking while it runs joins it.
TEST_F(AwardArtTest, CacheOnlyLoadsFillTheDiskAndUsersJoinThem) {
    Art->CacheSprite(Gold, AwardResourceType::Fullscreen);
    EXPECT_TRUE(Art->IsLoading("art/5/full_screen"));
    Settle();
    EXPECT_FALSE(Art->IsLoading("art/5/full_screen"));
    EXPECT_TRUE(std::filesystem::is_regular_file(CachedFile("art/5/full_screen")));

    User user;
    Provide(user, Gold);
    Art->CacheSprite(Gold, AwardResourceType::Thumbnail);  // joins nothing, starts nothing
    Settle();
    EXPECT_EQ(Server.CountRequests("/cdn/art/5/thumbnail"), 1);
    EXPECT_EQ(Art->UseCount(user.Sprite), 1);

    User joiner;
    Art->CacheSprite(0, AwardResourceType::Thumbnail);
    Art->CacheSprite(99, AwardResourceType::Thumbnail);
    EXPECT_FALSE(Art->IsLoading("art/0/thumbnail"));
    Server.SetFile("/cdn/art/5/thumbnail2", GoldThumb);
    Art->CacheSprite(Gold, "thumbnail2", 0);
    Art->ProvideSprite(
        Gold, "thumbnail2", 0, [&](const SpritePtr& s) { joiner.Sprite = s; }, [&] { ++joiner.Failures; }, true);
    Settle();
    ASSERT_NE(joiner.Sprite, nullptr);
    EXPECT_EQ(Art->UseCount(joiner.Sprite), 1);
    EXPECT_EQ(Server.CountRequests("/cdn/art/5/thumbnail2"), 1);
}

// Every kind of bad or missing picture fails each waiting user once, keeps
// nothing in memory and leaves no damaged copy on disk.
TEST_F(AwardArtTest, ABadOrMissingPictureFailsEveryWaitingUserOnce) {
    struct Case {
        const char* name;
        std::string bundle;  // served at art/7/thumbnail; empty: no file
        bool wrongCrc = false;
        bool serverError = false;
    };
    const std::vector<Case> cases{
        {"two assets", Bundle({{"a", Png(2, 2)}, {"b", Png(2, 2)}})},
        {"no asset", Bundle({})},
        {"not a picture", Bundle({{"a", "not a png"}})},
        {"not a bundle", "garbage bytes"},
        {"missing on the CDN", ""},
        {"server error", Bundle({{"a", Png(2, 2)}}), false, true},
        {"CRC mismatch", Bundle({{"a", Png(2, 2)}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Server.ClearFaults();
        Server.RemoveFile("/cdn/art/7/thumbnail");
        if (!c.bundle.empty()) Server.SetFile("/cdn/art/7/thumbnail", c.bundle);
        if (c.serverError) Server.SetFault("/cdn/art/7/thumbnail", Fault::WithStatus(500));
        SetCatalog({Award(Gold, {Crc(GoldThumb)}), Award(Silver, {c.wrongCrc ? Crc(c.bundle) + 1 : 0})});
        UpdateCatalog();

        User first, second;
        Provide(first, Silver);
        Provide(second, Silver);
        Settle();
        EXPECT_EQ(first.Failures, 1);
        EXPECT_EQ(second.Failures, 1);
        EXPECT_EQ(first.Successes + second.Successes, 0);
        EXPECT_FALSE(Art->IsLoading("art/7/thumbnail"));
        EXPECT_FALSE(std::filesystem::exists(CachedFile("art/7/thumbnail")));
    }
}

TEST_F(AwardArtTest, AwardsWithoutARecordOrKindFailAtOnceWithoutTheNetwork) {
    Server.ClearRequests();
    User unknown, noSuffix;
    Provide(unknown, 99);
    Art->ProvideSprite(
        Gold, "", 0, [&](const SpritePtr&) { ++noSuffix.Successes; }, [&] { ++noSuffix.Failures; }, true);
    EXPECT_EQ(unknown.Failures, 1);
    EXPECT_EQ(noSuffix.Failures, 1);
    User badKind;
    Provide(badKind, Gold, static_cast<AwardResourceType>(7));
    EXPECT_EQ(badKind.Failures + badKind.Successes, 0);
    EXPECT_TRUE(Server.Requests().empty());
}

// A record whose CRC list lacks the full-screen entry loads that picture
// unchecked.
TEST_F(AwardArtTest, AShortCrcListLoadsTheFullScreenPictureUnchecked) {
    SetCatalog({Award(Gold, {Crc(GoldThumb)})});
    UpdateCatalog();
    User user;
    Provide(user, Gold, AwardResourceType::Fullscreen);
    Settle();
    ASSERT_NE(user.Sprite, nullptr);
    EXPECT_EQ(user.Sprite->GetTexture()->Width(), 8);
}

// The trophy-room form reports a failed picture through AwardLoadFail
// before calling back without a sprite.
TEST_F(AwardArtTest, TheTrophyRoomFormRaisesAwardLoadFailBeforeItsEmptyCallback) {
    std::vector<std::string> log;
    auto sub = LoadFail.Subscribe([&](DataTypes::AwardType type, std::uint32_t id) {
        log.push_back("fail " + std::to_string(static_cast<int>(type)) + " " + std::to_string(id));
    });
    AwardEventModel silver;
    silver.SetAwardId(Silver);
    silver.SetType(DataTypes::AwardType::Event);
    AwardEventModel gold;
    gold.SetAwardId(Gold);
    gold.SetType(DataTypes::AwardType::Event);
    auto callback = [&](const AbstractAwardModel& award, const SpritePtr& sprite) {
        log.push_back("cb " + std::to_string(award.AwardId()) + (sprite ? " sprite" : " none"));
        Art->ReleaseSprite(sprite);
    };
    Art->GetAwardSpriteAsync(silver, AwardResourceType::Thumbnail, callback);
    Art->GetAwardSpriteAsync(gold, AwardResourceType::Thumbnail, callback);
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"fail 2 7", "cb 7 none", "cb 5 sprite"}));

    // The sprite released inside its callback was counted off: the next
    // request makes a new one.
    User user;
    Provide(user, Gold);
    Settle();
    EXPECT_EQ(Art->UseCount(user.Sprite), 1);
}

}  // namespace
}  // namespace Quillfern::Awards
