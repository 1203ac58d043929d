/*
 * Drives AwardsMetaManager against the fixture's local awards service and checks the catalog, the
 * saved file, the ETag and the OnUpdated results. Make builds a manager whose results are
 * collected in Updates, and Update runs one request to its end by pumping until that list grows.
 * Tests change what the service offers, or add a fault or a delay, before they ask. Restarts are
 * played by a second manager over the same data and store.
 */
#include "sdk/awards/formats/catalog/awards_meta_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "sdk/awards/core/backend/testing/awards_backend_fixture.h"
#include "sdk/awards/core/settings/awards_constants.h"

namespace Quillfern::Awards::AwardsSystem {
namespace {

using Harrowdeck::DevServer::AwardsFault;
using Harrowdeck::DevServer::AwardsRequest;
using Harrowdeck::DevServer::AwardsServiceAward;
using Harrowdeck::DevServer::Fault;

// The resource path follows from the id, so award 5 gets res/5. The two checksums differ, so a
// lookup by index can tell them apart.
AwardsServiceAward Award(std::uint32_t id, std::string type, std::string title) {
    AwardsServiceAward a;
    a.AwardId = id;
    a.Type = std::move(type);
    a.Localization = {{"title", std::move(title)}};
    a.Res = "res/" + std::to_string(id);
    a.Crc = {11, 12};
    return a;
}

class AwardsMetaManagerTest : public Testing::AwardsBackendFixture {
protected:
    // The base class goes first, as the service it prepares is filled here. Ids 5 and 7 under
    // etag-1 are the starting catalog of the tests that set no other.
    void SetUp() override {
        AwardsBackendFixture::SetUp();
        Service.SetCatalog({"https://cdn1/", "https://cdn2/"},
                           {Award(5, "dc", "January"), Award(7, "liveops", "Quest")}, "etag-1");
    }
    // A catalog manager as the awards manager makes it, recording OnUpdated.
    std::unique_ptr<AwardsMetaManager> Make() {
        auto manager = std::make_unique<AwardsMetaManager>(*Backend, *Data, Store);
        // Only managers made here are recorded. One constructed directly, such as a restarted one,
        // adds nothing to Updates.
        _updated = manager->OnUpdated().Subscribe([this](bool current) { Updates.push_back(current); });
        return manager;
    }
    // Runs one update to its end.
    void Update(AwardsMetaManager& manager) {
        // Waits for growth, not for a fixed size, so it works after earlier results and after
        // Updates was cleared. A timeout fails the test but returns only from this helper.
        const auto before = Updates.size();
        manager.UpdateAwardsCatalog();
        ASSERT_TRUE(PumpUntil([&] { return Updates.size() > before; }));
    }
    // The last catalog request wins. An empty result means that it carried no ETag, or that no
    // such request was sent.
    std::optional<std::string> LastEtagSent() const {
        std::optional<std::string> etag;
        for (const auto& r : Server.Requests()) {
            if (r.Path == Service.CatalogPath()) etag = r.Header("If-None-Match");
        }
        return etag;
    }
    std::string Title(const AwardsMetaManager& manager, std::uint32_t id) {
        const auto* meta = manager.ProvideMeta(id);
        // A marker instead of an empty string, so a missing award is not confused with an empty
        // title.
        if (!meta || !meta->localization || !meta->localization->contains("title")) return "<none>";
        return meta->localization->at("title");
    }

