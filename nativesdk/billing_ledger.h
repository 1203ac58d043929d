#pragma once
// The stand-in billing module's own books, kept in the data folder as
// "native_billing.json" so that they outlive the app's process, as a real
// store account does: every purchase that was paid (or is pending) stays
// "owned" until the app consumes it. No money is involved anywhere.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace NativeSdk {

class BillingLedger {
public:
    static constexpr const char* FileName = "native_billing.json";

    explicit BillingLedger(std::filesystem::path dataFolder) : _file(std::move(dataFolder) / FileName) {}

    // Records a new purchase of `storeId` in the raw state (1 purchased, 2
    // pending) and returns its purchase record. Written before it is reported.
    nlohmann::json Add(const std::string& packageName, const std::string& storeId, int state);
    // Turns the pending purchase `token` into a purchased one; its record, or
    // null when it is not owned and pending.
    nlohmann::json Complete(const std::string& token);
    // Removes the oldest owned, purchased (not pending) purchase of `storeId`;
    // false when there is none.
    bool Consume(const std::string& storeId);
    // The owned purchases, oldest first.
    [[nodiscard]] std::vector<nlohmann::json> Owned() const;

private:
    [[nodiscard]] nlohmann::json Read() const;
    void Write(const nlohmann::json& books) const;

    std::filesystem::path _file;
};

}  // namespace NativeSdk
