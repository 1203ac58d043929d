/*
 * Opens QFR packages and extracts resources by hash, in three ways. The parser family keeps the
 * stream: Initialize opens it, Parse walks header, categories and resources in file order and sets
 * _dataOffset, and later lookups add a record's offset to that, so they make sense only after
 * Initialize returned true. The single-resource reader keeps the header and the requested bytes,
 * not the stream. The one-pass reader hands the bytes straight to its caller and reports failures
 * through a QfrFailMessage. They share the record decoders and ReadResourceBytes, but differ in
 * how strictly they compare table sizes with the stream length.
 */
#include "sdk/net/qfr/qfr_package_parser.h"

#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/platform/file_system.h"
#include "sdk/net/qfr/qfr_paths.h"

namespace Quillfern::QFR {

namespace {

void LogError(const std::string& text) {
    std::fprintf(stderr, "[qfr] %s\n", text.c_str());
}

constexpr std::size_t BatchBytes = 4096;  // single-resource reader's table batches

}  // namespace

// --- family ------------------------------------------------------------------

bool QfrPackageParserBase::Initialize(const std::string& packageName) {
    // The stream stays with the parser, since resource bytes are read from it only when asked for.
    _stream = QfrStream::OpenFile(packageName);
    if (!_stream) {
        LogError("cannot open package " + packageName);
        return false;
    }
    return Parse();
}

bool QfrPackageParserBase::Initialize(std::shared_ptr<const std::vector<std::uint8_t>> data) {
    _stream = QfrStream::FromBytes(std::move(data));
    if (!_stream) return false;
    return Parse();
}

bool QfrPackageParserBase::ReadHeader(std::uint64_t& position) {
    position = 0;
    // At least one byte must follow the header, so a 13-byte package is refused.
    if (position + Constants::HeaderSize >= _stream->Length()) return false;
    std::uint8_t raw[Constants::HeaderSize];
    if (_stream->ReadAt(position, raw, sizeof raw) != sizeof raw) return false;
    _qfrFileHeader = ParseFileHeader(raw);
    if (_qfrFileHeader.resource_definition != Constants::QfrResourceDefinition ||
        _qfrFileHeader.format_verison != Constants::QfrFormatVersion) {
        return false;
    }
    position += Constants::HeaderSize;
    return true;
}

// Decodes the table and passes each record to OnResourceHeaderExtracted in table order. Subclasses
// that store records prepare their container first and then call this version.
bool QfrPackageParserBase::HandleResources(std::uint32_t count, QfrStream& reader, std::uint64_t position,
                                           std::size_t size) {
    return ReadTableRecords(reader, position, count, size, Constants::ResourceHeaderSize,
                            [this](const std::uint8_t* p) { OnResourceHeaderExtracted(ParseResourceHeader(p)); });
}

// Compares each table with the stream length before reading it, which is what lets the handlers
// reserve by count. Resource data is not read here; success only fixes where the data region
// begins.
bool QfrPackageParserBase::Parse() {
    if (!_stream) return false;
    std::uint64_t position = 0;
    if (!ReadHeader(position)) return false;
    const std::uint64_t length = _stream->Length();
    // Widened to 64 bits before multiplying: 1,000,000,000 categories need 6,000,000,000 bytes,
    // which would wrap in 32 bits and could pass the length test.
    const std::uint64_t categoriesSize = std::uint64_t{_qfrFileHeader.categories_count} * Constants::CategoryHeaderSize;
    // Equality fails too, because a resource table has to follow.
    if (position + categoriesSize >= length) return false;
    if (!HandleCategories(*_stream, position, _qfrFileHeader.categories_count, Constants::CategoryHeaderSize)) {
        LogError("category table cut short");
        return false;
    }
    position += categoriesSize;
    // This family refuses a package without resources, although its categories have been handled
    // by then.
    if (_qfrFileHeader.resources_count == 0) return false;
    const std::uint64_t resourcesSize = std::uint64_t{_qfrFileHeader.resources_count} * Constants::ResourceHeaderSize;
    // With 2 categories and 3 resources the tables end at 13 + 12 + 36 = 61, so the stream must be
    // longer than 61 bytes.
    if (position + resourcesSize >= length) return false;
    if (!HandleResources(_qfrFileHeader.resources_count, *_stream, position, Constants::ResourceHeaderSize)) {
        LogError("resource table cut short");
        return false;
    }
    _dataOffset = position + resourcesSize;
    return true;
}

// Finds the record through the parser's GetResourceHeader and reads its bytes from the data
// region. `resource` is left empty when there is no stream, the hash is unknown or the read fails.
bool QfrPackageParserBase::TryGetResourceBytes(std::uint32_t assetHash, std::vector<std::uint8_t>& resource) {
    resource.clear();
    const QFRResourceHeader* header = _stream ? GetResourceHeader(assetHash) : nullptr;
    if (header == nullptr) return false;
    // Compression is declared once for the whole package, not per record.
    const bool compressed = _qfrFileHeader.data_type == static_cast<std::uint8_t>(QFRDataType::TYPE_COMPRESSED);
    // Offsets count from the end of the tables, not from the start of the file: with _dataOffset
    // 61, offset 10 is byte 71.
    if (!ReadResourceBytes(*_stream, _dataOffset + header->offset, header->length, compressed, resource)) {
        resource.clear();
        return false;
    }
    return true;
}

// An unknown hash and a failed read both give nullopt; the caller cannot tell them apart.
std::optional<std::vector<std::uint8_t>> QfrPackageParserBase::ResourceBytes(std::uint32_t hashName) {
    std::vector<std::uint8_t> bytes;
    if (!TryGetResourceBytes(hashName, bytes)) return std::nullopt;
    return bytes;
}

// Copies the bytes as they are, without decoding them or checking their encoding.
bool QfrPackageParserBase::TryGetResourceString(std::uint32_t assetHash, std::string& resource) {
    std::vector<std::uint8_t> bytes;
    if (!TryGetResourceBytes(assetHash, bytes)) {
        resource.clear();
        return false;
    }
    resource.assign(bytes.begin(), bytes.end());
    return true;
}

// Scans from the front, so the cost grows with the table and the first stored record of a repeated
// hash wins. The pointer refers into _resources and must not be kept across another Initialize.
const QFRResourceHeader* SimpleQfrPackageParser::GetResourceHeader(std::uint32_t hash) const {
    for (const auto& h : _resources) {
        if (h.hash_name == hash) return &h;
    }
    return nullptr;
}

bool SimpleQfrPackageParser::HandleResources(std::uint32_t count, QfrStream& reader, std::uint64_t position,
                                             std::size_t size) {
    // Clearing lets one parser be initialized again without keeping records of the earlier
    // package.
    _resources.clear();
    _resources.reserve(count);  // the table fits the stream: checked before
    return QfrPackageParserBase::HandleResources(count, reader, position, size);
}

// Only hash_name takes part in the set's hash and equality, so a key with zero offset and length
// still finds the stored record.
const QFRResourceHeader* QuickQfrPackageParser::GetResourceHeader(std::uint32_t hash) const {
    QFRResourceHeader key;
    key.hash_name = hash;
    auto it = _resources.find(key);
    return it == _resources.end() ? nullptr : &*it;
}

bool QuickQfrPackageParser::HandleResources(std::uint32_t count, QfrStream& reader, std::uint64_t position,
                                            std::size_t size) {
    _resources.clear();
    // Parse has already matched the count with the stream length; reserving here avoids rehashing
    // while the records arrive.
    _resources.reserve(count);
    return QfrPackageParserBase::HandleResources(count, reader, position, size);
}

namespace {

// Returns -1 for an unknown category, since 0 is a count that a record can hold.
int CountOf(const QfrCategoryHeaderSet& categories, std::uint32_t hashName) {
    QFRCategoryHeader key;
    key.hash_name = hashName;
    auto it = categories.find(key);
    return it == categories.end() ? -1 : it->count;
}

// The list counterpart: the first record with the hash decides, which agrees with the set, where
// the first one inserted stays.
int CountOf(const std::vector<QFRCategoryHeader>& categories, std::uint32_t hashName) {
    for (const auto& c : categories) {
        if (c.hash_name == hashName) return c.count;
    }
    return -1;
}

// Replaces the kept container only after a complete read, so a table cut short leaves the former
// one in place.
template <typename Kept>
bool KeepCategories(std::optional<Kept> read, Kept& kept) {
    if (!read) return false;
    kept = std::move(*read);
    return true;
}

}  // namespace

int CategorizedSimpleQfrPackageParser::CategoryCount(std::uint32_t hashName) const {
    return CountOf(_categories, hashName);
}

// Keeps the categories as a list in table order, repeated hashes included; CategoryCount then has
// to scan it.
bool CategorizedSimpleQfrPackageParser::HandleCategories(QfrStream& reader, std::uint64_t position, std::uint32_t count,
                                                         std::size_t size) {
    return KeepCategories(QfrCategoryHeadersProvider(count, size).ParseHeaders(reader, position), _categories);
}

int CategorizedQuickQfrPackageParser::CategoryCount(std::uint32_t hashName) const {
    return CountOf(_categories, hashName);
}

// Keeps the categories as a hash set, so a repeated hash is stored once and CategoryCount needs no
// scan.
bool CategorizedQuickQfrPackageParser::HandleCategories(QfrStream& reader, std::uint64_t position, std::uint32_t count,
                                                        std::size_t size) {
    return KeepCategories(QfrCategoryHeadersProvider(count, size).ParseHeadersAsHashSet(reader, position), _categories);
}

int CategoriesOnlyQfrPackageParser::CategoryCount(std::uint32_t hashName) const {
    return CountOf(_categories, hashName);
}

// Fills a hash set just as the quick categorized parser does; a false result makes Parse stop
// before the resource table.
bool CategoriesOnlyQfrPackageParser::HandleCategories(QfrStream& reader, std::uint64_t position, std::uint32_t count,
                                                      std::size_t size) {
    return KeepCategories(QfrCategoryHeadersProvider(count, size).ParseHeadersAsHashSet(reader, position), _categories);
}

// --- full reader ---------------------------------------------------------------

bool QFRPackageParser::Parse() {
    if (!_stream) return false;
    std::uint64_t position = 0;
    if (!ReadHeader(position)) return false;
    const std::uint64_t length = _stream->Length();
    // Emptied before the size checks, so that a package refused after its header leaves no records
    // of the previous one.
    _categories.clear();
    _resources.clear();
    // Tests room for one record, not for the declared count; a table that runs past the end is
    // caught by ParseHeaders. A zero resource count is not refused in this reader, unlike in the
    // family's Parse.
    if (position + Constants::CategoryHeaderSize >= length) return false;
    auto categories = QfrCategoryHeadersProvider(_qfrFileHeader.categories_count).ParseHeaders(*_stream, position);
    if (!categories) {
        LogError("category table cut short");
        return false;
    }
    _categories = std::move(*categories);
    position += std::uint64_t{_qfrFileHeader.categories_count} * Constants::CategoryHeaderSize;
    if (position + Constants::ResourceHeaderSize >= length) return false;
    // The count has not been compared with the stream length at this point, so the reservation
    // stops at 1,048,576 records; it is a limit on the advance allocation, not on the table.
    _resources.reserve(std::min<std::uint32_t>(_qfrFileHeader.resources_count, 1u << 20));
    if (!QfrPackageParserBase::HandleResources(_qfrFileHeader.resources_count, *_stream, position,
                                               Constants::ResourceHeaderSize)) {
        LogError("resource table cut short");
        return false;
    }
    _dataOffset = position + std::uint64_t{_qfrFileHeader.resources_count} * Constants::ResourceHeaderSize;
    return true;
}

const QFRResourceHeader* QFRPackageParser::GetResourceHeader(std::uint32_t hash) const {
    for (const auto& h : _resources) {
        if (h.hash_name == hash) return &h;
    }
    return nullptr;
}

int QFRPackageParser::CategoryCount(std::uint32_t hashName) const {
    return CountOf(_categories, hashName);
}

// Recreates the packed files under the paths given by the content list. It finds the list first,
// then extracts the entries one by one. No usable list gives false; a refused path, a failed read
// or a failed write throws and leaves the files already written in place.
bool QFRPackageParser::UnpackByContentFile(const std::string& destination) {
    namespace fs = std::filesystem;
    fs::create_directories(destination);
    auto parse = [](const std::string& text) -> std::optional<nlohmann::json> {
        // Text that is not JSON gives a discarded value instead of an exception; the search below
        // depends on this, as it tries resources of unknown kind.
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) return std::nullopt;
        return j;
    };
    std::optional<nlohmann::json> content;
    std::string text;
    if (TryGetResourceString(std::string_view("qfr_content"), text)) {
        // A resource with the expected name settles the matter: if it does not parse, no other one
        // is tried.
        content = parse(text);
        if (!content) LogError("content list does not parse");
    } else {
        // Without that name, the first readable resource that is a JSON object with a non-empty
        // "resources" array is taken as the list.
        for (const auto& h : _resources) {
            if (!TryGetResourceString(h.hash_name, text)) continue;
            auto j = parse(text);
            if (j && j->contains("resources") && (*j)["resources"].is_array() && !(*j)["resources"].empty()) {
                content = j;
                break;
            }
        }
    }
    if (!content || !content->contains("resources") || !(*content)["resources"].is_array()) return false;
    const fs::path root = fs::absolute(destination);
    for (const auto& entry : (*content)["resources"]) {
        // A missing name or path becomes an empty string, while an entry that is not an object
        // makes value() throw.
        const std::string name = entry.value("name", std::string());
        const std::string path = entry.value("path", std::string());
        // An entry without a target is refused before its resource is read or a folder is made for
        // it.
        auto target = ContainedPath(root, path);
        if (!target) throw std::runtime_error("content path leaves the destination: " + path);
        auto bytes = ResourceBytes(std::string_view(name));
        if (!bytes) throw std::runtime_error("cannot read resource " + name);
        // The path may contain subfolders, which have to exist before the file is written.
        fs::create_directories(target->parent_path());
        // Staged: a file extracted earlier stays whole until its new bytes are on disk.
        if (!Engine::FileSystem::WriteAtomic(target->string(), *bytes)) {
            throw std::runtime_error("cannot write " + target->string());
        }
    }
    return true;
}