    std::vector<bool> Updates;
    Core::Subscription _updated;
};

// The first update asks without an ETag and keeps the answer's body and
// ETag; the next asks with it, and its 304 keeps everything as it is.
TEST_F(AwardsMetaManagerTest, AnUpdateKeepsTheCatalogAndItsETagAndANotModifiedChangesNothing) {
    auto manager = Make();
    EXPECT_TRUE(manager->ProvideCdns().empty());
    EXPECT_EQ(manager->ProvideMeta(5), nullptr);
    Update(*manager);
    EXPECT_EQ(LastEtagSent(), std::nullopt);
    EXPECT_EQ(Updates, std::vector<bool>{true});
    EXPECT_EQ(Title(*manager, 7), "Quest");
    EXPECT_EQ(manager->ProvideCdns(), (std::vector<std::string>{"https://cdn1/", "https://cdn2/"}));
    // Checksums are indexed from 0, so index 1 of 11 and 12 is 12.
    EXPECT_EQ(manager->ProvideResponseAwardModel(5)->GetCrc(1), 12u);
    EXPECT_EQ(Store.GetValue<std::string>(Constants::SavedCatalogEtagKey, ""), "etag-1");
    EXPECT_TRUE(std::filesystem::is_regular_file(Data->GetPath(Constants::SavedCatalogFileName)));

    // The content changes but the ETag does not, so the service answers 304 and award 9 must stay
    // unknown.
    Service.SetCatalog({}, {Award(9, "dc", "Other")}, "etag-1");
    Update(*manager);
    EXPECT_EQ(LastEtagSent(), "etag-1");
    EXPECT_EQ(Updates, (std::vector<bool>{true, true}));
    EXPECT_FALSE(manager->IsUpdating());
    EXPECT_EQ(Title(*manager, 7), "Quest");
    EXPECT_EQ(manager->ProvideMeta(9), nullptr);

    // The next run starts from the saved catalog and ETag.
    AwardsMetaManager restarted(*Backend, *Data, Store);
    // No update has run on this manager, so what it knows comes from its constructor alone.
    EXPECT_EQ(Title(restarted, 5), "January");
    EXPECT_EQ(restarted.CatalogEtag(), "etag-1");
}

// Without "x-quill-etag" the catalog is replaced and the rest of the run asks
// without an ETag; the stored one is used again after a restart.
TEST_F(AwardsMetaManagerTest, AnAnswerWithoutAnETagAsksWithoutOneForTheRestOfTheRun) {
    auto manager = Make();
    Update(*manager);
    Service.SetCatalog({}, {Award(9, "dc", "Other")}, "");
    Update(*manager);
    EXPECT_EQ(Title(*manager, 9), "Other");
    EXPECT_EQ(manager->ProvideMeta(5), nullptr);
    EXPECT_EQ(manager->CatalogEtag(), "");
    // The third request. The second one still carried etag-1; its answer had no ETag, so this one
    // must go without.
    Update(*manager);
    EXPECT_EQ(LastEtagSent(), std::nullopt);
    // Only the ETag in memory was dropped; the stored one is untouched.
    EXPECT_EQ(Store.GetValue<std::string>(Constants::SavedCatalogEtagKey, ""), "etag-1");
    AwardsMetaManager restarted(*Backend, *Data, Store);
    EXPECT_EQ(restarted.CatalogEtag(), "etag-1");
    EXPECT_EQ(Title(restarted, 9), "Other");
}

TEST_F(AwardsMetaManagerTest, LookupsGiveTheFirstEntryOfAnIdAndNothingForIdZero) {
    Service.SetCatalog({}, {Award(0, "dc", "Zero"), Award(5, "dc", "First"), Award(5, "liveops", "Second")}, "");
    auto manager = Make();
    Update(*manager);
    EXPECT_EQ(Title(*manager, 5), "First");
    EXPECT_EQ(manager->ProvideResponseAwardModel(0), nullptr);
    EXPECT_EQ(manager->ProvideResponseAwardModel(6), nullptr);
    // Ids 0 and 5: the zero entry is indexed although lookups refuse it, and the second entry for
    // 5 is dropped.
    EXPECT_EQ(manager->CachedAwards().size(), 2u);
}

// A failed update, or an answer that is no catalog, ends with false and
// leaves the catalog, its file and its ETag as they were.
TEST_F(AwardsMetaManagerTest, AFailedUpdateKeepsWhatWasThere) {
    auto manager = Make();
    Update(*manager);
    const auto file = Data->GetPath(Constants::SavedCatalogFileName);
    // The size stands for the file's content when the failed cases compare it.
    const auto size = std::filesystem::file_size(file);
    struct Case {
        const char* name;
        AwardsFault fault;
    };
    // The first two cases give a body that cannot be used, the third an HTTP error status. All
    // must end the same way.
    const Case cases[] = {
        {"not a container", {0, true, false, 1}},
        {"empty body", {0, false, true, 1}},
        {"not found", {404, false, false, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a good newer catalog waiting, so only the fault explains why award 9 and
        // etag-2 do not arrive.
        Service.SetCatalog({}, {Award(9, "dc", "Other")}, "etag-2");
        Service.SetFault(AwardsRequest::Catalog, c.fault);
        Updates.clear();
        Update(*manager);
        EXPECT_EQ(Updates, std::vector<bool>{false});
        EXPECT_FALSE(manager->IsUpdating());
        EXPECT_EQ(Title(*manager, 5), "January");
        EXPECT_EQ(std::filesystem::file_size(file), size);
        EXPECT_EQ(manager->CatalogEtag(), "etag-1");
        EXPECT_EQ(Store.GetValue<std::string>(Constants::SavedCatalogEtagKey, ""), "etag-1");
    }
}

TEST_F(AwardsMetaManagerTest, AnUpdateAskedForWhileOneRunsSendsNothingAndReportsFalseAtOnce) {
    auto manager = Make();
    // The delay holds the first request open, so the second call is sure to find an update
    // running.
    Server.SetFault(Service.CatalogPath(), Fault::Delay(200, 1));
    manager->UpdateAwardsCatalog();
    manager->UpdateAwardsCatalog();
    // Checked before any pumping: the false belongs to the second call and comes within it, ahead
    // of the first call's true.
    EXPECT_EQ(Updates, std::vector<bool>{false});
    ASSERT_TRUE(PumpUntil([&] { return Updates.size() == 2; }));
    EXPECT_EQ(Updates, (std::vector<bool>{false, true}));
    EXPECT_EQ(Count("POST", Service.CatalogPath()), 1);
}

// The asynchronous lookup: present ids at once; missing ones after one
// update, with the ids the catalog still lacks left out.
TEST_F(AwardsMetaManagerTest, AsynchronousLookupsFetchTheCatalogWhenIdsAreMissing) {
    auto manager = Make();
    // The callbacks write through a reference, so each Result must outlive its lookup. Done
    // without error and without ids means a success that found nothing.
    struct Result {
        bool done = false;
        bool error = false;
        std::vector<std::uint32_t> ids;
    };
    auto ask = [&](const std::vector<std::uint32_t>& ids, Result& result, Engine::CancellationToken token = {}) {
        manager->ProvideMetas(
            ids,
            [&result](const std::vector<AwardsMetaManager::Entry>& entries) {
                result.done = true;
                // The description is read unchecked because the index holds only entries that have
                // one.
                for (const auto& e : entries) result.ids.push_back(e.meta->award_id);
            },
            [&result] {
                result.done = true;
                result.error = true;
            },
            token);
    };
    Result fetched, none;
    // No catalog is held yet, so this sends the first request. The order asked is kept: 7, 8, 5
    // gives 7, 5.
    ask({7, 8, 5}, fetched);
    ASSERT_TRUE(PumpUntil([&] { return fetched.done; }));
    EXPECT_FALSE(fetched.error);
    EXPECT_EQ(fetched.ids, (std::vector<std::uint32_t>{7, 5}));
    // Award 8 is still missing, so a second request goes out. Its 304 counts as current, and the
    // lookup succeeds with an empty list instead of an error.
    ask({8}, none);
    ASSERT_TRUE(PumpUntil([&] { return none.done; }));
    EXPECT_TRUE(none.ids.empty());
    EXPECT_EQ(Count("POST", Service.CatalogPath()), 2);

    Result present;
    ask({5, 7}, present);
    EXPECT_TRUE(present.done);  // without a request
    EXPECT_EQ(present.ids, (std::vector<std::uint32_t>{5, 7}));

    Service.SetFault(AwardsRequest::Catalog, {404, false, false, 1});
    Result failed;
    ask({8}, failed);
    ASSERT_TRUE(PumpUntil([&] { return failed.done; }));
    EXPECT_TRUE(failed.error);

    // Asked while an update runs: that update's answer serves it, with no
    // second request and no false "no internet" at once.
    Service.SetCatalog({"https://cdn1/"}, {Award(5, "dc", "January"), Award(8, "tournaments", "Cup")}, "etag-2");
    Server.SetFault(Service.CatalogPath(), Fault::Delay(200, 1));
    // Requests are counted from here, because the lookups above have already sent some.
    const int sent = Count("POST", Service.CatalogPath());
    manager->UpdateAwardsCatalog();
    Result during;
    ask({8}, during);
    // Without the check for a running update, the lookup would have ended here with an error.
    EXPECT_FALSE(during.done);
    ASSERT_TRUE(PumpUntil([&] { return during.done; }));
    EXPECT_FALSE(during.error);
    EXPECT_EQ(during.ids, (std::vector<std::uint32_t>{8}));
    EXPECT_EQ(Count("POST", Service.CatalogPath()), sent + 1);

    // Cancelled before its update ends: nothing is called.
    Server.SetFault(Service.CatalogPath(), Fault::Delay(200, 1));
    Engine::CancellationTokenSource cancel;
    Result cancelled;
    // Award 9 is in no catalog so far, so this lookup starts an update and is waiting when the
    // token is cancelled.
    ask({9}, cancelled, cancel.Token());
    cancel.Cancel();
    // A cancelled lookup gives no signal to wait for, so the end of the update is awaited instead.
    ASSERT_TRUE(PumpUntil([&] { return !manager->IsUpdating(); }));
    EXPECT_FALSE(cancelled.done);
}

// The backend's language check asks the catalog again in the new language.
TEST_F(AwardsMetaManagerTest, ALanguageChangeUpdatesTheCatalogInTheNewLanguage) {
    auto manager = Make();
    manager->Initialize();
    ASSERT_TRUE(PumpUntil([&] { return Updates.size() == 1; }));
    // The test does not call for an update itself: the second request can come only through the
    // subscription made in Initialize.
    Languages->SetLanguage("de");
    ASSERT_TRUE(PumpUntil([&] { return Updates.size() == 2; }));
    const auto requests = Server.Requests();
    ASSERT_EQ(Count("POST", Service.CatalogPath()), 2);
    EXPECT_EQ(requests.back().Header("accept-language"), "de");
    // The ETag held from the first language goes along with the request in the new one.
    EXPECT_EQ(requests.back().Header("If-None-Match"), "etag-1");
}

}  // namespace
}  // namespace Quillfern::Awards::AwardsSystem
