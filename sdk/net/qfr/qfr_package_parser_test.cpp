/*
 * Packages are built in memory with the writer, some are then damaged at chosen byte offsets, and
 * the same bytes are handed to the different readers, which must agree on what opens, what reads
 * and which duplicate wins. The readers that keep tables run through one list of factories, while
 * the single-resource and one-pass readers are checked beside them because they report absence and
 * failure in their own ways. Offsets rest on a fixed layout: a 13-byte header, 6-byte category
 * records, 12-byte resource records, then the data. The unpacking tests write below the system's
 * temporary directory and remove their folder at the end.
 */
#include "sdk/net/qfr/qfr_package_parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/platform/testing/full_disk.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace Quillfern::QFR {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the bytes by value, so a temporary is moved in while a named buffer is copied and stays
// usable by the caller. The result is const because several readers may hold the same buffer at
// once.
std::shared_ptr<const Bytes> Share(Bytes b) {
    return std::make_shared<const Bytes>(std::move(b));
}

// Resources go to the writer in list order and a name may repeat, which the duplicate tests depend
// on. With the category present its record takes bytes 13 to 18, so the first resource record
// starts at 19.
Bytes Package(QFRDataType type, std::vector<std::pair<std::string, Bytes>> resources, bool category = true) {
    QfrPackageWriter writer;
    if (category) writer.AddCategory("", static_cast<std::uint16_t>(resources.size()));
    for (auto& [name, bytes] : resources) writer.AddResource(name, bytes);
    return writer.Build(type).Value();
}

// Every table reader, opened on the same bytes.
std::vector<std::pair<const char*, std::function<std::unique_ptr<QfrPackageParserBase>()>>> TableReaders() {
    // Factories rather than instances, so each check starts with a reader that has parsed nothing
    // before. The categories-only reader is left out because it answers every resource lookup with
    // null.
    return {
        {"full", [] { return std::make_unique<QFRPackageParser>(); }},
        {"simple", [] { return std::make_unique<SimpleQfrPackageParser>(); }},
        {"quick", [] { return std::make_unique<QuickQfrPackageParser>(); }},
        {"categorized simple", [] { return std::make_unique<CategorizedSimpleQfrPackageParser>(); }},
        {"categorized quick", [] { return std::make_unique<CategorizedQuickQfrPackageParser>(); }},
    };
}

// Lookups compare these hashes with the ones stored in a package's tables, so a change in the
// function would make names in existing packages unfindable. The values are therefore pinned
// instead of being compared with a second computation.
TEST(QfrHash, KnownValues) {
    EXPECT_EQ(HashValue::Hash(std::string_view("")), 0xBD49D10Du);
    EXPECT_EQ(HashValue::Hash(std::string_view("abc")), 0x251E4793u);
    // U+0416 is one UTF-16 unit but the two bytes D0 96 in UTF-8. Equal results here and on the
    // next line show that narrow text is converted before hashing, not hashed byte by byte.
    EXPECT_EQ(HashValue::Hash(std::u16string_view(u"\u0416")), 0x9A8159B8u);
    EXPECT_EQ(HashValue::Hash(std::string_view("\xD0\x96")), 0x9A8159B8u) << "UTF-8 text hashes as its UTF-16 units";
    EXPECT_NE(HashValue::Hash(std::string_view("klondike_level_1")),
              HashValue::Hash(std::string_view("klondike_level_2")));
}