// Needs no content list: each resource goes to a file named by its decimal hash, so hash 0x1234
// becomes `4660`. The first failure throws, so a true result means that the loop got through the
// whole table.
bool QFRPackageParser::UnpackByHashes(const std::string& destination) {
    namespace fs = std::filesystem;
    fs::create_directories(destination);
    for (const auto& h : _resources) {
        std::vector<std::uint8_t> bytes;
        // The bytes are looked up by hash, not through h, so records that share a hash all yield
        // the first one's bytes and write the same file.
        if (!TryGetResourceBytes(h.hash_name, bytes))
            throw std::runtime_error("cannot read resource " + std::to_string(h.hash_name));
        const fs::path target = fs::path(destination) / std::to_string(h.hash_name);
        if (!Engine::FileSystem::WriteAtomic(target.string(), bytes)) {
            throw std::runtime_error("cannot write resource " + std::to_string(h.hash_name));
        }
    }
    return true;
}

// --- single resource -------------------------------------------------------------

bool SingleResourceQfrPackageParser::Initialize(const std::string& packageName, std::uint32_t resourceHash) {
    // The stream lives only for this call, which is why the resource has to be extracted during
    // initialization.
    auto stream = QfrStream::OpenFile(packageName);
    if (!stream) {
        LogError("cannot open package " + packageName);
        return false;
    }
    return Initialize(*stream, resourceHash);
}

