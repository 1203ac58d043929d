#include "sdk/native/support/quill_zendesk.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "sdk/core/exceptions.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/native/utils/quill_utils.h"

namespace Quillfern::Native {
namespace {

class QuillZendeskTest : public Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        WrapperContext::Reset();
        WrapperSaveHelper::SetRootFolder(Folder / "save" / WrapperSaveHelper::FolderName);
        Settings.InstallDateMs = 1'718'459'130'000;  // 2024-06-15T13:45:30Z
        Settings.FreeDiskBytes = 5000;
        Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}, {"ab_deals", "ab_deals_off"}};
    }
    void TearDown() override {
        NativeSdkFixture::TearDown();
        Desk.reset();
        App.reset();
        WrapperContext::Reset();
    }
    void Start() {
        Install();
        App = QuillAppController::Create();
        App->Initialize();
        Utils = QuillUtils::Create();
        Utils->Initialize();
        Ab = QuillAbController::Create();
        Ab->Initialize();
        Sdk->WaitIdle();
        Desk = QuillZendesk::Create();
        Desk->Initialize();
        Desk->RequestController().Now = [this] { return Clock; };
        subscriptions.push_back(Desk->UpdateMessagesCount().Subscribe([this](std::int32_t count) {
            std::lock_guard lock(Mutex);
            Counts.push_back(count);
        }));
    }
    // Asks for a count at `secondsLater` after the previous step; true when
    // the native side was asked.
    bool Ask(double secondsLater = 0) {
        Clock = Clock.AddSeconds(secondsLater);
        const auto before = Checks();
        Desk->RequestUnreadMessagesCount();
        Sdk->WaitIdle();
        return Checks() > before;
    }
    std::size_t Checks() {
        return Sdk->Recorder().CallsTo("com.quillfern.wrappers.ZendeskUtils", "CheckTickets").size();
    }
    std::vector<std::int32_t> TakeCounts() {
        std::lock_guard lock(Mutex);
        auto out = Counts;
        Counts.clear();
        return out;
    }
    std::string LastPayload(const char* method) {
        auto calls = Sdk->Recorder().CallsTo("com.quillfern.wrappers.ZendeskUtils", method);
        return calls.empty() ? "<none>" : calls.back().Args[0];
    }

    Engine::DateTime Clock{2025, 1, 10, 12, 0, 0, 0, Engine::DateTimeKind::Utc};
    std::shared_ptr<QuillAppController> App;
    std::shared_ptr<QuillUtils> Utils;
    std::shared_ptr<QuillAbController> Ab;
    std::shared_ptr<QuillZendesk> Desk;
    std::mutex Mutex;
    std::vector<std::int32_t> Counts;
    std::vector<Quillfern::Core::Subscription> subscriptions;
};

TEST_F(QuillZendeskTest, AnswersSetTheCountAndBlockUntilTheDeskIsOpened) {
    Settings.TicketsCount = "3";
    Start();
    EXPECT_TRUE(Ask());
    EXPECT_EQ(Desk->MessagesCount(), 3);
    EXPECT_EQ(TakeCounts(), std::vector<std::int32_t>{3});
    EXPECT_FALSE(Ask(120));  // blocked by unread replies
    Desk->ShowHelpCenter(0);
    EXPECT_TRUE(Ask(120));

    Sdk->UpdateSettings([](NativeSdk::NativeSettings& s) { s.TicketsCount = "not a number"; });
    Desk->ShowUserTickets(0);
    TakeCounts();
    EXPECT_TRUE(Ask(120));
    EXPECT_EQ(TakeCounts(), std::vector<std::int32_t>{3});  // the previous count again
    Sdk->UpdateSettings([](NativeSdk::NativeSettings& s) { s.TicketsCount = "0"; });
    EXPECT_TRUE(Ask(61));  // not blocked
    EXPECT_EQ(Desk->MessagesCount(), 0);
    EXPECT_TRUE(Ask(61));
}

TEST_F(QuillZendeskTest, RequestsKeepTheirIntervalAndTheDaysSinceOpening) {
    Start();
    struct Case {
        double secondsLater;
        bool asked;
    };
    EXPECT_TRUE(Ask());  // never opened: allowed
    for (const auto& c : {Case{59, false}, Case{1, false}, Case{1.5, true}}) {
        SCOPED_TRACE(c.secondsLater);
        EXPECT_EQ(Ask(c.secondsLater), c.asked);
    }
    // Opened exactly 10 days ago: no request; 9 days 23 hours ago: one.
    const std::pair<double, bool> opened[] = {{10 * 86400.0, false}, {9 * 86400.0 + 23 * 3600.0, true}};
    for (const auto& [ago, asked] : opened) {
        SCOPED_TRACE(ago);
        Desk->RequestController().SetLastZendeskOpened(Clock.AddSeconds(-ago));
        EXPECT_EQ(Ask(120), asked);
    }
}

TEST_F(QuillZendeskTest, ClosingTheDeskAsksAgainAtOnce) {
    Start();
    EXPECT_TRUE(Ask());
    Desk->ShowHelpCenter(0);
    bool closed = false;
    const auto onZendeskClosed = Desk->ZendeskClosed().Subscribe([&] { closed = true; });
    Clock = Clock.AddSeconds(5);
    App->NotifyEngineFocus(false);
    App->NotifyEngineFocus(true);  // focus back while the desk was open
    Sdk->WaitIdle();
    EXPECT_TRUE(closed);
    EXPECT_EQ(Checks(), 2u);
    App->NotifyEngineFocus(true);  // not opened any more: nothing
    Sdk->WaitIdle();
    EXPECT_EQ(Checks(), 2u);
}

