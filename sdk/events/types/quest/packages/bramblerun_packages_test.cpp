// The levels package of a quest event read from real package files through
// the framework's packages service, with the reports on the stand-in SDK;
// and the pending updates a new configuration makes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/app_paths.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/events/core/packages/asset_bundle_reader.h"
#include "sdk/events/core/packages/i_packages_reporter.h"
#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/events/types/quest/data/bramblerun_serializers.h"
#include "sdk/events/types/quest/packages/bramblerun_event_packages_updates_preparer.h"
#include "sdk/events/types/quest/packages/bramblerun_validator_levels.h"
#include "sdk/events/types/quest/packages/bramblerun_validator_localization.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Quillfern::Events::Bramblerun {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The flag ends up as the last value of Meta and decides whether the validator asks for a
// sequence. The 20 is the BotsCount that appears at the end of the expected results.
Bytes BalanceBytes(bool useSequence) {
    BramblerunEventBalanceData balance;
    balance.Meta = BramblerunEventBalanceMeta{5, 20, 10, 30, 60, useSequence};
    balance.Rewards = Serializer::Array<BramblerunEventBalanceReward>{{2, 100}};
    return BramblerunEventBalanceDataGeneratedContainer::SerializeContainer(balance);
}

// Builds levels deal_0, deal_1 and so on. The count is what matters to the tests: 3 passes the
// validator and 2 is too short.
Bytes SequenceBytes(std::size_t levels) {
    BramblerunEventSequenceData sequence;
    sequence.Levels.emplace();
    for (std::size_t i = 0; i < levels; ++i) sequence.Levels->push_back({"deal_" + std::to_string(i), 1});
    return BramblerunEventSequenceDataGeneratedContainer::SerializeContainer(sequence);
}

class LevelsValidatorTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
        std::filesystem::create_directories(Folder / "app");
        // Both folders lie inside the fixture's own folder, so package files are written there and
        // not in the real application data.
        Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        // Must follow Configure: directories cached by an earlier test would otherwise still be
        // used for the package paths.
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
        Packages = std::make_unique<Core::SubControllers::SubControllerPackages>(
            std::make_shared<Core::EventsCorePackagesReporter>(), nullptr);
        // The id shows up in the expected parse error report, as "ev_7_levels_12".
        Meta.EventId = 7;
        Meta.AnalyticsId = "quest_7";
    }
    void TearDown() override {
        // The packages service goes before the base fixture is torn down.
        Packages.reset();
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
        NativeSdkFixture::TearDown();
    }
    // The downloaded levels package with these resources.
    void Package(const std::vector<std::pair<std::string, Bytes>>& resources) {
        QFR::QfrPackageWriter writer;
        for (const auto& [name, bytes] : resources) writer.AddResource(name, bytes);
        const auto bytes = writer.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED).Value();
        // Type 4 and id 12 must match the package given to the validator in Validate, or it would
        // look for another file.
        const std::filesystem::path path = Core::PackagesUtils::GetPackagePathSaveFull(4, 12);
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a validator reads it. Opening it also discards the content of the
        // previous case.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Validates for the segment; "segment changed levels" of the result or "fail".
    std::string Validate(std::uint8_t segment) {
        // Stays "none" if the validator reports no failure but does not hand over a balance
        // either, which then differs from each expected result.
        std::string result = "none";
        BramblerunValidatorLevels validator(
            {4, 12, 1000, 100, "pkg/12", 0}, *Packages, [this] { return &Meta; },
            [&](const BramblerunEventBalanceData& balance, const BramblerunEventSequenceData* sequence, bool changed,
                std::uint8_t used) {
                // Example: asking for segment 3 and falling back to the default pair gives "0
                // changed 3 20": segment 0 used, segment changed, 3 levels, 20 bots. A balance
                // without a sequence has "any" in place of the level count.
                result = std::to_string(used) + (changed ? " changed " : " same ") +
                         (sequence != nullptr ? std::to_string(sequence->Levels->size()) : std::string("any")) + " " +
                         std::to_string(balance.Meta->BotsCount);
            },
            [segment] { return segment; });
        int fails = 0;
        // Subscribed before Validate runs, so a failure raised during the call is counted.
        auto subscription = validator.Fail().Subscribe([&] { ++fails; });
        validator.Validate();
        EXPECT_TRUE(validator.IsPackageValidated());
        // The state of the validator and its event must tell the same story: valid exactly when no
        // failure was raised.
        EXPECT_EQ(validator.IsPackageValid(), fails == 0);
        return fails == 0 ? result : "fail";
    }
    // The quest's package reports, "name message".
    std::vector<std::string> Reports() {
        // Reports may still be on their way when the validator returns, so the events are read
        // after the SDK has gone idle.
        Sdk->WaitIdle();
        std::vector<std::string> out;
        const auto events = Events();
        // Starts after the events seen by the previous call, so each call returns only new
        // reports. A test with several steps must call this after each one, or reports carry over
        // to the next.
        for (std::size_t i = _seen; i < events.size(); ++i) {
            const auto& [id, json] = events[i];
            const auto e = nlohmann::json::parse(json);
            // Validation errors are all taken, handled exceptions only from the quest's module.
            // Missing keys read as empty text instead of throwing.
            if (id == "lo_validation_error" ||
                (id == "game_handled_exception" && e.value("module", "") == "bramble-run")) {
                out.push_back(id + " " + e.value("object", "") + " " + e.value("message", ""));
            }
        }
        _seen = events.size();
        return out;
    }

    std::unique_ptr<Core::SubControllers::SubControllerPackages> Packages;
    BramblerunEventMetaData Meta;