bool SingleResourceQfrPackageParser::Initialize(std::shared_ptr<const std::vector<std::uint8_t>> data,
                                                std::string_view resourceName) {
    auto stream = QfrStream::FromBytes(std::move(data));
    if (!stream) return false;
    return Initialize(*stream, HashValue::Hash(resourceName));
}

// Scans the resource table without storing it and reads the matching resource at once. False means
// an unacceptable package or a failed read; a hash that is absent still returns true and shows
// only as nullopt from TryGetResourceString.
bool SingleResourceQfrPackageParser::Initialize(QfrStream& stream, std::uint32_t assetHash) {
    // Drops the result of an earlier call first, so that a failure cannot leave old bytes behind.
    _bytes.reset();
    const std::uint64_t length = stream.Length();
    if (Constants::HeaderSize >= length) return false;
    std::uint8_t raw[Constants::HeaderSize];
    if (stream.ReadAt(0, raw, sizeof raw) != sizeof raw) return false;
    _header = ParseFileHeader(raw);
    if (_header.resource_definition != Constants::QfrResourceDefinition ||
        _header.format_verison != Constants::QfrFormatVersion) {
        return false;
    }
    std::uint64_t position = Constants::HeaderSize;
    const std::uint64_t categories = std::uint64_t{_header.categories_count} * Constants::CategoryHeaderSize;
    if (position + categories >= length) return false;
    position += categories;
    if (_header.resources_count == 0) return false;
    // Worked out before the scan, because a match may turn up in the first batch while the data
    // begins after the whole table.
    const std::uint64_t dataStart = position + std::uint64_t{_header.resources_count} * Constants::ResourceHeaderSize;
    if (dataStart >= length) return false;
    // 4096 / 12 gives 341 whole records, or 4092 bytes, per batch.
    const std::uint32_t perBatch = BatchBytes / Constants::ResourceHeaderSize;
    std::vector<std::uint8_t> batch;
    std::uint32_t left = _header.resources_count;
    while (left > 0) {
        const std::uint32_t n = std::min(left, perBatch);
        batch.resize(n * Constants::ResourceHeaderSize);
        if (stream.ReadAt(position, batch.data(), batch.size()) != batch.size()) return false;
        for (std::uint32_t i = 0; i < n; ++i) {
            const QFRResourceHeader h = ParseResourceHeader(&batch[i * Constants::ResourceHeaderSize]);
            if (h.hash_name != assetHash) continue;
            std::vector<std::uint8_t> bytes;
            const bool compressed = _header.data_type == static_cast<std::uint8_t>(QFRDataType::TYPE_COMPRESSED);
            // An empty resource counts as a failure in this reader. The first match ends the
            // search either way; a later record with the same hash is not tried.
            if (h.length == 0 || !ReadResourceBytes(stream, dataStart + h.offset, h.length, compressed, bytes))
                return false;
            _bytes = std::move(bytes);
            return true;
        }
        position += batch.size();
        left -= n;
    }
    return true;
}