TEST_F(QuillZendeskTest, AnAnswerThatNeverComesStopsBlockingAfterItsTimeOut) {
    Settings.AnswerTickets = false;
    Start();
    EXPECT_TRUE(Ask());
    EXPECT_FALSE(Ask(120));  // still in flight
    EXPECT_FALSE(Ask(ZendeskRequestMessagesController::InFlightTimeoutSeconds - 130));
    EXPECT_TRUE(Ask(20));  // the lost answer no longer blocks
}

TEST_F(QuillZendeskTest, PayloadsCarryTheCustomFields) {
    Start();
    EXPECT_THROW(QuillZendesk::Create()->ShowHelpCenter(0), std::exception);  // second binding
    Desk->SetCustomParameter(QuillZendesk::GameplayLanguage, "de\"\n");
    Desk->StartNewRequestWithAdditionalKeys(
        0, {{QuillZendesk::GameplayLanguage, "fr"}, {QuillZendesk::RateUsFeedbackKey, "true"}});
    EXPECT_EQ(LastPayload("StartNewRequest"),
              R"({"360009076018":"ab_deals_off,ab_newloop_on","8490058267802":"2024-06-15T13:45:30.0000000Z",)"
              R"("360012974318":"desktop-quid","8490070238106":"fr","8490045950362":"5000","99261390763831":"true"})");
    Desk->ShowUserTickets(0);
    EXPECT_NE(LastPayload("ShowUserTickets").find(R"("8490070238106":"de")"), std::string::npos);

    const auto opened = Desk->RequestController().LastZendeskOpened();
    Clock = Clock.AddSeconds(3600);
    Desk->SendTicketWithoutUI(0, std::nullopt, {});
    EXPECT_EQ(Desk->RequestController().LastZendeskOpened(), opened);
    auto ticket = Sdk->Recorder().CallsTo("com.quillfern.wrappers.ZendeskUtils", "SendTicketWithoutUI");
    ASSERT_EQ(ticket.size(), 1u);
    EXPECT_EQ(ticket[0].Args[1], "");
    EXPECT_EQ(QuillZendesk::BuildPayload({}), std::nullopt);
    EXPECT_EQ(QuillZendesk::BuildPayload({{"k",
                                           "a\x01"
                                           "b"}}),
              R"({"k":"a\u0001b"})");
}

// A removal pass deletes the player's saved desk use and nothing beside it:
// the other wrapper keys and the game's files stay, and the native module
// hears that the pass is done.
TEST_F(QuillZendeskTest, UserDataRemovalDeletesOnlyTheSavedDeskUse) {
    namespace fs = std::filesystem;
    Start();
    const fs::path root = WrapperSaveHelper::RootFolder();
    WrapperSaveHelper(0).Save("consumed_products", std::string("[\"sku\"]"));
    const fs::path gameFile = Folder / "save" / "game.sav";
    { std::ofstream(gameFile) << "progress"; }
    Desk->ShowHelpCenter(0);
    ASSERT_FALSE(fs::is_empty(root / "LastZendeskOpened"));
    ASSERT_TRUE(fs::exists(root / "install_date" / "0.bytes"));
    const auto opened = Desk->RequestController().LastZendeskOpened();
    ASSERT_EQ(opened, Clock);

    for (int pass = 0; pass < 2; ++pass) {  // a second pass finds nothing and still finishes
        SCOPED_TRACE(pass);
        Sdk->SendMessage("QDeleteUserData", "");
        Sdk->WaitIdle();
        EXPECT_EQ(
            Sdk->Recorder().CallsTo("com.quillfern.consent2.engine.ConsentPlugin", "DeleteUserDataFinished").size(),
            static_cast<std::size_t>(pass + 1));
        EXPECT_TRUE(fs::is_empty(root / "LastZendeskOpened"));
        EXPECT_TRUE(fs::exists(root / "install_date" / "0.bytes"));
        std::string products;
        EXPECT_TRUE(WrapperSaveHelper(0).TryToRead("consumed_products", products));
        EXPECT_EQ(products, "[\"sku\"]");
        EXPECT_TRUE(fs::exists(gameFile));
    }
    // The desk counts as never opened again, in memory as on disk.
    Clock = Clock.AddDays(1);
    EXPECT_EQ(Desk->RequestController().LastZendeskOpened(), Clock.AddSeconds(-61));
}

TEST(QuillZendeskFormatTest, RoundTripDates) {
    EXPECT_EQ(QuillZendesk::RoundTripDate(Engine::DateTime(2024, 6, 15, 13, 45, 30, 0, Engine::DateTimeKind::Utc)),
              "2024-06-15T13:45:30.0000000Z");
    EXPECT_EQ(QuillZendesk::RoundTripDate(Engine::DateTime(2024, 6, 15, 13, 45, 30, 123)),
              "2024-06-15T13:45:30.1230000");
}

}  // namespace
}  // namespace Quillfern::Native
