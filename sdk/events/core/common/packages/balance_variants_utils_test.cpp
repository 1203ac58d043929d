/*
 * Checks the variants table from packing to lookup, and the error text of each failure. The
 * fixture puts a real QFR package on the device, so a lookup goes through the packages service as
 * well as the decoder. Output variables start with leftover values, which shows that a call really
 * resets them.
 */
#include "sdk/events/core/common/packages/balance_variants_utils.h"

#include <gtest/gtest.h>

#include "sdk/events/core/common/packages/testing/event_packages_fixture.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Quillfern::Events::Core {
namespace {

using Utils = BalanceVariantsUtils;
using Bytes = std::vector<std::uint8_t>;

class BalanceVariantsTest : public Testing::EventPackagesFixture {
protected:
    // A Levels package on the device whose QFR holds `table` as its variants table.
    MasterConfigEventPackage LevelsWith(const Bytes& table) {
        QFR::QfrPackageWriter writer;
        writer.AddResource(Utils::VariantsTableResource, table);
        // Built uncompressed, with the table as its only resource.
        const auto bytes = writer.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED).Value();
        const auto package = Package(EventPackageType::Levels, 4, 10);
        OnDevice(package, std::string(bytes.begin(), bytes.end()));
        return package;
    }
};

TEST_F(BalanceVariantsTest, AVariantSelectsItsBalanceFromThePackedTable) {
    Bytes bytes;
    std::string name, error;
    ASSERT_TRUE(Utils::TryPackVariantsTable({{1, 3}, {2, 5}}, bytes, name, error)) << error;
    EXPECT_EQ(name, "variants_table");
    // The count 2 in two bytes, low byte first, then the pairs 1 to 3 and 2 to 5 in four bytes per
    // number, ordered by key as the map is.
    EXPECT_EQ(bytes, (Bytes{2, 0, 1, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0}));
    const auto package = LevelsWith(bytes);

    struct Case {
        std::uint32_t variant;
        bool ok;
        std::uint32_t balance;
        const char* error;
    };
    for (const Case c : {Case{0, true, 0, ""}, Case{2, true, 5, ""}, Case{9, false, 0, "variant not found in table"}}) {
        SCOPED_TRACE(c.variant);
        // Neither a valid answer here nor the failure value, so a balance the call did not write
        // would show.
        std::uint32_t balance = 77;
        EXPECT_EQ(Utils::TrySelectBalanceVariant(*Packages, &package, c.variant, balance, error), c.ok);
        EXPECT_EQ(balance, c.balance);
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(BalanceVariantsTest, BadOrMissingTablesFailWithBalanceZero) {
    std::uint32_t balance = 77;
    std::string error;
    EXPECT_FALSE(Utils::TrySelectBalanceVariant(*Packages, nullptr, 1, balance, error));
    EXPECT_EQ(error, "package is null");
    EXPECT_TRUE(Utils::TrySelectBalanceVariant(*Packages, nullptr, 0, balance, error)) << "variant 0 reads nothing";

    // Never put on the device, so the service has no bytes to give for it.
    const auto missing = Package(EventPackageType::Levels, 9, 1);
    EXPECT_FALSE(Utils::TrySelectBalanceVariant(*Packages, &missing, 1, balance, error));
    EXPECT_EQ(balance, 0u);
    EXPECT_EQ(error, "variants table bytes are null or empty");

    // Promises two entries but ends after the first key and one byte of its value, so the decoder
    // runs out of data.
    const auto truncated = LevelsWith(Bytes{2, 0, 1, 0, 0, 0, 3});
    balance = 77;
    EXPECT_FALSE(Utils::TrySelectBalanceVariant(*Packages, &truncated, 1, balance, error));
    EXPECT_EQ(balance, 0u);
    // A match at position 0 means the text starts with this prefix; the rest is left open.
    EXPECT_EQ(error.rfind("[Serializer]", 0), 0u) << error;

    // Starts non-empty to show that a failed pack clears it.
    Bytes bytes{1};
    std::string name;
    EXPECT_FALSE(Utils::TryPackVariantsTable({}, bytes, name, error));
    EXPECT_EQ(error, "variants table is empty");
    EXPECT_TRUE(bytes.empty());
    Utils::VariantsTable tooLong;
    // The bound is inclusive: 65536 entries, one more than a two-byte count can hold.
    for (std::uint32_t i = 0; i <= 65535; ++i) tooLong[i] = i;
    EXPECT_FALSE(Utils::TryPackVariantsTable(tooLong, bytes, name, error));
    EXPECT_EQ(error.rfind("Try serialize too long dictionary", 0), 0u) << error;
    EXPECT_TRUE(bytes.empty());
}

}  // namespace
}  // namespace Quillfern::Events::Core