// Returns a copy, so the stored bytes stay available for further calls.
std::optional<std::string> SingleResourceQfrPackageParser::TryGetResourceString() const {
    if (!_bytes) return std::nullopt;
    return std::string(_bytes->begin(), _bytes->end());
}

// --- one pass ----------------------------------------------------------------------

std::optional<std::string> QfrFailMessage::GetAsStringMessage() const {
    // Only the Exception reason carries text of its own; the other failures give the fixed name of
    // their reason, and None gives no text.
    switch (Reason) {
        case QfrFailReason::None:
            return std::nullopt;
        case QfrFailReason::Exception:
            return Exception;
        case QfrFailReason::InvalidResourceName:
            return "InvalidResourceName";
        case QfrFailReason::InvalidPackageName:
            return "InvalidPackageName";
        case QfrFailReason::PackageNotFound:
            return "PackageNotFound";
        case QfrFailReason::PackageBytesAreNull:
            return "PackageBytesAreNull";
        case QfrFailReason::PackageStreamIsNull:
            return "PackageStreamIsNull";
        case QfrFailReason::ResourceNotFound:
            return "ResourceNotFound";
    }
    return std::nullopt;
}

namespace {
// Sets both fields, so text from an earlier failure does not survive, and returns false so that
// callers can report and leave in one statement.
bool Fail(QfrFailMessage& fail, QfrFailReason reason, std::string message = {}) {
    fail.Reason = reason;
    fail.Exception = std::move(message);
    return false;
}
}  // namespace

