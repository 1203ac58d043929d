/*
 * Tests the QFR reader on packages made by the real writer, both from the cache and from memory.
 * Package builds three resources and Save puts the bytes under one fixed name; the tests then read
 * by name, by hash and through an open parser. The damage test feeds the same broken bytes to the
 * file and memory paths and expects equal answers.
 */
#include "sdk/liveops/resources/package_readers/qfr_resource_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/liveops/resources/package_readers/testing/live_ops_cache_fixture.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Quillfern::ResourceManagers {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Relative to the cache root. Save always writes here, so each save takes the place of the one
// before.
constexpr const char* Pack = "LevelsPack/512.qfr";
constexpr const char* Sequence = R"({"Levels":[{"S":0,"D":1,"Id":"L1","B":2}]})";

// Packages saved into a real cache folder, read through the manager.
class QfrResourceManagerTest : public Testing::LiveOpsCacheFixture {
protected:
    void SetUp() override {
        LiveOpsCacheFixture::SetUp();
        Manager = std::make_unique<QfrResourceManager>(Cache);
    }
    void TearDown() override {
        // Dropped before the base fixture takes down the cache it shares.
        Manager.reset();
        LiveOpsCacheFixture::TearDown();
    }
    static std::vector<std::uint8_t> Package(QFR::QFRDataType type) {
        QFR::QfrPackageWriter writer;
        writer.AddResource("LiveOpsSequence", Bytes(Sequence));
        writer.AddResource("LiveOpsSequence_1", Bytes("segment one"));
        // A resource that exists but has no bytes, for the "" case of GetResourceString.
        writer.AddResource("empty", {});
        return writer.Build(type).Value();
    }
    void Save(const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(Cache->SaveToCache(Pack, bytes, "2024-03-01T10:00:00Z"));
    }

    std::unique_ptr<QfrResourceManager> Manager;
};

TEST_F(QfrResourceManagerTest, ResourcesReadByNameOrHashFromPlainAndCompressedPackages) {
    for (const auto type : {QFR::QFRDataType::TYPE_UNCOMPRESSED, QFR::QFRDataType::TYPE_COMPRESSED}) {
        // A scoped enum has no stream output of its own, so the trace shows its number.
        SCOPED_TRACE(static_cast<int>(type));
        Save(Package(type));
        EXPECT_EQ(Manager->GetResourceString(Pack, "LiveOpsSequence"), Sequence);
        // The hash picks the other overload, which must reach the same resource as the name does.
        EXPECT_EQ(Manager->GetResourceString(Pack, QFR::HashValue::Hash("LiveOpsSequence_1")), "segment one");
        EXPECT_EQ(Manager->GetResourceBytes(Pack, "LiveOpsSequence_1"), Bytes("segment one"));
        // A resource the package lacks: nothing, or the empty text.
        EXPECT_FALSE(Manager->GetResourceBytes(Pack, "LiveOpsSequence_2").has_value());
        EXPECT_EQ(Manager->GetResourceString(Pack, "LiveOpsSequence_2"), "");
        // This resource is present, yet its text equals that of the missing one above.
        EXPECT_EQ(Manager->GetResourceString(Pack, "empty"), "");

        const auto parser = Manager->GetPackageParser(Pack);
        ASSERT_NE(parser, nullptr);
        std::string text;
        EXPECT_TRUE(parser->TryGetResourceString("LiveOpsSequence_1", text));
        EXPECT_EQ(text, "segment one");
        // The caller owns this parser and closes it before the next pass saves over the same file.
        parser->Dispose();

        const auto inMemory = Package(type);
        EXPECT_EQ(QfrResourceManager::GetResourceString(inMemory, "LiveOpsSequence"), Sequence);
        EXPECT_FALSE(QfrResourceManager::GetResourceBytes(inMemory, "missing").has_value());
    }
}

TEST_F(QfrResourceManagerTest, AMissingFileGivesNothing) {
    // No Save has run in this test, so the name leads to no file.
    EXPECT_FALSE(Manager->GetResourceBytes(Pack, "LiveOpsSequence").has_value());
    EXPECT_EQ(Manager->GetResourceString(Pack, "LiveOpsSequence"), "");
    EXPECT_EQ(Manager->GetPackageParser(Pack), nullptr);
}

// Garbage and cut-short copies of a package, in the file and in memory: a
// resource comes back whole or not at all (a copy cut after a resource's
// bytes still holds that one), and nothing crashes.
TEST_F(QfrResourceManagerTest, DamagedPackagesGiveNothing) {
    const auto whole = Package(QFR::QFRDataType::TYPE_COMPRESSED);
    std::vector<std::vector<std::uint8_t>> damaged{Bytes("not a package at all, just text"), {}};
    // Adds every cut from one byte up to one short of the full package. The whole package itself
    // is left out.
    for (std::size_t n = 1; n < whole.size(); ++n) damaged.emplace_back(whole.begin(), whole.begin() + n);
    int wholeReads = 0;
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        Save(bytes);
        for (const auto& [name, value] :
             {std::pair{"LiveOpsSequence", Sequence}, {"LiveOpsSequence_1", "segment one"}}) {
            const auto fromFile = Manager->GetResourceBytes(Pack, name);
            // Absence is accepted for any copy; a resource that does come back must match in full.
            if (fromFile) {
                EXPECT_EQ(*fromFile, Bytes(value));
            }
            const auto fromMemory = QfrResourceManager::GetResourceBytes(bytes, name);
            // Both absent or both with the same bytes: the two ways in must agree on each copy.
            EXPECT_EQ(fromMemory, fromFile);
            wholeReads += fromFile ? 1 : 0;
        }
    }
    // Only copies cut after the headers and a resource's bytes give one.
    EXPECT_LT(wholeReads, static_cast<int>(whole.size()) / 2);
    EXPECT_FALSE(Manager->GetPackageParser("LevelsPack/none.qfr"));
}

}  // namespace
}  // namespace Quillfern::ResourceManagers