TEST(QfrReaders, ReadRawAndCompressedResourcesAndTakeTheFirstOfAHash) {
    for (QFRDataType type : {QFRDataType::TYPE_UNCOMPRESSED, QFRDataType::TYPE_COMPRESSED}) {
        // The second "a" differs from the first in content and length, so a reader that let the
        // later record win would return {9}.
        auto bytes = Share(Package(type, {{"a", {1, 2, 3}}, {"empty", {}}, {"a", {9}}, {"long", Bytes(5000, 7)}}));
        for (auto& [name, make] : TableReaders()) {
            SCOPED_TRACE(std::string(name) + (type == QFRDataType::TYPE_COMPRESSED ? " gzip" : " raw"));
            auto reader = make();
            ASSERT_TRUE(reader->Initialize(bytes));
            EXPECT_EQ(reader->ResourceBytes(std::string_view("a")), (Bytes{1, 2, 3})) << "the first record of a hash";
            // A zero-length resource is present: the optional holds an empty vector, which differs
            // from the empty optional given for "missing" below.
            EXPECT_EQ(reader->ResourceBytes(std::string_view("empty")), Bytes{});
            EXPECT_EQ(reader->ResourceBytes(std::string_view("long"))->size(), 5000u);
            EXPECT_FALSE(reader->ResourceBytes(std::string_view("missing")));
            EXPECT_FALSE(reader->ContainsHash(HashValue::Hash(std::string_view("missing"))));
        }
        SingleResourceQfrPackageParser single;
        ASSERT_TRUE(single.Initialize(bytes, "a"));
        EXPECT_EQ(single.TryGetResourceBytes(), (Bytes{1, 2, 3}));
        // A missing name still counts as a successful initialization, so callers have to look at
        // the kept bytes to tell the two apart.
        EXPECT_TRUE(single.Initialize(bytes, "missing"));
        EXPECT_FALSE(single.TryGetResourceBytes());
        // This reader differs from the table readers here, which return an empty vector for the
        // same record.
        EXPECT_FALSE(single.Initialize(bytes, "empty")) << "a resource of length 0";
        Bytes out;
        QfrFailMessage fail;
        // At 5000 bytes the resource is well over this reader's MaxBufferSize of 1020.
        EXPECT_TRUE(OptimizedSingleResourceQfrPackageParser::TryGetBytes(
            bytes.get(), HashValue::Hash(std::string_view("long")), out, fail));
        EXPECT_EQ(out.size(), 5000u);
        EXPECT_FALSE(fail.GetAsStringMessage());
    }
}

TEST(QfrReaders, DamagedPackagesAreRefused) {
    // The layout is 13 header bytes, 6 of category, 12 of resource record and 4 of data, and the
    // cuts below are counted from it.
    const Bytes good = Package(QFRDataType::TYPE_UNCOMPRESSED, {{"a", {1, 2, 3, 4}}});
    // The header still declares one category and one resource, but neither table follows it.
    Bytes headerOnly(good.begin(), good.begin() + 13);
    Bytes wrongVersion = good;
    // The valid version 1000 is 0x03E8 with its low byte at offset 2, so changing E8 to E7 gives
    // 0x03E7.
    wrongVersion[2] = 0xE7;  // 999
    // Header and category take 19 bytes, so 20 leaves a single byte of the 12-byte resource
    // record.
    Bytes cutTable(good.begin(), good.begin() + 20);
    Bytes cutData(good.begin(), good.end() - 2);
    struct Case {
        const char* what;
        Bytes bytes;
        // What Initialize should return in the table readers. The next field is compared only when
        // this one is true, and onePass is the exact message expected from the one-pass reader.
        bool opens;
        bool reads;
        const char* onePass;
    };
    // The last case opens because both tables are whole; the short data is noticed when the
    // resource is read. The one-pass reader has no separate opening step, so it reports each kind
    // of damage from the one call.
    const Case cases[] = {
        {"only a header", headerOnly, false, false,
         "provided stream is too small to contain declared categories count"},
        {"version 999", wrongVersion, false, false,
         "provided stream is not a valid QFR file. header.format_version. has: 999, valid: 1000"},
        {"table cut short", cutTable, false, false, "provided stream is too small to contain declared resources count"},
        {"data cut short", cutData, true, false,
         "read bytes count not equals to required for resource. read: 2, req: 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& [name, make] : TableReaders()) {
            SCOPED_TRACE(name);
            auto reader = make();
            const bool opened = reader->Initialize(Share(c.bytes));
            EXPECT_EQ(opened, c.opens);
            if (opened) {
                EXPECT_EQ(reader->ResourceBytes(std::string_view("a")).has_value(), c.reads);
            }
        }
        Bytes out;
        QfrFailMessage fail;
        EXPECT_FALSE(OptimizedSingleResourceQfrPackageParser::TryGetBytes(
            &c.bytes, HashValue::Hash(std::string_view("a")), out, fail));
        // The fallback to an empty string turns an absent message into an ordinary mismatch
        // instead of reading an empty optional.
        EXPECT_EQ(fail.GetAsStringMessage().value_or(""), c.onePass);
    }
    // Five bytes cannot hold the 13-byte header, so the call fails before the hash matters.
    Bytes tiny(good.begin(), good.begin() + 5);
    Bytes out;
    QfrFailMessage fail;
    EXPECT_FALSE(OptimizedSingleResourceQfrPackageParser::TryGetBytes(&tiny, 1, out, fail));
    EXPECT_EQ(*fail.GetAsStringMessage(), "provided stream is too small to contain a valid header");
    // The cast picks the overload for bytes; a bare nullptr would fit the stream pointer as well.
    EXPECT_FALSE(
        OptimizedSingleResourceQfrPackageParser::TryGetBytes(static_cast<const Bytes*>(nullptr), 1, out, fail));
    EXPECT_EQ(fail.Reason, QfrFailReason::PackageBytesAreNull);
    // The package is whole and no record has this hash. The reason is not Exception, so the
    // message is the reason's own name.
    EXPECT_FALSE(OptimizedSingleResourceQfrPackageParser::TryGetBytes(&good, 12345u, out, fail));
    EXPECT_EQ(*fail.GetAsStringMessage(), "ResourceNotFound");
    EXPECT_FALSE(OptimizedSingleResourceQfrPackageParser::TryGetBytes("/no/such/file.qfr", "a", out, fail));
    EXPECT_EQ(fail.Reason, QfrFailReason::PackageNotFound);
}

