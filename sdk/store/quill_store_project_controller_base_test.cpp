#include "sdk/store/quill_store_project_controller_base.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/platform/preference_store.h"
#include "nativesdk/billing_ledger.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/storage/wrapper_save_helper.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/store/store_json.h"

namespace Quillfern::Store {
namespace {

constexpr const char* Billing = "com.quillfern.billing.engine.BillingPlugin";

// coins_dup shares the store id coins_2, so four entries give three ids; no_ads is the one
// non-consumable.
const char* ProductFile = R"({"Products":[
  {"ProductId":"coins_1","StoreProductType":0,"ProductAmount":1000,"GooglePlayProductID":"coins_1"},
  {"ProductId":"coins_2","StoreProductType":0,"ProductAmount":3000,"GooglePlayProductID":"coins_2"},
  {"ProductId":"coins_dup","StoreProductType":0,"ProductAmount":5,"GooglePlayProductID":"coins_2"},
  {"ProductId":"no_ads","StoreProductType":1,"GooglePlayProductID":"no_ads"}]})";

// A project controller that only records what it is asked to credit.
class RecordingStore final : public QuillStoreProjectControllerBase {
public:
    // The empty store makes OnInitialize take the factory's, so the real bridge is under test.
    RecordingStore(std::function<bool()> online, std::string file)
        : QuillStoreProjectControllerBase({}, std::move(online)), _file(std::move(file)) {}

    struct Credit {
        std::string productId, token;
        bool onMainThread;
    };
    std::vector<Credit> credited;
    std::vector<std::string> updated;  // tokens of non-pending updated items
    std::thread::id mainThread = std::this_thread::get_id();

protected:
    void OnPurchaseComplete(const ProductInfo& product, const IapResultItem& item) override {
        credited.push_back({product.ProductId, item.PurchaseToken(), std::this_thread::get_id() == mainThread});
    }
    void OnPurchaseUpdated(const IapResultItem& item) override { updated.push_back(item.PurchaseToken()); }
    StoreConfigData LoadConfig() override {
        auto parsed = ParseStoreConfig(_file, "IAPs");
        return parsed.Ok() ? parsed.Value() : StoreConfigData{};
    }

private:
    std::string _file;
};

class StoreTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        // The queue is static, so actions left by an earlier test would otherwise run in this one.
        Core::MainThreadDispatcher::Clear();
        // Both places of saved data point into the fixture's folder: the consumed record decides
        // what gets filtered, so one from elsewhere would change the results.
        Native::WrapperSaveHelper::SetRootFolder(Folder / "wrappers");
        Engine::PreferenceStore::UseFile((Folder / "prefs.json").string());
    }
    void TearDown() override {
        store.reset();
        Core::MainThreadDispatcher::Clear();
        NativeSdkFixture::TearDown();
    }
    RecordingStore& Start(const nlohmann::json& billing = nlohmann::json::object()) {
        // The billing settings are filled before Install sets up the SDK, and the listeners are
        // added before Initialize so that they hear the first events.
        Settings.Store = billing;
        Install();
        store = std::make_unique<RecordingStore>([this] { return online; }, ProductFile);
        subscriptions.push_back(store->PurchaseComplete.Subscribe([this](const std::vector<ProductInfoPtr>& p) {
            for (const auto& product : p) completed.push_back(product->ProductId);
        }));
        subscriptions.push_back(store->PurchaseFailed.Subscribe(
            [this](const QuillStoreErrorMessage& e) { failures.push_back(e.errorCode); }));
        store->Initialize();
        // Brings the start-up and the first details request to their end, so tests that start
        // online begin with the load answered.
        Pump();
        return *store;
    }
    // Delivers every native message and runs what the main thread was handed.
    void Pump() {
        // Each drain may call the module, whose answer queues more work, hence the rounds: wait
        // for the native thread, stop if nothing was queued, else drain. The limit of 20 keeps a
        // chain that feeds itself from hanging the test.
        for (int i = 0; i < 20; ++i) {
            Sdk->WaitIdle();
            if (Core::MainThreadDispatcher::PendingCount() == 0) return;
            Core::MainThreadDispatcher::DrainQueue();
        }
    }
    std::vector<std::string> CallArgs(const char* method) const {
        std::vector<std::string> out;
        for (const auto& call : Sdk->Recorder().CallsTo(Billing, method)) out.push_back(call.Args.at(0));
        return out;
    }

    // Read through a lambda at each query, so a test can switch it in mid-run.
    bool online = true;
    std::unique_ptr<RecordingStore> store;
    std::vector<std::string> completed;
    std::vector<std::int32_t> failures;
    std::vector<Quillfern::Core::Subscription> subscriptions;
};

