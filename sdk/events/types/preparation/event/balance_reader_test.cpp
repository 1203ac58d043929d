/*
 * Checks how a balance look-up on a downloaded levels package goes from variant to balance index,
 * then to the balance and the player's segment. LevelsWith puts a package with chosen resources on
 * the device, and Lookup runs TryGetBalanceFull for event 7 and boils the result down to one level
 * id, or an empty string on failure. The tests then compare the reports taken from the fixture and
 * ask whether the package still counts as downloaded. Fallbacks succeed with a report, while
 * failures also drop the package.
 */
#include "sdk/events/types/preparation/event/balance_reader.h"

#include <gtest/gtest.h>

#include "sdk/events/core/common/packages/balance_variants_utils.h"
#include "sdk/events/types/preparation/event/testing/preparation_packages_fixture.h"

namespace Quillfern::Event::Preparation {
namespace {

using namespace Testing;
using Events::Core::EventPackageType;

// Builds the exact text of a report, so key order and spacing matter to the comparisons below. The
// arguments go in unescaped, so they must hold no double quotes or backslashes.
std::string Report(const char* reason, const std::string& object, const std::string& message) {
    return std::string(R"({"module":"holiday","version":"2.6.3","source":"package_4_3","reason":")") + reason +
           R"(","object":")" + object + R"(","message":")" + message + R"("})";
}

// A row reads variant, balance index: {5, 2} sends variant 5 to balance 2. A packing failure fails
// the test but still returns the bytes, as EXPECT_TRUE does not stop it.
Bytes Table(const Events::Core::BalanceVariantsUtils::VariantsTable& table) {
    Bytes bytes;
    std::string name, error;
    EXPECT_TRUE(Events::Core::BalanceVariantsUtils::TryPackVariantsTable(table, bytes, name, error)) << error;
    return bytes;
}

class BalanceReaderTest : public PreparationPackagesFixture {
protected:
    // The package numbers are the same on each call, so a loop over cases puts back the package
    // that the previous failure dropped.
    Events::Core::MasterConfigEventPackage LevelsWith(const std::map<std::string, Bytes>& resources) {
        const auto package = Package(EventPackageType::Levels, 3, 10);
        OnDevice(package, LevelsPackageBytes(resources));
        return package;
    }
    // The first level id of the segment found, or "" when the look-up failed.
    std::string Lookup(const Events::Core::MasterConfigEventPackage& package, std::uint32_t segment,
                       std::uint32_t variant, std::uint32_t* balanceIndex = nullptr) {
        BalanceReader::Result result;
        // No test expects index 99, so a look-up that succeeds without writing the index shows up
        // in the caller's check.
        result.BalanceIndex = 99;
        const bool ok = BalanceReader::TryGetBalanceFull(*Packages, 7, &package, segment, variant, result);
        // Balance and segment come as a pair: when the segment fails after the balance was read,
        // the balance must be empty as well.
        EXPECT_EQ(ok, result.Balance.has_value());
        EXPECT_EQ(ok, result.Segment.has_value());
        if (balanceIndex != nullptr) *balanceIndex = result.BalanceIndex;
        return ok ? (*result.Segment->balance)[0].levelId : "";
    }
};

TEST_F(BalanceReaderTest, TheVariantPicksTheBalanceAndTheSegmentResource) {
    const auto package = LevelsWith({{"variants_table", Table({{5, 2}})},
                                     {"balance", Serialized(Balance())},
                                     {"segment3", Serialized(Segment({"base_3"}))},
                                     {"balance_2", Serialized(Balance())},
                                     {"segment_2_3", Serialized(Segment({"two_3"}))}});
    std::uint32_t index = 0;
    // Variant 0 has no row in the table, yet it gives index 0 without a report; the resources are
    // then "balance" and "segment3". Variant 5 maps to 2 and so reads "balance_2" and
    // "segment_2_3".
    EXPECT_EQ(Lookup(package, 3, 0, &index), "base_3");
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(Lookup(package, 3, 5, &index), "two_3");
    EXPECT_EQ(index, 2u);
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_TRUE(Packages->IsPackageDownloaded(&package, true));
}

