/*
 * Checks the record format on its own, then the plain and compressed stores on real files, and
 * last the in-memory BinarySerializer. Several tests write files around the store or decode the
 * store's own files in memory, which shows that both sides share one format. They also separate
 * the failures that give the default, such as damaged records, from those that must throw, such as
 * a wrong type, bad gzip or a key outside the folder.
 */
#include "sdk/persistence/stores/object_graph_stores.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "sdk/core/exceptions.h"
#include "sdk/persistence/stores/gzip_utils.h"

namespace Quillfern::DataManagement {
namespace {

// Gives each test an empty place under the temporary folder, named by process id so that parallel
// runs do not meet. It is cleared before as well as after, in case an earlier run left files
// behind. SetUp does not create it: the plain store makes its own folder, while tests of the
// compressed store must create theirs.
class ObjectGraphStores : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() / ("graph_stores_" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }
    std::filesystem::path _dir;
};

TEST(ObjectGraphFormat, RecordStreamsOfAcceptedValues) {
    // A boxed 32-bit integer: header, the class record of System.Int32 with
    // its one primitive member, the end record.
    const auto bytes = ObjectGraphFormat::Write(int32_t{7});
    // Record type 0, root id 1, header id -1 as four FF bytes, major version 1 and minor version
    // 0, with the integers little-endian. That makes 17 bytes, so index 17 below is the type of
    // the root record.
    const std::vector<uint8_t> header = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_GT(bytes.size(), header.size());
    EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes.begin()));
    EXPECT_EQ(bytes[17], 4);
    EXPECT_EQ(bytes.back(), 11);
    const std::vector<ObjectGraphValue> values = {true,
                                                  uint8_t{3},
                                                  int16_t{-4},
                                                  int32_t{-5},
                                                  uint64_t{6},
                                                  1.5f,
                                                  2.25,
                                                  'c',
                                                  std::string("text"),
                                                  std::vector<uint8_t>{1, 2},
                                                  std::monostate{}};
    // The comparison covers the variant's alternative as well as its value, so an int16_t that
    // came back as an int32_t would fail.
    for (const auto& v : values) {
        SCOPED_TRACE(v.index());
        EXPECT_EQ(ObjectGraphFormat::Read(ObjectGraphFormat::Write(v)), v);
    }
}

TEST(ObjectGraphFormat, DamagedStreamsFailWithSerializationErrors) {
    auto bytes = ObjectGraphFormat::Write(std::string("hello"));
    // The loop ends one byte short of the full stream, so even the longest piece lacks its end
    // record.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_THROW(ObjectGraphFormat::Read(
                         std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut))),
                     SerializationException);
    }
    // The first byte must be 0 for the header record; the rest of the stream is still intact.
    bytes[0] = 9;
    EXPECT_THROW(ObjectGraphFormat::Read(bytes), SerializationException);
}

TEST_F(ObjectGraphStores, FilesPerKeyPlainAndCompressed) {
    BinaryFileDataProvider plain((_dir / "plain").string());
    // The literal is an int, so the file holds a boxed System.Int32, as the comparison of raw
    // bytes below confirms.
    plain.SetValue("level", 12);
    EXPECT_EQ(plain.GetValue("level", 0), 12);
    EXPECT_EQ(plain.GetValue("missing", 5), 5);
    // The raw bytes of a file, as they are.
    const auto raw = plain.GetValue("level", std::vector<uint8_t>{});
    EXPECT_EQ(raw, ObjectGraphFormat::Write(int32_t{12}));
    // A readable value of another type throws instead of giving the default.
    EXPECT_THROW(plain.GetValue("level", std::string()), Core::InvalidCastException);

    std::filesystem::create_directories(_dir / "packed");
    CompressedBinaryFileDataProvider packed((_dir / "packed").string());
    packed.SetValue("name", std::string("ann"));
    EXPECT_EQ(packed.GetValue("name", std::string()), "ann");
    // Written past the store, so that the content reaches decompression without being gzip.
    std::ofstream(_dir / "packed" / "bad", std::ios::binary) << "not gzip";
    EXPECT_THROW(packed.GetValue("bad", 0), GZipException);
    packed.DeleteAll();
    EXPECT_FALSE(packed.HasKey("name"));
}

// The in-memory forms hold exactly what the store's files hold.
TEST_F(ObjectGraphStores, CompressedBytesInMemoryMatchTheStoresFiles) {
    std::filesystem::create_directories(_dir / "packed");
    CompressedBinaryFileDataProvider packed((_dir / "packed").string());
    packed.SetValue("name", std::string("ann"));
    std::ifstream file(_dir / "packed" / "name", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::vector<uint8_t> stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(packed.DeserializeBytes(stored, std::string()), "ann");

    // The other direction: bytes made in memory are placed as a file under the key's name and read
    // through the store.
    const auto bytes = packed.SerializeToBytes(int64_t{-42});
    std::ofstream(_dir / "packed" / "count", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(packed.GetValue("count", int64_t{0}), -42);
    EXPECT_EQ(packed.DeserializeBytes(bytes, int64_t{0}), -42);

    struct Record {
        int A = 1;
    };
    EXPECT_TRUE(packed.SerializeToBytes(Record{}).empty()) << "a type the format does not accept";
    // The gzip is valid here but its content is not: the first byte is 1 where the header needs 0,
    // so the default 7 comes back.
    EXPECT_EQ(packed.DeserializeBytes(*GZipUtils::Compress(std::vector<uint8_t>{1, 2, 3}), 7), 7)
        << "a record stream that does not read";
    EXPECT_THROW((void)packed.DeserializeBytes(std::vector<uint8_t>{'x', 'y'}, 7), GZipException);
    // These bytes hold an int64_t, so asking for a text is a wrong type and not damage.
    EXPECT_THROW((void)packed.DeserializeBytes(bytes, std::string()), Core::InvalidCastException);
}

TEST_F(ObjectGraphStores, UnacceptedTypesAndDamageGiveTheDefault) {
    struct Record {
        int A = 1;
    };
    BinaryFileDataProvider store((_dir / "plain").string());
    store.SetValue("record", Record{});  // logged, not written
    EXPECT_FALSE(store.HasKey("record"));
    // The first byte is the letter x and not the header's 0; the plain store logs this and returns
    // the default.
    std::ofstream(_dir / "plain" / "damaged", std::ios::binary) << "xx";
    EXPECT_EQ(store.GetValue("damaged", 3), 3);
    EXPECT_THROW(store.SetValue("../out", 1), Core::ArgumentException);
}

TEST(BinarySerializer, TextsBytesAndValues) {
    const BinarySerializer s;
    // Texts are stored as bare bytes with no record around them, so two characters give two bytes.
    EXPECT_EQ(s.Serialize(std::string("ab")), (std::vector<uint8_t>{'a', 'b'}));
    EXPECT_EQ(s.Deserialize(std::vector<uint8_t>{'a', 'b'}, std::string()), "ab");
    // Other accepted types go through a record stream, and the type asked for must be the one
    // written.
    EXPECT_EQ(s.Deserialize(s.Serialize(int64_t{-9}), int64_t{0}), -9);
    EXPECT_EQ(s.Deserialize(std::vector<uint8_t>{1, 2}, int32_t{4}), 4);  // damaged: the default
}

}  // namespace
}  // namespace Quillfern::DataManagement