bool OptimizedSingleResourceQfrPackageParser::TryGetBytes(const std::string& packageName, std::string_view resourceName,
                                                          std::vector<std::uint8_t>& bytes,
                                                          QfrFailMessage& failMessage) {
    bytes.clear();
    // Refused before hashing, since empty text also yields a hash and would be looked up like any
    // other.
    if (resourceName.empty()) return Fail(failMessage, QfrFailReason::InvalidResourceName);
    return TryGetBytes(packageName, HashValue::Hash(resourceName), bytes, failMessage);
}

bool OptimizedSingleResourceQfrPackageParser::TryGetBytes(const std::vector<std::uint8_t>* data,
                                                          std::string_view resourceName,
                                                          std::vector<std::uint8_t>& bytes,
                                                          QfrFailMessage& failMessage) {
    bytes.clear();
    if (resourceName.empty()) return Fail(failMessage, QfrFailReason::InvalidResourceName);
    return TryGetBytes(data, HashValue::Hash(resourceName), bytes, failMessage);
}

bool OptimizedSingleResourceQfrPackageParser::TryGetBytes(QfrStream* stream, std::string_view resourceName,
                                                          std::vector<std::uint8_t>& bytes,
                                                          QfrFailMessage& failMessage) {
    bytes.clear();
    if (resourceName.empty()) return Fail(failMessage, QfrFailReason::InvalidResourceName);
    return TryGetBytes(stream, HashValue::Hash(resourceName), bytes, failMessage);
}