// The one-pass reader answers the same from a file, bytes or a stream, by
// name or by hash; an empty name is refused before the source is looked at.
TEST(QfrReaders, OnePassSourcesAndResourceFormsAgree) {
    const Bytes package = Package(QFRDataType::TYPE_COMPRESSED, {{"text", {'h', 'i'}}});
    // The process id keeps test processes running at the same time from using one another's file.
    const auto path = std::filesystem::temp_directory_path() / ("qfr_one_pass_" + std::to_string(::getpid()));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the first read of the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(package.data()), static_cast<std::streamsize>(package.size()));
    auto stream = QfrStream::FromBytes(Share(package));
    const std::uint32_t hash = HashValue::Hash(std::string_view("text"));
    std::string text;
    QfrFailMessage fail;
    using P = OptimizedSingleResourceQfrPackageParser;
    // The lambdas share one text and one fail, so what a call leaves behind is visible to the
    // next. That lets the loop check that results are reset as well as set.
    const std::vector<std::pair<const char*, std::function<bool(std::string_view)>>> byName = {
        {"file", [&](std::string_view n) { return P::TryGetString(path.string(), n, text, fail); }},
        {"bytes", [&](std::string_view n) { return P::TryGetString(&package, n, text, fail); }},
        {"stream", [&](std::string_view n) { return P::TryGetString(stream.get(), n, text, fail); }},
    };
    for (const auto& [source, read] : byName) {
        SCOPED_TRACE(source);
        EXPECT_TRUE(read("text"));
        EXPECT_EQ(text, "hi");
        // From the second source on, fail arrives holding InvalidResourceName from the previous
        // round, so a success has to overwrite it.
        EXPECT_EQ(fail.Reason, QfrFailReason::None);
        EXPECT_FALSE(read(""));
        EXPECT_EQ(fail.Reason, QfrFailReason::InvalidResourceName);
        // The text held "hi" just before, so the refused call must have cleared it.
        EXPECT_TRUE(text.empty());
    }
    EXPECT_TRUE(P::TryGetString(path.string(), hash, text, fail) && text == "hi");
    // This stream was already read in the loop, so the answer must not depend on the position the
    // earlier call left.
    EXPECT_TRUE(P::TryGetString(stream.get(), hash, text, fail) && text == "hi");
    // The name is not empty here, so the null stream is what gets reported.
    EXPECT_FALSE(P::TryGetString(static_cast<QfrStream*>(nullptr), "text", text, fail));
    EXPECT_EQ(fail.Reason, QfrFailReason::PackageStreamIsNull);
    std::filesystem::remove(path);
}

