/*
 * Exercises package reading through SubControllerPackages: a test puts a package at the save path
 * with Saved, reads it back and compares both the result and the reports. A report is one line of
 * source, reason, object and message joined by "|", and Take empties the list, so a check sees
 * what came since the last one. The tests separate silent misses (no file, no such name or type)
 * from reported failures (a damaged file, or an asset that cannot be made).
 */
#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "engine/ui/image.h"
#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/core/packages/testing/packages_fixture.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Quillfern::Events::Core {
namespace {

using SubControllers::SubControllerPackages;
using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

class PackageReadersTest : public Testing::PackagesFixture {
protected:
    // GoogleTest builds a new fixture for each test, so the packages object starts without state
    // from the test before.
    void SetUp() override {
        PackagesFixture::SetUp();
        Packages = std::make_unique<SubControllerPackages>(Reports, nullptr);
    }
    // Puts bytes where the save file of package (type, id) lives.
    void Saved(std::uint32_t type, std::uint32_t id, const Bytes& bytes) {
        // Writes just the file and adds no registry entry: the readers go by the file alone.
        Write(PackagesUtils::GetPackagePathSaveFull(type, id), bytes);
    }
    static Bytes Qfr(QFR::QFRDataType dataType) {
        QFR::QfrPackageWriter writer;
        writer.AddResource("variants_table", Bytes{1, 2, 3});
        // Added last, so that damage to the package's final byte falls in this resource.
        writer.AddResource("texts/en", ToBytes("Grüße"));
        return writer.Build(dataType).Value();
    }
    static Bytes Bundle() {
        // Two Text assets tell a read of the first from a read by name. Broken is well-formed JSON
        // with a component type that does not exist, so it fails when it is instantiated and not
        // when the bundle is loaded.
        return EventAssetBundle::Build({
            {{"settings", "Text"}, ToBytes("first text")},
            {{"other", "Text"}, ToBytes("second text")},
            {{"blob", "Bytes"}, Bytes{9, 8}},
            {{"Banner", "Template"},
             ToBytes(R"({"root":{"name":"Banner","components":[{"type":"Image","color":"#FF0000FF"}]}})")},
            {{"Broken", "Template"}, ToBytes(R"({"root":{"name":"B","components":[{"type":"NoSuch"}]}})")},
        });
    }

    std::unique_ptr<SubControllerPackages> Packages;
};

TEST_F(PackageReadersTest, QfrResourcesReadByNameOrHashInEitherDataType) {
    for (const auto dataType : {QFR::QFRDataType::TYPE_UNCOMPRESSED, QFR::QFRDataType::TYPE_COMPRESSED}) {
        SCOPED_TRACE(static_cast<int>(dataType));
        // The second pass overwrites the first file under the same type and id, so it also shows
        // that a read does not answer from the earlier content.
        Saved(4, 12, Qfr(dataType));
        EXPECT_EQ(Packages->GetQfrResourceBytes(4, 12, "variants_table"), (Bytes{1, 2, 3}));
        EXPECT_EQ(Packages->GetQfrResourceBytes(4, 12, QFR::HashValue::Hash(std::string_view("variants_table"))),
                  (Bytes{1, 2, 3}));
        // In UTF-8 this word takes 7 bytes for 5 letters, so a length counted in letters would cut
        // it short.
        EXPECT_EQ(Packages->GetQfrResourceString(4, 12, "texts/en"), "Grüße");
    }
    EXPECT_TRUE(Reports->Take().empty());
}

TEST_F(PackageReadersTest, MissingQfrPackagesAndResourcesGiveNothingSilently) {
    EXPECT_FALSE(Packages->GetQfrResourceBytes(4, 12, "variants_table"));
    Saved(4, 12, Qfr(QFR::QFRDataType::TYPE_UNCOMPRESSED));
    EXPECT_FALSE(Packages->GetQfrResourceBytes(4, 12, "balance"));
    // The string form has no empty optional to give, so a miss reads as an empty string.
    EXPECT_EQ(Packages->GetQfrResourceString(4, 12, "balance"), "");
    EXPECT_TRUE(Reports->Take().empty());
}

TEST_F(PackageReadersTest, DamagedQfrPackagesAreReportedAndGiveNothing) {
    const auto good = Qfr(QFR::QFRDataType::TYPE_COMPRESSED);
    auto badData = good;
    // XOR with 0xff changes the byte whatever its value, so the copy is sure to differ from the
    // good package.
    badData.back() ^= 0xff;  // the last resource's gzip stream
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"not a package", ToBytes("plain text, no header")},
        {"cut short", Bytes(good.begin(), good.begin() + 20)},
        {"damaged data", badData},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Saved(4, 12, bytes);
        EXPECT_FALSE(Packages->GetQfrResourceBytes(4, 12, "texts/en"));
        const auto reports = Reports->Take();
        // One failed read makes one report. Its object has no event id here: type 4 and id 12 give
        // "package_4_12".
        ASSERT_EQ(reports.size(), 1u);
        const auto prefix = PackagesUtils::GetPackagePathSaveFull(4, 12) + "|read_exception|package_4_12|";
        // A backward search from position 0 can match at the start alone, so this is a starts-with
        // test that leaves the message text open.
        EXPECT_EQ(reports[0].rfind(prefix, 0), 0u) << reports[0];
    }
}

TEST_F(PackageReadersTest, BundleAssetsByTypeAndName) {
    Saved(2, 3, Bundle());
    // With no name given the first Text asset counts, which is "settings" and not "other".
    const auto first = Packages->GetBundleResource<TextBundleAsset>(2, 3, 77);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Text, "first text");
    const auto named = Packages->GetBundleResource<TextBundleAsset>(2, 3, 77, "other");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Text, "second text");
    const auto blob = Packages->GetBundleResource<BytesBundleAsset>(2, 3, 77, "blob");
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->Bytes, (Bytes{9, 8}));
    // A name of another type is not an asset of this one.
    EXPECT_FALSE(Packages->GetBundleResource<TextBundleAsset>(2, 3, 77, "blob"));
    EXPECT_FALSE(Packages->GetBundleResource<TextBundleAsset>(2, 3, 77, "none"));
    EXPECT_FALSE(Packages->GetBundleResource<TextBundleAsset>(2, 4, 77));
    EXPECT_TRUE(Reports->Take().empty());
}