bool OptimizedSingleResourceQfrPackageParser::TryGetBytes(const std::string& packageName, std::uint32_t resourceHash,
                                                          std::vector<std::uint8_t>& bytes,
                                                          QfrFailMessage& failMessage) {
    bytes.clear();
    if (packageName.empty()) return Fail(failMessage, QfrFailReason::InvalidPackageName);
    std::error_code ec;
    // Tested before opening, so that a missing file or a folder reports PackageNotFound, and only
    // a failed open reports Exception.
    if (!std::filesystem::is_regular_file(packageName, ec)) return Fail(failMessage, QfrFailReason::PackageNotFound);
    auto stream = QfrStream::OpenFile(packageName);
    if (!stream) return Fail(failMessage, QfrFailReason::Exception, "cannot open " + packageName);
    return TryGetBytes(stream.get(), resourceHash, bytes, failMessage);
}

bool OptimizedSingleResourceQfrPackageParser::TryGetBytes(const std::vector<std::uint8_t>* data,
                                                          std::uint32_t resourceHash, std::vector<std::uint8_t>& bytes,
                                                          QfrFailMessage& failMessage) {
    bytes.clear();
    if (data == nullptr || data->empty()) return Fail(failMessage, QfrFailReason::PackageBytesAreNull);
    // The caller owns the vector, so the shared pointer gets a deleter that does nothing; the
    // vector must stay alive and unchanged until this call returns.
    auto shared = std::shared_ptr<const std::vector<std::uint8_t>>(data, [](const std::vector<std::uint8_t>*) {});
    auto stream = QfrStream::FromBytes(shared);
    return TryGetBytes(stream.get(), resourceHash, bytes, failMessage);
}