// A gzip resource is whole only with its trailer (CRC-32 and size) and
// only when it inflates to exactly the table's length.
TEST(QfrReaders, CompressedResourcesMustEndWithTheirTrailer) {
    Bytes text(3000, 0);
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<std::uint8_t>(i * 7);
    const Bytes good = Package(QFRDataType::TYPE_COMPRESSED, {{"a", text}});
    // The resource is the last thing in the package, so its 8-byte gzip trailer, 4 of CRC-32 and 4
    // of size, is also the package's last 8 bytes. The next cut leaves 5 of them.
    Bytes noTrailer(good.begin(), good.end() - 8);
    Bytes halfTrailer(good.begin(), good.end() - 3);
    Bytes wrongCrc = good;
    // The CRC takes the trailer's first four bytes, at size - 8 to size - 5, so this flips one bit
    // in its third byte and leaves the compressed data and the size field as they were.
    wrongCrc[wrongCrc.size() - 6] ^= 0x40;
    Bytes shortLength = good;  // the table says one byte less than the stream holds
    // Skips the header, the category record and the first 8 bytes of the resource record to reach
    // the low byte of its length. For 3000, or 0x0BB8, that byte goes from B8 to B7 and the table
    // says 2999.
    const std::size_t lengthAt = 13 + 6 + 8;
    shortLength[lengthAt] = static_cast<std::uint8_t>(shortLength[lengthAt] - 1);
    struct Case {
        const char* what;
        Bytes bytes;
        bool reads;
    };
    const Case cases[] = {{"whole", good, true},
                          {"cut before the trailer", noTrailer, false},
                          {"cut inside the trailer", halfTrailer, false},
                          {"trailer CRC damaged", wrongCrc, false},
                          {"stream longer than the table says", shortLength, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& [name, make] : TableReaders()) {
            SCOPED_TRACE(name);
            auto reader = make();
            // Both tables are intact in every case, so opening must succeed and the damage may
            // show only in the lookup.
            ASSERT_TRUE(reader->Initialize(Share(c.bytes)));
            EXPECT_EQ(reader->ResourceBytes(std::string_view("a")).has_value(), c.reads);
        }
        SingleResourceQfrPackageParser single;
        // This reader extracts the resource while initializing, so damaged data already makes
        // Initialize false.
        EXPECT_EQ(single.Initialize(Share(c.bytes), "a"), c.reads);
        Bytes out;
        QfrFailMessage fail;
        EXPECT_EQ(OptimizedSingleResourceQfrPackageParser::TryGetBytes(&c.bytes, HashValue::Hash(std::string_view("a")),
                                                                       out, fail),
                  c.reads);
        if (c.reads) {
            EXPECT_EQ(out, text);
        }
    }
}

TEST(QfrReaders, PackagesWithoutResourcesAndCategoryLookups) {
    QfrPackageWriter writer;
    writer.AddCategory("levels", 3);
    auto noResources = writer.Build(QFRDataType::TYPE_UNCOMPRESSED).Value();
    noResources.resize(noResources.size() + 13, 0);  // room the full reader asks for
    QFRPackageParser full;
    EXPECT_TRUE(full.Initialize(Share(noResources)));
    EXPECT_EQ(full.CategoryCount(HashValue::Hash(std::string_view("levels"))), 3);
    EXPECT_EQ(full.CategoryCount(HashValue::Hash(std::string_view("other"))), -1);
    SimpleQfrPackageParser simple;
    // The full reader accepted these same bytes above.
    EXPECT_FALSE(simple.Initialize(Share(noResources))) << "the table readers need resources";

    // The writer keeps what was added before the first Build, so the second package holds the
    // "levels" category as well as this resource.
    writer.AddResource("x", {5});
    auto bytes = Share(writer.Build(static_cast<QFRDataType>(3)).Value());
    CategoriesOnlyQfrPackageParser categories;
    ASSERT_TRUE(categories.Initialize(bytes));
    EXPECT_EQ(categories.CategoryCount(HashValue::Hash(std::string_view("levels"))), 3);
    EXPECT_FALSE(categories.ContainsHash(HashValue::Hash(std::string_view("x"))));
    QuickQfrPackageParser quick;
    ASSERT_TRUE(quick.Initialize(bytes));
    EXPECT_EQ(quick.ResourceBytes(std::string_view("x")), Bytes{5}) << "data type 3 reads as raw";
}