TEST_F(BalanceReaderTest, AMissingSegmentFallsBackToSegmentZeroOnce) {
    const auto package = LevelsWith({{"balance", Serialized(Balance())}, {"segment0", Serialized(Segment({"zero"}))}});
    // Segment 3 is missing, so the look-up reports it and succeeds with segment 0. The report
    // alone therefore does not mean failure.
    EXPECT_EQ(Lookup(package, 3, 0), "zero");
    EXPECT_EQ(TakeReports(), std::vector<std::string>{Report("invalid_value", "segment3",
                                                             "event_id: 7, variant: 0, error: 'missing segment'")});
}

TEST_F(BalanceReaderTest, AnEmbeddedListPastItsEndGivesItsFirstEntry) {
    const auto package = LevelsWith({{"balance", Serialized(Balance({Segment({"a"}), Segment({"b"})}))}});
    // The list has two entries: segment 1 is in range and adds no report, segment 5 is past the
    // end and gives entry 0 with one report.
    EXPECT_EQ(Lookup(package, 1, 0), "b");
    EXPECT_EQ(Lookup(package, 5, 0), "a");
    EXPECT_EQ(TakeReports(), std::vector<std::string>{Report("invalid_value", "balance",
                                                             "event_id: 7, variant: 0, error: 'missed segment 5'")});
}

// Every failure is reported once, gives nothing and drops the package so that it is downloaded again.
TEST_F(BalanceReaderTest, FailuresAreReportedAndDropThePackage) {
    struct Case {
        const char* name;
        std::map<std::string, Bytes> resources;
        std::uint32_t segment, variant;
        std::vector<std::string> reports;
    };
    const Bytes garbage{1, 2, 3};
    // A missing segment 0 is reported once, with no second try at the same resource. A missing
    // segment 2 gives two reports, its own and then that of the default segment 0.
    const std::vector<Case> cases{
        {"segment 0 missing",
         {{"balance", Serialized(Balance())}},
         0,
         0,
         {Report("invalid_value", "segment0", "event_id: 7, variant: 0, error: 'missing segment'")}},
        {"no default segment",
         {{"balance", Serialized(Balance())}},
         2,
         0,
         {Report("invalid_value", "segment2", "event_id: 7, variant: 0, error: 'missing segment'"),
          Report("no_data", "segment0", "event_id:7, variant: 0, error: 'missing default segment'")}},
        {"no balance", {}, 0, 0, {Report("no_data", "balance", "event_id: 7, variant: 0")}},
        {"variant not in the table",
         {{"variants_table", Table({{5, 2}})}},
         0,
         4,
         {Report("invalid_value", "balance_variant_table",
                 "event_id: 7. variant_index: 4, error: 'variant not found in table'")}},
        {"invalid segment", {{"balance", Serialized(Balance())}, {"segment0", Serialized(SegmentBalance{})}}, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto package = LevelsWith(c.resources);
        EXPECT_EQ(Lookup(package, c.segment, c.variant), "");
        const auto reports = TakeReports();
        // An empty list stands for one report whose text is left open, not for silence.
        if (c.reports.empty()) {
            EXPECT_EQ(reports.size(), 1u);
        } else {
            EXPECT_EQ(reports, c.reports);
        }
        EXPECT_FALSE(Packages->IsPackageDownloaded(&package, true));
    }
    const auto unreadable = LevelsWith({{"balance", garbage}});
    EXPECT_EQ(Lookup(unreadable, 0, 0), "");
    const auto reports = TakeReports();
    // ASSERT stops the test here, because reports[0] below needs an element.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(R"("reason":"parse_error","object":"balance")"), std::string::npos) << reports[0];
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