TEST_F(PackageReadersTest, AComponentComesFromTheTemplateOfItsName) {
    Engine::FramePump pump;
    Saved(1, 3, Bundle());
    const auto image = Packages->GetBundleResource<Engine::UI::Image>(1, 3, 77, "Banner");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetGameObject().Name(), "Banner");
    // "settings" exists as Text but not as a Template, which is a silent miss.
    EXPECT_FALSE(Packages->GetBundleResource<Engine::UI::Image>(1, 3, 77, "settings"));
    EXPECT_TRUE(Reports->Take().empty());
    // Here the template is found and making it fails on the type NoSuch, so there is a report.
    EXPECT_FALSE(Packages->GetBundleResource<Engine::UI::Image>(1, 3, 77, "Broken"));
    const auto reports = Reports->Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("|read_exception|package_77_1_3|asset 'Broken': "), std::string::npos) << reports[0];
}

TEST_F(PackageReadersTest, ResourceCheckSetsEveryNameOrFailsWithoutABundle) {
    // The starting values are the opposite of the expected ones, so a name left unset would show.
    std::map<std::string, bool> names{{"settings", false}, {"Banner", false}, {"missing", true}};
    EXPECT_FALSE(Packages->TryCheckBundleResourcesExists(2, 3, 77, names));
    Saved(2, 3, Bundle());
    EXPECT_TRUE(Packages->TryCheckBundleResourcesExists(2, 3, 77, names));
    EXPECT_EQ(names, (std::map<std::string, bool>{{"settings", true}, {"Banner", true}, {"missing", false}}));
    EXPECT_TRUE(Reports->Take().empty());
}

TEST_F(PackageReadersTest, FilesThatAreNoBundleAreReported) {
    QFR::QfrPackageWriter noManifest;
    noManifest.AddResource("settings", ToBytes("x"));
    const auto manifest = [](const std::string& json) {
        QFR::QfrPackageWriter writer;
        writer.AddResource(EventAssetBundle::ManifestName, ToBytes(json));
        return writer.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED).Value();
    };
    // Apart from the first, these are well-formed QFR packages, so what fails is the manifest.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"not a package", ToBytes("nothing")},
        {"no manifest", noManifest.Build(QFR::QFRDataType::TYPE_UNCOMPRESSED).Value()},
        {"manifest not json", manifest("{")},
        {"no asset list", manifest(R"({"Assets":{}})")},
        {"entry without a type", manifest(R"({"Assets":[{"Name":"a"}]})")},
        {"name twice", manifest(R"({"Assets":[{"Name":"a","Type":"Text"},{"Name":"a","Type":"Bytes"}]})")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Saved(2, 3, bytes);
        std::map<std::string, bool> names{{"settings", true}};
        EXPECT_FALSE(Packages->TryCheckBundleResourcesExists(2, 3, 77, names));
        EXPECT_FALSE(Packages->GetBundleResource<TextBundleAsset>(2, 3, 77));
        const auto reports = Reports->Take();
        // Both calls open the file anew, and each failed open reports once.
        ASSERT_EQ(reports.size(), 2u);
        const auto prefix = PackagesUtils::GetPackagePathSaveFull(2, 3) + "|read_exception|package_77_2_3|";
        EXPECT_EQ(reports[0].rfind(prefix, 0), 0u) << reports[0];
    }
}

TEST_F(PackageReadersTest, NullPackagesAreReportedAndAnswerNoOrError) {
    EXPECT_FALSE(Packages->IsPackageDownloaded(nullptr, true));
    EXPECT_FALSE(Packages->IsPackageUpdateDownloaded(nullptr));
    AnalyticsEventMeta meta;
    meta.EventTypeName = "bramblerun";
    meta.EventId = 31;
    std::vector<PackageCallbackReason> heard;
    Packages->RequestDownloadPackage(
        nullptr, [&](PackageCallbackReason r) { heard.push_back(r); }, meta, false, false, nullptr);
    Packages->RemovePackage(nullptr);
    Packages->RemovePackageUpdate(nullptr);
    Packages->AbortDownloadPackage(nullptr);
    Packages->RequestForceLastAttempt(nullptr, meta);
    EXPECT_EQ(heard, std::vector<PackageCallbackReason>{PackageCallbackReason::Error});
    // Three reports for seven calls: the remove, abort and last-attempt calls pass over a null
    // package without one. The object of the download report is EventTypeName and EventId, here
    // "bramblerun_31".
    EXPECT_EQ(Reports->Take(), (std::vector<std::string>{
                                   "IsPackageDownloaded|invalid_value|Try check null package|",
                                   "IsPackageUpdateDownloaded|invalid_value|Try check null package|",
                                   "RequestDownloadPackage|invalid_value|bramblerun_31|Try download null package",
                               }));
}

}  // namespace
}  // namespace Quillfern::Events::Core