// The other overloads end here. It validates the header and both table sizes, scans for the hash,
// then reads that one resource; the first check that fails fills failMessage and ends the call.
bool OptimizedSingleResourceQfrPackageParser::TryGetBytes(QfrStream* stream, std::uint32_t resourceHash,
                                                          std::vector<std::uint8_t>& bytes,
                                                          QfrFailMessage& failMessage) {
    bytes.clear();
    if (stream == nullptr) return Fail(failMessage, QfrFailReason::PackageStreamIsNull);
    const std::uint64_t length = stream->Length();
    // Exactly 13 bytes are enough here, unlike in the parsers above: a bare header with two zero
    // counts passes and ends as ResourceNotFound.
    if (length < HeaderSize) {
        return Fail(failMessage, QfrFailReason::Exception, "provided stream is too small to contain a valid header");
    }
    std::uint8_t raw[HeaderSize];
    const std::size_t got = stream->ReadAt(0, raw, HeaderSize);
    if (got != HeaderSize) {
        return Fail(failMessage, QfrFailReason::Exception,
                    "read bytes count not equals to required for header. read: " + std::to_string(got) + ", req: 13");
    }
    const QFRFileHeader header = ParseFileHeader(raw);
    if (header.resource_definition != Constants::QfrResourceDefinition) {
        return Fail(failMessage, QfrFailReason::Exception,
                    "provided stream is not a valid QFR file. header.resource_definition. has: " +
                        std::to_string(header.resource_definition) + ", valid: 2020");
    }
    if (header.format_verison != Constants::QfrFormatVersion) {
        return Fail(failMessage, QfrFailReason::Exception,
                    "provided stream is not a valid QFR file. header.format_version. has: " +
                        std::to_string(header.format_verison) + ", valid: 1000");
    }
    std::uint64_t position = HeaderSize;
    // Equality passes, since the tables may end exactly where the stream does.
    if (length < position + std::uint64_t{header.categories_count} * CategoryHeaderSize) {
        return Fail(failMessage, QfrFailReason::Exception,
                    "provided stream is too small to contain declared categories count");
    }
    position += std::uint64_t{header.categories_count} * CategoryHeaderSize;
    // Kept apart from position, which moves on with each batch below.
    const std::uint64_t tableStart = position;
    if (length < position + std::uint64_t{header.resources_count} * ResourceHeaderSize) {
        return Fail(failMessage, QfrFailReason::Exception,
                    "provided stream is too small to contain declared resources count");
    }
    std::uint8_t buffer[MaxBufferSize];
    std::uint64_t left = header.resources_count;
    std::optional<QFRResourceHeader> found;
    while (left > 0 && !found) {
        // Whole records only, so none is split between two reads; the last batch may be shorter.
        const std::uint64_t n = std::min<std::uint64_t>(left, MaxBufferSize / ResourceHeaderSize);
        const std::size_t size = static_cast<std::size_t>(n * ResourceHeaderSize);
        if (stream->ReadAt(position, buffer, size) != size) {
            return Fail(failMessage, QfrFailReason::Exception,
                        "provided stream is too small to contain declared resources count");
        }
        for (std::uint64_t i = 0; i < n; ++i) {
            const QFRResourceHeader h = ParseResourceHeader(buffer + i * ResourceHeaderSize);
            if (h.hash_name == resourceHash) {
                found = h;
                break;
            }
        }
        position += size;
        left -= n;
    }
    if (!found) return Fail(failMessage, QfrFailReason::ResourceNotFound);
    // The data region starts after the complete table, wherever the scan stopped: with tableStart
    // 25, 3 records and offset 10, this is 25 + 36 + 10 = 71.
    const std::uint64_t start = tableStart + std::uint64_t{header.resources_count} * ResourceHeaderSize + found->offset;
    // This also refuses an empty resource placed at the very end. Past this test, length - start
    // cannot wrap.
    if (start >= length) {
        return Fail(failMessage, QfrFailReason::Exception, "provided stream is too small to contain declared resource");
    }
    const bool compressed = header.data_type == static_cast<std::uint8_t>(QFRDataType::TYPE_COMPRESSED);
    if (!ReadResourceBytes(*stream, start, found->length, compressed, bytes)) {
        // The `read` figure in the message is calculated, not measured: with length 100, start 90
        // and a record of 32 bytes it says 10 of 32, and for compressed data it says 0.
        const std::uint64_t available = length - start;
        return Fail(failMessage, QfrFailReason::Exception,
                    "read bytes count not equals to required for resource. read: " +
                        std::to_string(compressed ? 0 : std::min<std::uint64_t>(available, found->length)) +
                        ", req: " + std::to_string(found->length));
    }
    // Success replaces whatever an earlier call left in failMessage.
    failMessage = QfrFailMessage::None();
    return true;
}

}  // namespace Quillfern::QFR
