/*
 * Drives the controller through StoreWorld, which keeps its state in a temporary folder, by
 * sending it billing reports as JSON and comparing the balances afterwards. Destroying one
 * StoreWorld and building another on the same folder plays the part of an app restart. The last
 * test goes further and runs the app in forked children that die by SIGKILL, so its results travel
 * back through a file.
 */
#include "game/shop/store/harrowdeck_store_controller.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "game/shop/store/testing/store_world.h"
#include "nativesdk/billing_ledger.h"

namespace Harrowdeck::Shop {
namespace {

using Testing::StoreWorld;
// The balance a StoreWorld on an empty folder begins with; expectations are written as gains on
// top of it.
constexpr std::int64_t StartCoins = 5000;

class StoreControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep tests running in parallel out of each other's folders. The
        // removal below clears what an earlier process with the same id may have left.
        folder =
            std::filesystem::temp_directory_path() / ("hd_store_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A purchase record as the billing module sends it.
    static nlohmann::json Item(const std::string& storeId, const std::string& token, int state, int quantity = 1) {
        // The token is the purchase's identity: two items with the same token are two reports of
        // one purchase. The order id follows from it, "t1" giving "order-t1".
        return {{"productId", storeId}, {"purchaseToken", token}, {"orderId", "order-" + token},
                {"purchaseTime", 1000}, {"purchaseState", state}, {"quantity", quantity}};
    }
    // Filling an explicit array keeps "purchases" a list for any number of items; with a braced
    // initializer nlohmann chooses between array and object by the contents.
    static nlohmann::json Report(std::initializer_list<nlohmann::json> items) {
        auto list = nlohmann::json::array();
        for (const auto& item : items) list.push_back(item);
        return {{"purchases", list}};
    }

    // Outlives every StoreWorld built on it, which is what lets a second one see the first one's
    // saves.
    std::filesystem::path folder;
};

TEST_F(StoreControllerTest, PacksCreditTheirRewardsWithAnalytics) {
    StoreWorld w(folder);
    ASSERT_TRUE(w.store->BuyProductHarrowdeck("bundle_1"));
    w.Pump();
    EXPECT_EQ(w.coins->Coins(), StartCoins + 500);
    EXPECT_EQ(w.hints->HintsCount(), 3);
    // Takes the source of each currency event from its last parameter, so it relies on the order
    // in which the event lists them.
    const auto gains = [&] {
        std::vector<std::string> types;
        for (const auto& e : w.sink.Events) {
            if (e.Name == "got_game_currency") types.push_back(std::get<std::string>(e.Params.back().second));
        }
        return types;
    };
    // The bundle gave coins and hints, yet only the coins count as currency, so there is one
    // event.
    EXPECT_EQ(gains(), (std::vector<std::string>{"inapp"}));
    ASSERT_TRUE(w.store->BuyProductHarrowdeck("starter_1"));
    w.Pump();
    // The balance carries on from the bundle: 500 from before plus 2000 from the starter pack.
    EXPECT_EQ(w.coins->Coins(), StartCoins + 2500);
    EXPECT_EQ(w.jokers->JokersBoosterCount(), 2);
    EXPECT_EQ(w.undos->UndoCount(), 4);
    EXPECT_TRUE(w.store->IsStarterPackPurchased());
    EXPECT_EQ(w.profile->Shop.Data().PurchasedProducts, (std::vector<std::string>{"bundle_1", "starter_1"}));
    int results = 0;
    // The comparison adds 1 for each matching event, which should give one result per purchase.
    for (const auto& e : w.sink.Events) results += e.Name == "inapp_screen_result";
    EXPECT_EQ(results, 2);
}

// Each case is a script of reports, completions and restarts run against one folder, with the
// coins it should earn in total.
TEST_F(StoreControllerTest, EveryOrderOfReportsCreditsAPurchaseExactlyOnce) {
    // The same numbers the billing records use for purchaseState.
    constexpr int Purchased = 1, Pending = 2;
    struct Step {
        enum Kind { Payment, Update, Complete, Restart } kind;
        nlohmann::json report;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::int64_t coins;  // credited on top of the start coins
    };
    const auto pay = [](const nlohmann::json& item) { return Step{Step::Payment, Report({item})}; };
    const auto update = [](const nlohmann::json& item) { return Step{Step::Update, Report({item})}; };
    // Nothing is completed implicitly in the scripts: a purchase known only from an update stays
    // uncredited until this step.
    const Step complete{Step::Complete, {}};
    const Step restart{Step::Restart, {}};
    // Both carry token "t1", so they are one purchase seen in two states, worth 1000 coins
    // whatever the mix.
    const auto coinsP = Item("coins_1", "t1", Purchased);
    const auto coinsQ = Item("coins_1", "t1", Pending);
    // In "two purchases of one product", a and b are both tracked as pending; paying a credits
    // 1000 and drops only a's entry, and b's later update and completion add the other 1000.
    // "Pending across a restart" loses the tracked entry with the memory, so the update must track
    // the purchase afresh. Quantity three pays 3 × 1000 under one token.
    const Case cases[] = {
        {"payment", {pay(coinsP), complete, restart, complete}, 1000},
        {"payment then its update", {pay(coinsP), update(coinsP), complete, restart, update(coinsP), complete}, 1000},
        {"update before payment", {update(coinsP), complete, pay(coinsP), complete}, 1000},
        {"update before payment, completed after", {update(coinsP), pay(coinsP), complete, complete}, 1000},
        {"tracked pending, then paid", {update(coinsQ), pay(coinsP), complete, restart, complete}, 1000},
        {"pending payment, completed by updates",
         {pay(coinsQ), update(coinsQ), complete, update(coinsP), complete, complete, restart, update(coinsP), complete},
         1000},
        {"pending across a restart", {pay(coinsQ), update(coinsQ), restart, update(coinsP), complete}, 1000},
        {"reported twice before completing", {update(coinsP), update(coinsP), complete, complete}, 1000},
        {"quantity three",
         {pay(Item("coins_1", "t3", Purchased, 3)), update(Item("coins_1", "t3", Purchased, 3)), complete},
         3000},
        {"quantity three by update", {update(Item("coins_1", "t3", Purchased, 3)), complete, complete}, 3000},
        {"two purchases of one product",
         {update(Item("coins_1", "a", Pending)), update(Item("coins_1", "b", Pending)), pay(Item("coins_1", "a", 1)),
          complete, update(Item("coins_1", "b", 1)), complete, restart, complete},
         2000},
        {"pending only", {pay(coinsQ), update(coinsQ), complete, restart, complete}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases reuse token "t1"; with the previous case's saves still there it would count as
        // credited and earn nothing.
        std::filesystem::remove_all(folder);
        auto w = std::make_unique<StoreWorld>(folder);
        for (const auto& step : c.steps) {
            switch (step.kind) {
                case Step::Payment:
                    w->Send("QSPaymentTransactionFinished", step.report);
                    break;
                case Step::Update:
                    w->Send("QSUpdateTransactionsFinished", step.report);
                    break;
                case Step::Complete:
                    w->store->TryCompletePendingProducts();
                    break;
                case Step::Restart:
                    // The old world must be gone first: assigning the new one directly would build
                    // it while the old one still had the folder in use.
                    w.reset();
                    w = std::make_unique<StoreWorld>(folder);
                    break;
            }
        }
        EXPECT_EQ(w->coins->Coins(), StartCoins + c.coins);
        // Closed before `again` opens the same folder, for the same reason as in the restart step.
        w.reset();
        StoreWorld again(folder);  // and nothing more at the next start
        again.store->TryCompletePendingProducts();
        EXPECT_EQ(again.coins->Coins(), StartCoins + c.coins);
    }
}

TEST_F(StoreControllerTest, ASavedPendingEntryOfAnOlderRunIsCreditedOnceAtStart) {
    {
        // The inner block ends this run, so the entry reaches the next world only through the
        // save.
        StoreWorld w(folder);
        // Key first, then product id, the order in which TryCompletePendingProductsOnStart reads
        // them.
        w.profile->Shop.PendingProducts().push_back({"old-token", "coins_1"});
        w.profile->Shop.Save();
    }
    StoreWorld w(folder);
    // Nothing is called between construction and this check, so StoreWorld itself performs the
    // start-up crediting.
    EXPECT_EQ(w.coins->Coins(), StartCoins + 1000);
    EXPECT_TRUE(w.profile->Shop.Data().PendingProducts.empty());
    // The module reporting the same purchase later adds nothing.
    w.Send("QSUpdateTransactionsFinished", Report({Item("coins_1", "old-token", 1)}));
    // Needed for the check to mean something: an update alone never credits, so without this call
    // a repeat would go unnoticed.
    w.store->TryCompletePendingProducts();
    EXPECT_EQ(w.coins->Coins(), StartCoins + 1000);
}

TEST_F(StoreControllerTest, TheRemoteGrantIsAppliedOncePerTokenAndOnlyWhenValid) {
    struct Case {
        const char* config;
        std::int64_t coins;
        std::int32_t jokers;
    };
    // One bad field rejects the whole grant: with Hints at -1, the 300 coins of "g2" are not given
    // either.
    const Case cases[] = {
        {R"({"Token":"g1","Coins":300,"Joker":2})", 300, 2},
        {R"({"Token":"g1","Coins":0,"Joker":0,"Hints":0,"Undo":0})", 0, 0},
        {R"({"Token":"","Coins":300})", 0, 0},
        {R"({"Token":"g2","Coins":300,"Hints":-1})", 0, 0},
        {"not json", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        std::filesystem::remove_all(folder);
        // Both launches expect the same totals: the first applies the grant, the second finds its
        // token in the saved list. The config value is set again each time because it belongs to
        // the world, not to the folder.
        for (int launch = 0; launch < 2; ++launch) {
            StoreWorld w(folder);
            w.config.Values["purchase"] = c.config;
            w.store->TryGetPurchaseFromConfig();
            EXPECT_EQ(w.coins->Coins(), StartCoins + c.coins);
            EXPECT_EQ(w.jokers->JokersBoosterCount(), c.jokers);
        }
    }
}

TEST_F(StoreControllerTest, FailuresAndUnknownProductsAreReportedAndCreditNothing) {
    // Scripts the billing side to cancel the purchase.
    StoreWorld w(folder, {{"purchase", "cancel"}});
    std::vector<std::int32_t> failed;
    const auto onPurchaseFailed =
        w.store->PurchaseFailed.Subscribe([&](const QuillStoreErrorMessage& e) { failed.push_back(e.errorCode); });
    // True although the purchase will be cancelled: the return value says only that buying began,
    // and the failure arrives through the event.
    ASSERT_TRUE(w.store->BuyProductHarrowdeck("coins_1"));
    w.Pump();
    w.Send("QSPaymentTransactionFinished", Report({Item("unknown_sku", "u1", 1)}));
    // The cancel gives code 1; the unknown product is paid for but matches nothing, which gives
    // NotFoundIdCode.
    EXPECT_EQ(failed, (std::vector<std::int32_t>{1, QuillStoreErrorMessage::NotFoundIdCode}));
    EXPECT_EQ(w.coins->Coins(), StartCoins);
    std::vector<std::string> codes;
    for (const auto& e : w.sink.Events) {
        if (e.Name != "inapp_screen_result") continue;
        for (const auto& [k, v] : e.Params) {
            if (k == "error_code") codes.push_back(std::get<std::string>(v));
        }
    }
    // Three events for two purchases: the cancel sends one, while the unknown product sends one
    // from the list form of OnPurchaseComplete and another from OnPurchaseFailed.
    EXPECT_EQ(codes, (std::vector<std::string>{"1", "", "15002"}));
}

// The app is killed with SIGKILL at every save write of a purchase (and once
// right after it, before the module consumed it), then started again: the
// pack is credited exactly once and the module ends up with nothing owned.
TEST_F(StoreControllerTest, AKillAtAnyPointOfAPurchaseNeitherLosesNorRepeatsItsCredit) {
    // The child must end inside this function, or it would return into the test and run the rest
    // of the suite a second time. Checks failing in a child do not reach the parent, so bodies
    // write to a file instead.
    const auto runChild = [&](const std::function<void()>& body) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            body();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The raw wait status, 0 only for a normal exit with code 0; a kill has to be read with
        // the WIFSIGNALED and WTERMSIG macros.
        return status;
    };
    // Sits beside the folder, not in it, so clearing the folder leaves it alone.
    const auto resultFile = folder.string() + ".result";
    // Restarts the app in a child and writes what it holds after start-up
    // and a showing of the shop.
    const auto restartAndRead = [&] {
        return runChild([&] {
            StoreWorld w(folder);
            w.store->TryCompletePendingProducts();
            w.Pump();
            // Writes the balance and the number of purchases the module still holds as owned, in
            // the order the parent reads them.
            std::ofstream(resultFile) << w.coins->Coins() << ' ' << NativeSdk::BillingLedger(folder).Owned().size();
        });
    };
    // The world dies at save write number `killAt`; 0 means at none, and the run then reaches the
    // kill at the end.
    const auto buy = [&](int killAt) {
        StoreWorld w(folder, nlohmann::json::object(), killAt);
        w.store->BuyProductHarrowdeck("coins_1");
        w.Pump();
        // The temporary stream closes at the end of this statement, which puts the count on disk;
        // a stream still open at the SIGKILL would lose its buffer.
        std::ofstream(resultFile) << w.files.Writes;
        // Paid and credited, not consumed yet: killed before the module's next report.
        std::raise(SIGKILL);
    };
    // A run without a write kill counts the writes there are to kill at.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(WIFSIGNALED(runChild([&] { buy(0); })));
    int writes = 0;
    std::ifstream(resultFile) >> writes;
    // With too few writes the loop below would have hardly any points to kill at and would prove
    // little.
    ASSERT_GT(writes, 2);
    int paidKills = 0;
    // The extra round, writes + 1, lies past the last write, so there the kill comes from the end
    // of `buy`, after the credit.
    for (int killAt = 1; killAt <= writes + 1; ++killAt) {
        for (const bool dropConsumedRecord : {false, true}) {
            SCOPED_TRACE("kill at write " + std::to_string(killAt) +
                         (dropConsumedRecord ? ", consumed record lost" : ""));
            std::filesystem::remove_all(folder);
            const int status = runChild([&] { buy(killAt); });
            // Insists on SIGKILL, so a child that crashed or aborted for another reason does not
            // pass as a planned kill.
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            // Makes the module forget what it had consumed, so the controller's own credited list
            // has to prevent a repeat.
            if (dropConsumedRecord) std::filesystem::remove_all(folder / "wrappers");
            // Read from the ledger the dead child left. No kill point lies after consumption, so
            // an owned entry means the payment went through and 1000 coins are due; otherwise none
            // are.
            const bool paid = !NativeSdk::BillingLedger(folder).Owned().empty();
            paidKills += paid;
            // The first launch recovers the purchase, and the second shows that recovery is not
            // repeated.
            for (int launch = 0; launch < 2; ++launch) {
                ASSERT_EQ(restartAndRead(), 0);
                std::ifstream in(resultFile);
                std::int64_t coins = 0;
                // Starts at a value the check rejects, so an empty or missing result file cannot
                // pass as nothing owned.
                std::size_t owned = 99;
                in >> coins >> owned;
                EXPECT_EQ(coins, StartCoins + (paid ? 1000 : 0));
                EXPECT_EQ(owned, 0U);
            }
        }
    }
    // Kills fell both before the payment and between payment and credit.
    EXPECT_GT(paidKills, 2);
    // The bound is the number of runs: with 6 writes there are 7 kill points, each run twice, so
    // 14 would mean every kill fell after the payment.
    EXPECT_LT(paidKills, 2 * (writes + 1));
}

}  // namespace
}  // namespace Harrowdeck::Shop