TEST_F(StoreTest, ABuyIsCreditedOnceOnTheMainThreadAndItsRepeatInAReportIsFiltered) {
    auto& s = Start();
    EXPECT_TRUE(s.IsProductsLoaded());
    EXPECT_EQ(s.GetPrice("coins_1", false), "$0.99");
    ASSERT_TRUE(s.BuyProduct("coins_1"));
    Pump();
    ASSERT_EQ(s.credited.size(), 1U);
    EXPECT_EQ(s.credited[0].productId, "coins_1");
    EXPECT_TRUE(s.credited[0].onMainThread);
    EXPECT_EQ(completed, (std::vector<std::string>{"coins_1"}));
    EXPECT_TRUE(CallArgs("QuillStoreConsume").empty());  // a payment report is recorded, not consumed

    // The module reports the unconsumed purchase again: it is dropped from the
    // report, and consumed now.
    std::vector<std::vector<IapResultItem>> reports;
    const auto onTransactionsUpdated =
        s.TransactionsUpdated.Subscribe([&](const std::vector<IapResultItem>& items) { reports.push_back(items); });
    Sdk->SendMessage("QSUpdateTransactionsFinished",
                     nlohmann::json{{"purchases", NativeSdk::BillingLedger(Folder).Owned()}}.dump());
    Pump();
    ASSERT_EQ(reports.size(), 1U);
    // The event is raised even though filtering left nothing in the report.
    EXPECT_TRUE(reports[0].empty());
    EXPECT_EQ(s.credited.size(), 1U);
    // The space after the colon belongs to the consume request's text; the buy request has none.
    EXPECT_EQ(CallArgs("QuillStoreConsume"), (std::vector<std::string>{R"({"productId": "coins_1"})"}));
    EXPECT_TRUE(NativeSdk::BillingLedger(Folder).Owned().empty());
}

TEST_F(StoreTest, TheFirstProductOfAStoreIdWinsAndTheInitRecordListsTheTypes) {
    auto& s = Start();
    EXPECT_EQ(s.GetProductInfoByStoreId("coins_2")->ProductId, "coins_2");
    EXPECT_EQ(s.QuillStore()->InitParams().consumable, (std::vector<std::string>{"coins_1", "coins_2"}));
    EXPECT_EQ(s.QuillStore()->InitParams().nonconsumable, (std::vector<std::string>{"no_ads"}));
    EXPECT_EQ(CallArgs("QuillStoreLoad"),
              (std::vector<std::string>{R"({"productIds":["coins_1","coins_2","no_ads"]})"}));
}

TEST_F(StoreTest, AnOfflineBuyIsNotKeptForALaterLoad) {
    online = false;
    // The bridge starts without a connection; only the details request is held back, so coins_1
    // has no price yet.
    auto& s = Start();
    std::vector<std::string> began;
    const auto onPurchaseBegan = s.PurchaseBegan.Subscribe([&](const ProductInfo& p) { began.push_back(p.ProductId); });
    EXPECT_FALSE(s.BuyProduct("coins_1"));
    // PurchaseBegan is raised before it is known whether anything can be sent, so it is heard
    // although the call returns false.
    EXPECT_EQ(began, (std::vector<std::string>{"coins_1"}));
    EXPECT_FALSE(s.HasProductToBuy());
    online = true;
    s.LoadProducts();
    Pump();
    EXPECT_TRUE(s.IsProductsLoaded());
    // A kept wish would have been resumed by this load and shown up here.
    EXPECT_TRUE(CallArgs("QuillStoreBuy").empty());
    EXPECT_TRUE(s.credited.empty());
    EXPECT_FALSE(s.Restore());
}

TEST_F(StoreTest, ABuyWaitingForDetailsGoesOutWhenTheyArriveOrFailsWithTheLoad) {
    for (const bool loadFails : {false, true}) {
        SCOPED_TRACE(loadFails);
        // Starting offline skips the first load, so the details are missing; going online before
        // the buy makes BuyProduct itself send the request.
        online = false;
        auto& s = Start({{"load_fails", loadFails}, {"error_code", 7}});
        online = true;
        EXPECT_TRUE(s.BuyProduct("coins_2"));
        Pump();
        // With the load failing, nothing is bought and its error code 7 becomes the purchase
        // failure; otherwise the arriving details send the one buy.
        EXPECT_EQ(CallArgs("QuillStoreBuy").size(), loadFails ? 0U : 1U);
        EXPECT_EQ(failures, loadFails ? std::vector<std::int32_t>{7} : std::vector<std::int32_t>{});
        // `failures` is a fixture member and would carry over into the next round, which also
        // installs the SDK anew, so the old controller is released first.
        failures.clear();
        store.reset();
    }
}

