// The stand-in SDK's own stores, read back from its data folder: the
// notification tray and the billing ledger. Whatever a damaged file holds,
// every query and change must work on it (or on a fresh store); any crash,
// sanitizer report or escaping exception is a fault.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/common/fuzz_input.h"
#include "nativesdk/billing_ledger.h"
#include "nativesdk/notification_tray.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto in = HdFuzz::Pick(data, size, 2);
    if (!in) return 0;
    const auto folder = HdFuzz::TempFolder("native_stores");
    if (in->Reader == 0) {
        HdFuzz::WriteTemp("native_stores", NativeSdk::NotificationTray::FileName, in->Bytes);
        NativeSdk::NotificationTray tray(folder);
        (void)tray.Channels();
        for (const auto& item : tray.Scheduled()) (void)item.dump();
        (void)tray.Status(7);
        tray.RegisterChannel({{"id", "fuzz"}, {"name", "Fuzz"}});
        tray.Post({{"id", 7}, {"title", "t"}, {"fire_time", "01/01/2027 00:00:00"}});
        tray.Cancel(7);
        tray.CancelAll();
    } else {
        HdFuzz::WriteTemp("native_stores", NativeSdk::BillingLedger::FileName, in->Bytes);
        NativeSdk::BillingLedger ledger(folder);
        for (const auto& item : ledger.Owned()) (void)item.dump();
        const auto pending = ledger.Add("com.quillfern.fuzz", "coins_1", 2);
        (void)ledger.Complete(pending.value("purchaseToken", std::string()));
        (void)ledger.Consume("coins_1");
        (void)ledger.Complete("no-such-token");
    }
    return 0;
}