// 700 categories span two 4096-byte batches (682 records each); "dup" is
// written once in each batch, so the first of a hash is in the first batch.
TEST(QfrCategoryTables, ReadInTableOrderAcrossBatchesAndTheFirstOfAHashWins) {
    QfrPackageWriter writer;
    // Each count equals the record's index, so a count read back tells which record it came from.
    // Index 690 falls in the second batch, which starts at 682.
    for (int i = 0; i < 700; ++i) {
        const bool dup = i == 3 || i == 690;
        writer.AddCategory(dup ? "dup" : "c" + std::to_string(i), static_cast<std::uint16_t>(i));
    }
    writer.AddResource("r", {1});
    const auto bytes = Share(writer.Build(QFRDataType::TYPE_UNCOMPRESSED).Value());
    const std::uint32_t dup = HashValue::Hash(std::string_view("dup"));
    const std::uint32_t last = HashValue::Hash(std::string_view("c699"));

    auto stream = QfrStream::FromBytes(bytes);
    const QfrCategoryHeadersProvider provider(700);
    const auto list = provider.ParseHeaders(*stream, Constants::HeaderSize);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 700u);
    for (std::size_t i = 0; i < list->size(); ++i) ASSERT_EQ((*list)[i].count, i) << "table order";
    // Parses the same stream a second time from an explicit position, so it does not rely on where
    // the first pass stopped.
    const auto set = provider.ParseHeadersAsHashSet(*stream, Constants::HeaderSize);
    ASSERT_TRUE(set);
    // The 700 records hold one repeated hash, which leaves 699 entries.
    EXPECT_EQ(set->size(), 699u);
    QFRCategoryHeader key;
    // Only the hash is filled in, and the record found has count 3, so the set compares by hash
    // and ignores the count.
    key.hash_name = dup;
    EXPECT_EQ(set->find(key)->count, 3);

    CategorizedSimpleQfrPackageParser simple;
    CategorizedQuickQfrPackageParser quick;
    CategoriesOnlyQfrPackageParser only;
    QFRPackageParser full;
    ASSERT_TRUE(simple.Initialize(bytes) && quick.Initialize(bytes) && only.Initialize(bytes) &&
                full.Initialize(bytes));
    for (int count :
         {simple.CategoryCount(dup), quick.CategoryCount(dup), only.CategoryCount(dup), full.CategoryCount(dup)})
        EXPECT_EQ(count, 3);
    // "c699" is the last record, so finding it shows that the second batch was read to its end.
    for (int count :
         {simple.CategoryCount(last), quick.CategoryCount(last), only.CategoryCount(last), full.CategoryCount(last)})
        EXPECT_EQ(count, 699);
    EXPECT_FALSE(only.ResourceBytes(std::string_view("r"))) << "the categories-only reader keeps no resources";
    EXPECT_EQ(quick.ResourceBytes(std::string_view("r")), Bytes{1});

    // Records wider than their fields are stepped over whole; a table the
    // stream cannot hold, or records too narrow for their fields, give nothing.
    std::vector<std::uint16_t> wide;
    // With 12 bytes per record, each step covers two of the real 6-byte records. Reads start at
    // offsets 13, 25 and 37, which are records 0, 2 and 4.
    EXPECT_TRUE(QfrCategoryHeadersProvider(3, 12).Parse(*stream, Constants::HeaderSize,
                                                        [&](const QFRCategoryHeader& h) { wide.push_back(h.count); }));
    EXPECT_EQ(wide, (std::vector<std::uint16_t>{0, 2, 4}));
    // 3000 records need 18000 bytes, far more than this package of 700 holds. In the next check 4
    // bytes per record cannot hold the 4-byte hash and the 2-byte count.
    EXPECT_FALSE(QfrCategoryHeadersProvider(3000).ParseHeaders(*stream, Constants::HeaderSize));
    EXPECT_FALSE(QfrCategoryHeadersProvider(700, 4).ParseHeadersAsHashSet(*stream, Constants::HeaderSize));

    EXPECT_EQ(quick.ResourceStream()->Length(), bytes->size());
    quick.Dispose();
    EXPECT_EQ(quick.ResourceStream(), nullptr);
    // Dispose drops the stream but leaves the record table filled, so the hash is still known and
    // the refusal comes from the closed stream.
    EXPECT_FALSE(quick.ResourceBytes(std::string_view("r"))) << "nothing reads after Dispose";
}