TEST_F(StoreTest, APendingPaymentFailsWith15004AndItsCompletionArrivesAsAnUpdate) {
    auto& s = Start({{"purchase", "pending"}, {"pending_ms", 0}});
    ASSERT_TRUE(s.BuyProduct("coins_1"));
    Pump();
    EXPECT_TRUE(s.credited.empty());
    EXPECT_EQ(failures, (std::vector<std::int32_t>{QuillStoreErrorMessage::PendingPurchaseCode}));
    ASSERT_EQ(s.updated.size(), 1U);  // the completed purchase, reported by the module
    // The one consume request comes from that report; a payment report alone does not consume.
    EXPECT_EQ(CallArgs("QuillStoreConsume").size(), 1U);
}

// One payment report with a purchased, a pending and an unknown item: only the
// first is credited, the other two fail with their own codes, and the screens
// hear one completion.
TEST_F(StoreTest, AMixedPaymentReportCreditsOnlyThePurchasedKnownItem) {
    auto& s = Start();
    int completions = 0;
    subscriptions.push_back(s.PurchaseComplete.Subscribe([&](const std::vector<ProductInfoPtr>&) { ++completions; }));
    Sdk->SendMessage("QSPaymentTransactionFinished", R"({"purchases":[
        {"productId":"coins_2","orderId":"A","purchaseTime":1,"purchaseToken":"t1","purchaseState":4},
        {"productId":"coins_1","orderId":"B","purchaseTime":2,"purchaseToken":"t2","purchaseState":0},
        {"productId":"elsewhere","orderId":"C","purchaseTime":3,"purchaseToken":"t3","purchaseState":1}]})");
    Pump();
    ASSERT_EQ(s.credited.size(), 1U);
    EXPECT_EQ(s.credited[0].productId, "coins_1");
    EXPECT_EQ(s.credited[0].token, "t2");
    EXPECT_EQ(failures, (std::vector<std::int32_t>{QuillStoreErrorMessage::PendingPurchaseCode,
                                                   QuillStoreErrorMessage::NotFoundIdCode}));
    EXPECT_EQ(completed, (std::vector<std::string>{"coins_1"}));
    EXPECT_EQ(completions, 1);
    // The pending item is not on the consumed record: its later report still reaches the game.
    Sdk->SendMessage("QSUpdateTransactionsFinished", R"({"purchases":[
        {"productId":"coins_2","orderId":"A","purchaseTime":1,"purchaseToken":"t1","purchaseState":1},
        {"productId":"coins_1","orderId":"B","purchaseTime":2,"purchaseToken":"t2","purchaseState":0}]})");
    Pump();
    // t2 was recorded with its payment report and is dropped; t1 was not, so it passes.
    EXPECT_EQ(s.updated, (std::vector<std::string>{"t1"}));
}

TEST_F(StoreTest, ConsumptionRunsOneAtATimeAndFailuresBackOffAndStop) {
    auto& s = Start({{"consume_fails", true}});
    for (const char* id : {"coins_1", "coins_2"}) {
        ASSERT_TRUE(s.BuyProduct(id));
        Pump();
    }
    // Both purchases are still owned: the report asks to consume both, one at a time.
    Sdk->SendMessage("QSUpdateTransactionsFinished",
                     nlohmann::json{{"purchases", NativeSdk::BillingLedger(Folder).Owned()}}.dump());
    Pump();
    // Without a scheduler each retry waits for the next drain; it stops after the cap.
    for (int i = 0; i < 20; ++i) Pump();
    const auto calls = CallArgs("QuillStoreConsume");
    // The first attempt plus five retries makes six calls.
    EXPECT_EQ(calls.size(), 1U + QuillStoreAndroid::MaxConsumeRetries);
    // All six name coins_1: the failing product keeps its place at the head, so coins_2 gets no
    // turn.
    for (const auto& c : calls) EXPECT_EQ(c, R"({"productId": "coins_1"})");
}