private:
    std::size_t _seen = 0;
};

TEST_F(LevelsValidatorTest, TheSegmentsPairIsReadFirstAndTheDefaultPairIsTheFallback) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, Bytes>> resources;
        std::uint8_t segment;
        std::string result;
        std::vector<std::string> reports;
    };
    // A missing pair for the segment is reported even when the default pair then passes, so a
    // report does not mean that validation failed. Segment 0 has no separate pair to try first,
    // and the pair for segment 3 in the third case is ignored.
    const std::vector<Case> cases = {
        {"segment 3, only the default pair",
         {{"bramblerun_balance", BalanceBytes(true)}, {"bramblerun_sequence", SequenceBytes(3)}},
         3,
         "0 changed 3 20",
         {"lo_validation_error package_levels_12 balance bytes are null. path: bramblerun_balance_3"}},
        {"segment 3 with its own pair",
         {{"bramblerun_balance_3", BalanceBytes(true)},
          {"bramblerun_sequence_3", SequenceBytes(4)},
          {"bramblerun_balance", BalanceBytes(true)},
          {"bramblerun_sequence", SequenceBytes(3)}},
         3,
         "3 same 4 20",
         {}},
        {"segment 0 reads only the default pair",
         {{"bramblerun_balance_3", BalanceBytes(true)}, {"bramblerun_balance", BalanceBytes(false)}},
         0,
         "0 same any 20",
         {}},
        {"a sequence of two levels",
         {{"bramblerun_balance", BalanceBytes(true)}, {"bramblerun_sequence", SequenceBytes(2)}},
         0,
         "fail",
         {"lo_validation_error package_levels_12 path: bramblerun_sequence. error: sequence-length-is-less-than-min"}},
        {"a balance using a sequence without one",
         {{"bramblerun_balance", BalanceBytes(true)}},
         0,
         "fail",
         {"lo_validation_error package_levels_12 sequence bytes are null. path: bramblerun_sequence"}},
        {"no pair passes",
         {},
         2,
         "fail",
         {"lo_validation_error package_levels_12 balance bytes are null. path: bramblerun_balance_2",
          "lo_validation_error package_levels_12 balance bytes are null. path: bramblerun_balance"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Package(c.resources);
        // Validate has to run before Reports, which collects what this case has just sent.
        EXPECT_EQ(Validate(c.segment), c.result);
        EXPECT_EQ(Reports(), c.reports);
    }
}

TEST_F(LevelsValidatorTest, BytesThatAreNoBalanceAreReportedAsAParseError) {
    // The resource exists but cannot be read as a balance. That takes another route than a missing
    // one: a handled exception instead of a validation error.
    Package({{"bramblerun_balance", Bytes{1, 2, 3}}});
    EXPECT_EQ(Validate(0), "fail");
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1U);
    // Searching backwards from position 0 matches only at the start, so this is a prefix test. The
    // rest of the message is the parser's own text and is left open.
    EXPECT_EQ(
        reports[0].rfind("game_handled_exception ev_7_levels_12 cant deserialize. path: bramblerun_balance e:", 0), 0U)
        << reports[0];
}

