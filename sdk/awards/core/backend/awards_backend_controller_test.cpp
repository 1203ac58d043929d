#include "sdk/awards/core/backend/awards_backend_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sdk/awards/core/backend/testing/awards_backend_fixture.h"
#include "sdk/awards/core/settings/awards_constants.h"

namespace Quillfern::Awards::AwardsSystem {
namespace {

using Harrowdeck::DevServer::AwardsFault;
using Harrowdeck::DevServer::AwardsRequest;
using Harrowdeck::DevServer::AwardsServiceAward;
using Harrowdeck::DevServer::AwardsServiceUserAward;
using Harrowdeck::DevServer::Fault;
using Network::QNetworkRequestFailedReason;
using Network::QNetworkRequestFailedResult;
using RequestsModels::UserClaimedAwardModel;

// What one call ended with.
struct Outcome {
    bool done = false;
    bool success = false;
    bool notModified = false;
    std::int64_t code = 0;
    std::optional<QNetworkRequestFailedResult> failure;
    std::vector<std::uint8_t> body;
    std::vector<UserAwardsResponseAwardModel> pulled;
    std::vector<RequestsModels::AwardsMigrationResponseAwardModel> migrated;
    std::vector<UserClaimedAwardModel> acknowledged;
};

Outcome Done(bool success, bool notModified = false) {
    Outcome out;
    out.done = true;
    out.success = success;
    out.notModified = notModified;
    return out;
}

class AwardsBackendControllerTest : public Testing::AwardsBackendFixture {
protected:
    void Catalog(Outcome& out, const std::string& etag = {}) {
        Backend->GetAwardMetas(
            etag,
            [&out](const Network::QNetworkRequestSucceedResult& r) {
                out = Done(true);
                out.code = r.ResponseCode;
                if (r.DownloadHandler) {
                    out.body = r.DownloadHandler->Data();
                    r.DownloadHandler->Dispose();
                }
            },
            [&out](const QNetworkRequestFailedResult& r) {
                out = Done(false);
                out.code = r.ResponseCode;
                out.failure = r;
            });
    }
    void Migrate(Outcome& out, const std::vector<std::string>& ids) {
        Backend->Migrate(
            ids,
            [&out](const auto& awards) {
                out = Done(true);
                out.migrated = awards;
            },
            [&out] { out = Done(false); });
    }
    void Pull(Outcome& out) {
        Backend->GetUserAwards(
            [&out](const auto& awards) {
                out = Done(true);
                out.pulled = awards;
            },
            [&out](const QNetworkRequestFailedResult& r) {
                out = Done(false);
                out.failure = r;
            },
            [&out] { out = Done(true, true); });
    }
    void Push(Outcome& out, std::vector<UserClaimedAwardModel> awards) {
        Backend->PostUserClaimedAwards(std::move(awards), [&out](const auto& acknowledged) {
            out = Done(true);
            out.acknowledged = acknowledged;
        });
    }
    static UserClaimedAwardModel Claimed(std::uint32_t id, std::uint64_t at,
                                         std::optional<AwardParams> params = std::nullopt) {
        UserClaimedAwardModel award;
        award.id = id;
        award.obtained_at = at;
        award.additional_params = std::move(params);
        return award;
    }
    std::optional<Harrowdeck::DevServer::RecordedRequest> Last(const std::string& method, const std::string& path) {
        std::optional<Harrowdeck::DevServer::RecordedRequest> last;
        for (const auto& r : Server.Requests()) {
            if (r.Method == method && r.Path == path) last = r;
        }
        return last;
    }
};

// Every request carries the module's ids and user agent as a binary body;
// the catalog adds the held ETag and the language, the pull its time stamp.
TEST_F(AwardsBackendControllerTest, RequestsCarryTheModulesHeadersAndBodies) {
    AwardsServiceAward cup;
    cup.AwardId = 5;
    cup.Type = "dc";
    Service.SetCatalog({"https://cdn1/"}, {cup}, "etag-2");
    Service.SetMigration({{"0124", 31}});
    Outcome catalog, migrate, push;
    Catalog(catalog, "etag-1");
    Migrate(migrate, {"0124", "0224"});
    Push(push, {Claimed(5, 70), Claimed(9, 71, AwardParams{{1, 200}, {2, 3}})});
    ASSERT_TRUE(PumpUntil([&] { return catalog.done && migrate.done && push.done; }));

    EXPECT_TRUE(catalog.success);
    EXPECT_EQ(catalog.code, 200);
    const std::string body(catalog.body.begin(), catalog.body.end());
    EXPECT_EQ(body, Harrowdeck::DevServer::AwardsService::EncodeCatalog({"https://cdn1/"}, {cup}));
    EXPECT_EQ(Service.LastCatalogGroups(), (std::vector<std::string>{"ab_deals_off", "ab_newloop_on"}));
    ASSERT_EQ(migrate.migrated.size(), 1u);
    EXPECT_EQ(migrate.migrated[0].award_id, 31u);
    EXPECT_EQ(migrate.migrated[0].legacy_award_id, "0124");
    ASSERT_EQ(push.acknowledged.size(), 2u);
    EXPECT_EQ(push.acknowledged[1].additional_params, (AwardParams{{1, 200}, {2, 3}}));
    EXPECT_EQ(Service.HeldAwards(),
              (std::vector<AwardsServiceUserAward>{{5, "dc", 70, {}}, {9, "", 71, {{1, 200}, {2, 3}}}}));

    struct Case {
        const char* method;
        std::string path;
        std::optional<std::string> etag, language;
    };
    const Case cases[] = {
        {"POST", Service.CatalogPath(), "etag-1", "en"},
        {"POST", Service.MigratePath(), std::nullopt, std::nullopt},
        {"POST", Service.ProfilePath(), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto r = Last(c.method, c.path);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Header("Content-Type"), "application/octet-stream");
        EXPECT_EQ(r->Header("x-quill-qaid"), "qaid-1");
        EXPECT_EQ(r->Header("x-quill-quid"), "quid-1");
        EXPECT_EQ(r->Header("user-agent"), "qaid-1/1.2.3");
        EXPECT_EQ(r->Header("If-None-Match"), c.etag);
        EXPECT_EQ(r->Header("accept-language"), c.language);
        EXPECT_EQ(r->Header("x-quill-from"), std::nullopt);
    }
}

// A server error to a catalog request, final after the queue's retries,
// closes the awards service: later catalog and migrate calls fail at once.
TEST_F(AwardsBackendControllerTest, AServerErrorClosesTheAwardsServiceForTheRun) {
    Server.SetFault(Service.CatalogPath(), Fault::WithStatus(503));
    Outcome first;
    Catalog(first);
    Backend->ForceLastAttemptGetAwardMetas();  // one attempt, final
    ASSERT_TRUE(PumpUntil([&] { return first.done; }));
    EXPECT_FALSE(first.success);
    EXPECT_EQ(first.code, 503);
    EXPECT_FALSE(Backend->RequestsIsAllowedToAwards());
    EXPECT_EQ(Backend->ErrorCodeToAwards(), 503);
    EXPECT_FALSE(Backend->IsCatalogRequestInProgress());

    Server.ClearFaults();
    Outcome again, migrate;
    Catalog(again);
    Migrate(migrate, {"0124"});
    ASSERT_TRUE(again.done && migrate.done);  // at once
    ASSERT_TRUE(again.failure);
    EXPECT_EQ(again.failure->Reason, QNetworkRequestFailedReason::ResponseCode);
    EXPECT_EQ(again.failure->ResponseCode, 503);
    EXPECT_EQ(again.failure->Url, "not_set");
    EXPECT_EQ(again.failure->Attempt, -1);
    EXPECT_EQ(again.failure->Message, std::nullopt);
    EXPECT_FALSE(migrate.success);
    EXPECT_EQ(Count("POST", Service.CatalogPath()), 1);
    EXPECT_EQ(Count("POST", Service.MigratePath()), 0);
    // The user-profile service stays open.
    Outcome pull;
    Pull(pull);
    ASSERT_TRUE(PumpUntil([&] { return pull.done; }));
    EXPECT_TRUE(pull.success);
}

TEST_F(AwardsBackendControllerTest, AMigrateServerErrorClosesTheAwardsServiceToo) {
    Service.SetFault(AwardsRequest::Migrate, {500, false, false, -1});
    Outcome migrate;
    Migrate(migrate, {"0124"});
    ASSERT_TRUE(PumpUntil([&] { return migrate.done; }, 30.0f));
    EXPECT_FALSE(migrate.success);
    EXPECT_EQ(Backend->ErrorCodeToAwards(), 500);
    Outcome catalog;
    Catalog(catalog);
    ASSERT_TRUE(catalog.done);
    EXPECT_EQ(catalog.code, 500);
}

// The pull: no "x-quill-from" until an answer gave a time stamp, the stamp
// afterwards (304 then means nothing new), and none again once the module
// data file was lost.
TEST_F(AwardsBackendControllerTest, ThePullSendsTheStoredTimestampOnlyWhenThereIsOne) {
    Service.SetTimestamp(500);
    Service.SetUserAwards({{9, "liveops", 50, {{1, 100}, {2, 1}}}, {5, "dc", 40, {}}});
    Outcome first;
    Pull(first);
    ASSERT_TRUE(PumpUntil([&] { return first.done; }));
    ASSERT_TRUE(first.success);
    ASSERT_EQ(first.pulled.size(), 2u);
    EXPECT_EQ(first.pulled[0].id, 5u);
    EXPECT_EQ(first.pulled[0].type, "dc");
    EXPECT_EQ(first.pulled[0].additional_params, std::nullopt);
    EXPECT_EQ(first.pulled[1].additional_params, (AwardParams{{1, 100}, {2, 1}}));
    EXPECT_EQ(Last("GET", Service.ProfilePath())->Header("x-quill-from"), std::nullopt);
    EXPECT_EQ(Data->GetUserAwardsRequestTimestamp(), 500);

    Outcome second;
    Pull(second);
    ASSERT_TRUE(PumpUntil([&] { return second.done; }));
    EXPECT_TRUE(second.notModified);
    EXPECT_EQ(Last("GET", Service.ProfilePath())->Header("x-quill-from"), "500");

    // The module data file is lost: the next start drops the time stamp.
    std::ofstream(Data->GetPath(Constants::ModuleSaveFileName), std::ios::trunc).flush();
    Data->Initialize();
    Outcome third;
    Pull(third);
    ASSERT_TRUE(PumpUntil([&] { return third.done; }));
    EXPECT_EQ(third.pulled.size(), 2u);
    EXPECT_EQ(Last("GET", Service.ProfilePath())->Header("x-quill-from"), std::nullopt);
}

// A pull that fails after the queue's retries hands the queue's result on
// and leaves the service open: the next pull of the run is sent.
TEST_F(AwardsBackendControllerTest, AFailedPullLeavesTheUserProfileServiceOpen) {
    Service.SetFault(AwardsRequest::Pull, {503, false, false, -1});
    Outcome failed;
    Pull(failed);
    ASSERT_TRUE(PumpUntil([&] { return failed.done; }, 30.0f));
    ASSERT_TRUE(failed.failure);
    EXPECT_EQ(failed.failure->ResponseCode, 503);
    EXPECT_NE(failed.failure->Url, "not_set");
    EXPECT_TRUE(Backend->RequestsIsAllowedToUp());
    const int sent = Count("GET", Service.ProfilePath());
    EXPECT_EQ(sent, 5);  // the queue's five attempts

    Service.ClearFaults();
    Outcome later;
    Pull(later);
    ASSERT_TRUE(PumpUntil([&] { return later.done; }));
    EXPECT_TRUE(later.success);
    EXPECT_EQ(Count("GET", Service.ProfilePath()), sent + 1);
}

// Answers whose body is empty or not the expected container: migrate and
// pull fail (the pull with a result of its own), a push calls nothing and
// the next push still goes out; the catalog's caller gets the body to judge.
TEST_F(AwardsBackendControllerTest, UnusableAnswersFailOrAreDropped) {
    struct Case {
        const char* name;
        AwardsFault fault;
    };
    const Case cases[] = {
        {"garbage", {0, true, false, 1}},
        {"empty", {0, false, true, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto kind : {AwardsRequest::Catalog, AwardsRequest::Migrate, AwardsRequest::Pull, AwardsRequest::Push}) {
            Service.SetFault(kind, c.fault);
        }
        Data->SetUserAwardsRequestTimestamp(0);
        Outcome catalog, migrate, pull, dropped, next;
        Catalog(catalog);
        Migrate(migrate, {"0124"});
        Pull(pull);
        Push(dropped, {Claimed(5, 70)});
        Push(next, {Claimed(6, 71)});
        ASSERT_TRUE(PumpUntil([&] { return catalog.done && migrate.done && pull.done && next.done; }));
        EXPECT_TRUE(catalog.success);
        EXPECT_EQ(catalog.code, 200);
        EXPECT_FALSE(migrate.success);
        ASSERT_TRUE(pull.failure);
        EXPECT_EQ(pull.failure->Reason, QNetworkRequestFailedReason::Undefined);
        EXPECT_EQ(pull.failure->ResponseCode, -1);
        EXPECT_EQ(pull.failure->Url, "not_set");
        EXPECT_EQ(pull.failure->Attempt, -1);
        EXPECT_EQ(Data->GetUserAwardsRequestTimestamp(), 0);
        EXPECT_FALSE(dropped.done);
        ASSERT_EQ(next.acknowledged.size(), 1u);
        EXPECT_EQ(next.acknowledged[0].id, 6u);
        EXPECT_TRUE(Backend->RequestsIsAllowedToAwards());
    }
}

// Pushes go one at a time, oldest first: the second is sent only once the
// first has answered, also when the first failed.
TEST_F(AwardsBackendControllerTest, PushesAreSentOneAtATimeOldestFirst) {
    Service.SetRefusedIds({6});
    Server.SetFault(Service.ProfilePath(), Fault::Delay(200, 1));
    Outcome first, second, third;
    int postsWhenFirstAnswered = -1;
    Backend->PostUserClaimedAwards({Claimed(5, 70), Claimed(6, 71)}, [&](const auto& acknowledged) {
        postsWhenFirstAnswered = Count("POST", Service.ProfilePath());
        first = Done(true);
        first.acknowledged = acknowledged;
    });
    Push(second, {Claimed(7, 72)});
    EXPECT_TRUE(Backend->IsPushInProgress());
    ASSERT_TRUE(PumpUntil([&] { return second.done; }));
    EXPECT_EQ(postsWhenFirstAnswered, 1);
    ASSERT_EQ(first.acknowledged.size(), 1u);
    EXPECT_EQ(first.acknowledged[0].id, 5u);
    ASSERT_EQ(second.acknowledged.size(), 1u);
    EXPECT_EQ(second.acknowledged[0].id, 7u);

    // A failed push only starts the next one.
    Service.SetFault(AwardsRequest::Push, {404, false, false, 1});
    Outcome failing;
    Push(failing, {Claimed(8, 73)});
    Push(third, {Claimed(9, 74)});
    ASSERT_TRUE(PumpUntil([&] { return third.done; }));
    EXPECT_FALSE(failing.done);
    EXPECT_FALSE(Backend->IsPushInProgress());
}

// A language change while a catalog request runs is checked when its answer
// arrives, against the language that request named; a second change while
// the check waits is checked at once.
TEST_F(AwardsBackendControllerTest, ALanguageChangeAsksForANewCatalogWhenTheLanguageReallyDiffers) {
    int asked = 0;
    const auto subscription = Backend->OnNeedUpdateCatalog().Subscribe([&] { ++asked; });
    struct Case {
        const char* name;
        std::vector<std::string> changes;  // made while the request runs
        int atOnce, afterAnswer;
    };
    const Case cases[] = {
        {"changed", {"de"}, 0, 1},
        {"changed and back", {"de", "en"}, 0, 0},
        {"changed twice", {"de", "pt-br"}, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Languages->SetLanguage("en");
        asked = 0;
        Server.SetFault(Service.CatalogPath(), Fault::Delay(300, 1));
        Outcome catalog;
        Catalog(catalog);
        ASSERT_TRUE(PumpUntil([&] { return Server.HeldRequests() == 1; }));
        for (const auto& code : c.changes) Languages->SetLanguage(code);
        EXPECT_EQ(asked, c.atOnce);
        ASSERT_TRUE(PumpUntil([&] { return catalog.done; }));
        EXPECT_EQ(asked, c.afterAnswer);
    }
    // With no request running, a change is checked at once.
    asked = 0;
    Languages->SetLanguage("de");
    EXPECT_EQ(asked, 1);
}

// A queue that takes no request (not initialised) answers nothing; every
// call fails at once instead of waiting for ever, and the pushes behind a
// refused one still go.
TEST_F(AwardsBackendControllerTest, ARequestTheQueueDoesNotTakeFailsAtOnce) {
    Network::QNetwork idle(Client);
    AwardsBackendController backend(idle, *Languages, *Data, *AppController, *AbController,
                                    AwardsServicesSettings{Service.AwardsHost(), Service.ProfileHost()}, AppVersion);
    bool catalogFailed = false, migrateFailed = false, pullFailed = false, pushed = false;
    backend.GetAwardMetas(
        "", [](const auto&) {}, [&](const auto&) { catalogFailed = true; });
    backend.Migrate(
        {"0124"}, [](const auto&) {}, [&] { migrateFailed = true; });
    backend.GetUserAwards([](const auto&) {}, [&](const auto&) { pullFailed = true; }, [] {});
    backend.PostUserClaimedAwards({}, [&](const auto&) { pushed = true; });
    backend.PostUserClaimedAwards({}, [&](const auto&) { pushed = true; });
    EXPECT_TRUE(catalogFailed && migrateFailed && pullFailed);
    EXPECT_FALSE(backend.IsCatalogRequestInProgress());
    EXPECT_FALSE(backend.IsPushInProgress());
    EXPECT_FALSE(pushed);
    EXPECT_TRUE(Server.Requests().empty());
}

}  // namespace
}  // namespace Quillfern::Awards::AwardsSystem