TEST_F(StoreTest, UnreadableMessagesAreReportedAndCreditNothing) {
    std::vector<std::string> reported;
    Settings.Store = nlohmann::json::object();
    Install();
    // Made shared because the class derives from enable_shared_from_this. It is used without a
    // controller so that its reporter can be set and its own events heard.
    auto android = std::make_shared<QuillStoreAndroid>(
        QuillStoreAndroid::Scheduler{},
        [&](const std::string& message, const std::string&) { reported.push_back(message); });
    auto parsed = ParseStoreConfig(ProductFile, "IAPs");
    ProductsHandler handler;
    for (const auto& p : parsed.Value().Products) handler.TryAddProduct(p);
    QuillStoreInitParams params;
    android->Init(&params, handler);
    std::vector<std::int32_t> failed;
    int completedReports = 0;
    const auto onPurchaseFailed =
        android->PurchaseFailed.Subscribe([&](const QuillStoreErrorMessage& e) { failed.push_back(e.errorCode); });
    const auto onPurchaseComplete =
        android->PurchaseComplete.Subscribe([&](const std::vector<IapResultItem>&) { ++completedReports; });
    for (const char* name :
         {"QSPaymentTransactionFinished", "QSUpdateTransactionsFinished", "QSPaymentTransactionFailed"}) {
        Sdk->SendMessage(name, "{not json");
    }
    // Valid JSON this time, with a number where the id's text belongs; it is reported in the same
    // way.
    Sdk->SendMessage("QSPaymentTransactionFinished", R"({"purchases":[{"productId":7}]})");
    Pump();
    EXPECT_EQ(reported, (std::vector<std::string>{"QSPaymentTransactionFinished", "QSUpdateTransactionsFinished",
                                                  "QSPaymentTransactionFailed", "QSPaymentTransactionFinished"}));
    EXPECT_EQ(completedReports, 0);
    // The unreadable QSUpdateTransactionsFinished raises none, so four bad messages give three
    // failures.
    EXPECT_EQ(failed, (std::vector<std::int32_t>{QuillStoreErrorMessage::WrongPurchaseJsonCode,
                                                 QuillStoreErrorMessage::UnknownPurchaseErrorCode,
                                                 QuillStoreErrorMessage::WrongPurchaseJsonCode}));
    EXPECT_THROW(android->Init(nullptr, handler), Core::ArgumentNullException);
}

TEST_F(StoreTest, TheConsumedRecordOfOlderVersionsMovesOnce) {
    Engine::PreferenceStore prefs;
    prefs.SetString(ConsumedProducts::_ConsumedOldKey,
                    R"({"purchases":[{"productId":"coins_1","orderId":"A","purchaseTime":5}]})");
    ProductsHandler handler;
    auto parsed = ParseStoreConfig(ProductFile, "IAPs");
    for (const auto& p : parsed.Value().Products) handler.TryAddProduct(p);
    {
        ConsumedProducts consumed(handler);
        // Building the record moves the old text over and removes its key.
        EXPECT_FALSE(prefs.HasKey(ConsumedProducts::_ConsumedOldKey));
    }
    prefs.SetString(ConsumedProducts::_ConsumedOldKey, R"({"purchases":[]})");  // not read again
    // If the empty list were read in place of the moved purchase, `same` would be let through
    // below.
    ConsumedProducts again(handler);
    IapResultItem same;
    same.productId = "coins_1";
    same.orderId = "A";
    same.purchaseTime = 5;
    IapResultItem other = same;
    // Same product and order, but the time is part of the match: 5 is on the record, 6 is not.
    other.purchaseTime = 6;
    const auto kept = again.GetProducts({{same, other}});
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(kept[0].purchaseTime, 6);
}