TEST_F(LevelsValidatorTest, TheLocalizationPackageMustHoldTheQuestsTextFiles) {
    const auto validate = [this] {
        std::shared_ptr<Localization::ILocalizationFiles> files;
        BramblerunValidatorLocalization validator(
            {3, 12, 1000, 100, "pkg/12", 0}, *Packages, [this] { return &Meta; },
            [&](const std::shared_ptr<Localization::ILocalizationFiles>& given) { files = given; });
        // A valid package is recognised by the callback having delivered its files; with a failed
        // one the pointer stays null.
        validator.Validate();
        EXPECT_TRUE(validator.IsPackageValidated());
        EXPECT_EQ(validator.IsPackageValid(), files != nullptr);
        return files != nullptr;
    };
    // The content is the same for both names used below, so the outcome depends on the asset name
    // alone.
    const auto write = [](const std::string& name) {
        const std::string texts =
            R"({"Files":[{"LanguageCode":"en","IsDefault":true,"Texts":{"LocalizationList":[{"Key":"k","Value":"v"}]}}]})";
        const auto bytes =
            Core::EventAssetBundle::Build({{{name, "LocalizationFiles"}, Bytes(texts.begin(), texts.end())}});
        const std::filesystem::path path = Core::PackagesUtils::GetPackagePathSaveFull(3, 12);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("Other.asset");
    EXPECT_FALSE(validate());
    EXPECT_EQ(Reports(), std::vector<std::string>{"lo_validation_error package_localization_12 Has no Localization"});
    write("BramblerunLocalizationFiles_Full.asset");
    Packages = std::make_unique<Core::SubControllers::SubControllerPackages>(
        std::make_shared<Core::EventsCorePackagesReporter>(), nullptr);  // a fresh run reads the new file
    EXPECT_TRUE(validate());
    EXPECT_TRUE(Reports().empty());
}

TEST(BramblerunPackagesUpdatesTest, ANewConfigurationsPackagesBecomePendingUpdatesPerType) {
    using P = Core::MasterConfigEventPackage;
    // One package for each of the four types, in type order, so index 3 is the levels package.
    const std::vector<P> current{
        {1, 11, 1, 10, "b", 0}, {2, 12, 1, 10, "r", 0}, {3, 13, 1, 10, "t", 0}, {4, 14, 1, 10, "l", 0}};
    BramblerunEventPackagesData data;
    data.Current = Serializer::Array<P>{};
    data.Current->assign(current.begin(), current.end());
    int saves = 0;
    const auto save = [&] { ++saves; };

    // The configuration equals what is in use, so nothing is pending and nothing is saved. The
    // Update list was absent before and is created by the call, which is why it can be
    // dereferenced afterwards.
    EXPECT_FALSE(BramblerunEventPackagesUpdatesPreparer::Prepare(data, &current, save));
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(data.Update->empty());

    auto newer = current;
    // Only the date changes while the id stays 14, and that is enough to count as a different
    // package.
    newer[3].UpdatedAtUnix = 2;
    EXPECT_TRUE(BramblerunEventPackagesUpdatesPreparer::Prepare(data, &newer, save));
    EXPECT_EQ(*data.Update, std::vector<P>{newer[3]});
    EXPECT_FALSE(BramblerunEventPackagesUpdatesPreparer::Prepare(data, &newer, save));  // already pending
    EXPECT_EQ(saves, 1);

    // Dropping the pending entry is a change too, so it is saved like adding one and the count
    // goes from 1 to 2.
    EXPECT_TRUE(BramblerunEventPackagesUpdatesPreparer::Prepare(data, &current, save));  // back to the one in use
    EXPECT_TRUE(data.Update->empty());
    EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