TEST(QfrReaders, UnpackingStaysInsideTheDestination) {
    const auto dir = std::filesystem::temp_directory_path() / ("qfr_unpack_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The content list is itself a resource of the package and maps resource names to paths. The
    // leading slash means the destination folder, not the root of the file system.
    const std::string content = R"({"package_name":"p","compress":true,"categories":[],"resources":[
        {"name":"qfr_content","path":"/qfr_content.json"},{"name":"sub/a","path":"/sub/a.txt"}]})";
    QFRPackageParser good;
    ASSERT_TRUE(good.Initialize(Share(Package(
        QFRDataType::TYPE_COMPRESSED, {{"qfr_content", Bytes(content.begin(), content.end())}, {"sub/a", {65}}}))));
    EXPECT_TRUE(good.UnpackByContentFile(dir.string()));
    EXPECT_TRUE(std::filesystem::exists(dir / "sub" / "a.txt"));
    EXPECT_TRUE(good.UnpackByHashes((dir / "hashes").string()));
    EXPECT_TRUE(std::filesystem::exists(dir / "hashes" / std::to_string(HashValue::Hash(std::string_view("sub/a")))));

    const std::string evil = R"({"resources":[{"name":"a","path":"/../../escaped.txt"}]})";
    QFRPackageParser bad;
    ASSERT_TRUE(bad.Initialize(Share(
        Package(QFRDataType::TYPE_UNCOMPRESSED, {{"qfr_content", Bytes(evil.begin(), evil.end())}, {"a", {66}}}))));
    // From the destination dir/x, two steps up lead to the parent of dir, which is where the next
    // line looks for the file. The refusal is thrown, not returned as false.
    EXPECT_THROW(bad.UnpackByContentFile((dir / "x").string()), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escaped.txt"));
    std::filesystem::remove_all(dir);
}

// Unpacking again over files unpacked earlier, on a disk that fills up: each earlier file stays
// whole (the new bytes replace it only once they are all on disk).
TEST(QfrReaders, AnUnpackingThatFailsKeepsTheEarlierFilesWhole) {
    const auto dir = std::filesystem::temp_directory_path() / ("qfr_refill_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::string content = R"({"resources":[{"name":"a","path":"/a.txt"}]})";
    // The fill byte and the size both differ between the two packages, so a partly overwritten
    // file would show in its content or its length. The check inside is an EXPECT because an
    // ASSERT cannot be used in a lambda that returns a value.
    const auto package = [&](std::uint8_t fill, std::size_t size) {
        auto parser = std::make_unique<QFRPackageParser>();
        EXPECT_TRUE(parser->Initialize(
            Share(Package(QFRDataType::TYPE_UNCOMPRESSED,
                          {{"qfr_content", Bytes(content.begin(), content.end())}, {"a", Bytes(size, fill)}}))));
        return parser;
    };
    // A file that is missing reads as empty bytes, so a lost file fails the comparisons below just
    // as a damaged one does.
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    };
    const auto hashed = dir / "hashes" / std::to_string(HashValue::Hash(std::string_view("a")));
    const auto earlier = package('o', 200);
    ASSERT_TRUE(earlier->UnpackByContentFile(dir.string()));
    ASSERT_TRUE(earlier->UnpackByHashes((dir / "hashes").string()));

    const auto later = package('n', 400);
    {
        // The full disk lasts until the end of this block, so both unpackings have to fail inside
        // it.
        const Engine::Testing::FullDisk full(100);
        EXPECT_THROW(later->UnpackByContentFile(dir.string()), std::runtime_error);
        EXPECT_THROW(later->UnpackByHashes((dir / "hashes").string()), std::runtime_error);
    }
    EXPECT_EQ(read(dir / "a.txt"), Bytes(200, 'o'));
    EXPECT_EQ(read(hashed), Bytes(200, 'o'));
    // The same parser succeeds once the disk has room again, so a failed unpacking does not leave
    // it unusable.
    ASSERT_TRUE(later->UnpackByContentFile(dir.string()));
    EXPECT_EQ(read(dir / "a.txt"), Bytes(400, 'n'));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Quillfern::QFR