// The purchases' record damaged from outside, in each way a slot is found damaged: bytes that
// are no record, or a folder in the slot's place (which used to throw out of the read and be
// swallowed without a report). Either reads as empty and is reported once, naming the record.
TEST_F(StoreTest, ADamagedConsumedRecordReadsEmptyAndIsReported) {
    Install();  // the report goes through the stand-in's analytics
    ProductsHandler handler;
    auto parsed = ParseStoreConfig(ProductFile, "IAPs");
    for (const auto& p : parsed.Value().Products) handler.TryAddProduct(p);
    IapResultItem item;
    item.productId = "coins_1";
    item.orderId = "A";
    item.purchaseTime = 5;
    namespace fs = std::filesystem;
    // Each case holds the damage to do and the text its report must contain; lambdas without
    // captures convert to the plain function pointer.
    const struct {
        const char* name;
        void (*damage)(const fs::path& slot);
        const char* report;
    } cases[] = {
        {"other bytes",
         [](const fs::path& slot) { std::ofstream(slot, std::ios::binary | std::ios::trunc) << "\x01garbage"; },
         R"("reason":"parse_error","object":"consumed_products")"},
        {"a folder",
         [](const fs::path& slot) {
             // The file has to go before a folder can take its path; the inner folder keeps that
             // one from being empty.
             fs::remove(slot);
             fs::create_directories(slot / "inner");
         },
         R"("reason":"read_exception","object":"consumed_products/0.bytes")"},
    };
    const auto folder = Native::WrapperSaveHelper::RootFolder() / ConsumedProducts::_ConsumedKey;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's damage so that the save below starts from an empty place.
        fs::remove_all(folder);
        ConsumedProducts(handler).SaveConsumedProduct(item);
        // The paths are gathered first, because damaging slots changes the folder that the
        // iterator is walking.
        std::vector<fs::path> slots;
        for (const auto& slot : fs::directory_iterator(folder)) slots.push_back(slot.path());
        ASSERT_FALSE(slots.empty());
        // Every slot is damaged, so no intact copy is left to fall back on.
        for (const auto& slot : slots) c.damage(slot);
        // Waits for reports still under way, so that `before` counts them and they are not taken
        // for this case's.
        Sdk->WaitIdle();
        const auto before = Events().size();
        // An optional lets the constructor run inside the no-throw check while the object stays
        // usable after it.
        std::optional<ConsumedProducts> damaged;
        ASSERT_NO_THROW(damaged.emplace(handler));
        EXPECT_EQ(damaged->GetProducts({{item}}).size(), 1U) << "the damaged record holds nothing";
        Sdk->WaitIdle();
        const auto events = Events();
        int reports = 0;
        for (std::size_t i = before; i < events.size(); ++i) {
            reports +=
                events[i].first == "game_handled_exception" && events[i].second.find(c.report) != std::string::npos;
        }
        EXPECT_EQ(reports, 1);
    }
}

TEST(StoreJsonTest, RequestTextsAndPrices) {
    EXPECT_EQ(BuyRequestJson("coins_1", ""), R"({"productId":"coins_1"})");
    EXPECT_EQ(BuyRequestJson("coins_1", "T"), R"({"productId":"coins_1","offerToken":"T"})");
    EXPECT_EQ(ConsumeRequestJson("coins_1"), R"({"productId": "coins_1"})");
    // Ids are escaped, so they cannot change the request's shape.
    EXPECT_EQ(BuyRequestJson(R"(a","offerToken":"x)", ""), R"({"productId":"a\",\"offerToken\":\"x"})");
    EXPECT_EQ(ConsumeRequestJson("a\"b\n"), R"({"productId": "a\"b\n"})");

    // Where each price comes from: a has it in its one-time details; b's details lack one, so the
    // list supplies $2; c's first phase costs 0 and is passed over for the $3 phase; d has no
    // offer and gives none.
    const auto data = ParseStoreData(R"({"products":[
        {"productId":"a","oneTimePurchaseOfferDetails":{"formattedPrice":"$1"}},
        {"productId":"b","oneTimePurchaseOfferDetails":{},"oneTimePurchaseOfferDetailsList":[{"formattedPrice":"$2"}]},
        {"productId":"c","subscriptionOfferDetails":[{"pricingPhases":[{"priceAmountMicros":0,"formattedPrice":"Free"},
                                                                      {"priceAmountMicros":5,"formattedPrice":"$3"}]}]},
        {"productId":"d"}]})");
    ASSERT_TRUE(data.Ok()) << data.ErrorMessage();
    const std::optional<std::string> prices[] = {"$1", "$2", "$3", std::nullopt};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(data->products[i].Price(), prices[i]);
    }
    // One product whose type number is not accepted refuses the whole text.
    EXPECT_FALSE(ParseStoreConfig(R"({"Products":[{"StoreProductType":9}]})", "IAPs").Ok());
    // Numbers that do not fit their field refuse the text instead of being cast.
    EXPECT_FALSE(
        ParseStoreConfig(R"({"Products":[{"ProductId":"a","StoreProductType":0,"ProductAmount":1e300}]})", "IAPs")
            .Ok());
    EXPECT_FALSE(
        ParseStoreData(R"({"products":[{"productId":"a","oneTimePurchaseOfferDetails":{"priceAmountMicros":1e40}}]})")
            .Ok());
    // rfind from position 0 can only match at the start, so this checks that the message opens
    // with the name given to the parser.
    EXPECT_EQ(ParseStoreConfig("[", "IAPs").ErrorMessage().rfind("IAPs: ", 0), 0U);
}

}  // namespace
}  // namespace Quillfern::Store
