#pragma once
// Readers of QFR packages. The table readers keep the package open from
// Initialize to Dispose and answer lookups by name hash; a lookup returns the
// first record in table order carrying the hash.
//
// Beyond the format's own checks every reader refuses a resource whose bytes
// the package cannot deliver in full (rather than padding it with zeros) and
// one longer than Constants::MaxResourceLength; bounds are computed in 64 bits.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/net/qfr/qfr_category_headers.h"
#include "sdk/net/qfr/qfr_format.h"
#include "sdk/net/qfr/qfr_stream.h"

namespace Quillfern::QFR {

class QfrPackageParserBase {
public:
    virtual ~QfrPackageParserBase() = default;

    // Opens the file read-only and parses it; false when it cannot be opened or is not a valid package.
    bool Initialize(const std::string& packageName);
    // Parses a package held in memory (shared, not copied).
    bool Initialize(std::shared_ptr<const std::vector<std::uint8_t>> data);

    [[nodiscard]] virtual bool ContainsHash(std::uint32_t hashName) const {
        return GetResourceHeader(hashName) != nullptr;
    }
    // The resource's bytes (inflated for compressed packages); false when absent or unreadable.
    bool TryGetResourceBytes(std::uint32_t assetHash, std::vector<std::uint8_t>& resource);
    std::optional<std::vector<std::uint8_t>> ResourceBytes(std::uint32_t hashName);
    std::optional<std::vector<std::uint8_t>> ResourceBytes(std::string_view resName) {
        return ResourceBytes(HashValue::Hash(resName));
    }
    // The resource as UTF-8 text.
    bool TryGetResourceString(std::uint32_t assetHash, std::string& resource);
    bool TryGetResourceString(std::string_view assetName, std::string& resource) {
        return TryGetResourceString(HashValue::Hash(assetName), resource);
    }
    virtual void Dispose() { _stream.reset(); }

    [[nodiscard]] const QFRFileHeader& Header() const { return _qfrFileHeader; }
    [[nodiscard]] std::uint64_t DataOffset() const { return _dataOffset; }
    // The open package, from Initialize to Dispose; null otherwise.
    [[nodiscard]] QfrStream* ResourceStream() const { return _stream.get(); }

protected:
    virtual bool Parse();
    [[nodiscard]] virtual const QFRResourceHeader* GetResourceHeader(std::uint32_t hash) const = 0;
    // Called once for each resource record read, in table order.
    virtual void OnResourceHeaderExtracted(const QFRResourceHeader& header) = 0;
    // Reads or skips the resource table of `count` records of `size` bytes at
    // `position`: this one reads every record into OnResourceHeaderExtracted.
    virtual bool HandleResources(std::uint32_t count, QfrStream& reader, std::uint64_t position, std::size_t size);
    // Reads or skips the category table: this one skips it.
    virtual bool HandleCategories(QfrStream& /*reader*/, std::uint64_t /*position*/, std::uint32_t /*count*/,
                                  std::size_t /*size*/) {
        return true;
    }

    bool ReadHeader(std::uint64_t& position);

    std::unique_ptr<QfrStream> _stream;
    QFRFileHeader _qfrFileHeader;
    std::uint64_t _dataOffset = 0;
};

// Resource records as a list, categories skipped.
class SimpleQfrPackageParser : public QfrPackageParserBase {
protected:
    [[nodiscard]] const QFRResourceHeader* GetResourceHeader(std::uint32_t hash) const override;
    void OnResourceHeaderExtracted(const QFRResourceHeader& header) override { _resources.push_back(header); }
    bool HandleResources(std::uint32_t count, QfrStream& reader, std::uint64_t position, std::size_t size) override;
    std::vector<QFRResourceHeader> _resources;
};

// Resource records by hash (the first of a hash wins), categories skipped.
class QuickQfrPackageParser : public QfrPackageParserBase {
protected:
    [[nodiscard]] const QFRResourceHeader* GetResourceHeader(std::uint32_t hash) const override;
    void OnResourceHeaderExtracted(const QFRResourceHeader& header) override { _resources.insert(header); }
    bool HandleResources(std::uint32_t count, QfrStream& reader, std::uint64_t position, std::size_t size) override;
    QfrResourceHeaderSet _resources;
};

class CategorizedSimpleQfrPackageParser final : public SimpleQfrPackageParser {
public:
    // The count of the first category record with the hash, or -1.
    [[nodiscard]] int CategoryCount(std::uint32_t hashName) const;

protected:
    bool HandleCategories(QfrStream& reader, std::uint64_t position, std::uint32_t count, std::size_t size) override;
    std::vector<QFRCategoryHeader> _categories;
};

class CategorizedQuickQfrPackageParser final : public QuickQfrPackageParser {
public:
    [[nodiscard]] int CategoryCount(std::uint32_t hashName) const;

protected:
    bool HandleCategories(QfrStream& reader, std::uint64_t position, std::uint32_t count, std::size_t size) override;
    QfrCategoryHeaderSet _categories;
};

// Categories only: the resource table is skipped and every resource is absent.
class CategoriesOnlyQfrPackageParser final : public QfrPackageParserBase {
public:
    [[nodiscard]] int CategoryCount(std::uint32_t hashName) const;

protected:
    [[nodiscard]] const QFRResourceHeader* GetResourceHeader(std::uint32_t) const override { return nullptr; }
    void OnResourceHeaderExtracted(const QFRResourceHeader&) override {}
    bool HandleResources(std::uint32_t, QfrStream&, std::uint64_t, std::size_t) override { return true; }
    bool HandleCategories(QfrStream& reader, std::uint64_t position, std::uint32_t count, std::size_t size) override;
    QfrCategoryHeaderSet _categories;
};

// The full reader: both tables as lists; a package without resources opens.
class QFRPackageParser final : public QfrPackageParserBase {
public:
    [[nodiscard]] int CategoryCount(std::uint32_t hashName) const;
    // Rebuilds the packed folder tree under `destination` from the content list
    // ("qfr_content"); entries whose path would leave `destination` are refused.
    bool UnpackByContentFile(const std::string& destination);
    // Writes every resource to `destination`, named by its hash in decimal.
    bool UnpackByHashes(const std::string& destination);
    [[nodiscard]] const std::vector<QFRResourceHeader>& Resources() const { return _resources; }

protected:
    bool Parse() override;
    [[nodiscard]] const QFRResourceHeader* GetResourceHeader(std::uint32_t hash) const override;
    void OnResourceHeaderExtracted(const QFRResourceHeader& header) override { _resources.push_back(header); }

private:
    std::vector<QFRResourceHeader> _resources;
    std::vector<QFRCategoryHeader> _categories;
};

// Keeps the bytes of one resource chosen at initialization; closes a stream it opened.
class SingleResourceQfrPackageParser {
public:
    bool Initialize(const std::string& packageName, std::string_view resourceName) {
        return Initialize(packageName, HashValue::Hash(resourceName));
    }
    bool Initialize(const std::string& packageName, std::uint32_t resourceHash);
    bool Initialize(std::shared_ptr<const std::vector<std::uint8_t>> data, std::string_view resourceName);
    // True also when no record carries the hash (then nothing is kept).
    bool Initialize(QfrStream& stream, std::uint32_t assetHash);
    [[nodiscard]] const std::optional<std::vector<std::uint8_t>>& TryGetResourceBytes() const { return _bytes; }
    [[nodiscard]] std::optional<std::string> TryGetResourceString() const;

private:
    QFRFileHeader _header;
    std::optional<std::vector<std::uint8_t>> _bytes;
};

enum class QfrFailReason : std::uint8_t {
    None = 0,
    InvalidResourceName = 1,
    InvalidPackageName = 2,
    PackageNotFound = 3,
    PackageBytesAreNull = 4,
    PackageStreamIsNull = 5,
    ResourceNotFound = 254,
    Exception = 255,
};

struct QfrFailMessage {
    QfrFailReason Reason = QfrFailReason::None;
    std::string Exception;  // the error's message, with reason Exception
    static QfrFailMessage None() { return {}; }
    // Nothing for None, the message for Exception, else the reason's name.
    [[nodiscard]] std::optional<std::string> GetAsStringMessage() const;
};

// Finds and extracts one resource in a single forward pass, reporting failures as values.
struct OptimizedSingleResourceQfrPackageParser {
    static constexpr std::size_t HeaderSize = 13;
    static constexpr std::size_t CategoryHeaderSize = 6;
    static constexpr std::size_t ResourceHeaderSize = 12;
    static constexpr std::size_t MaxBufferSize = 1020;

    static bool TryGetBytes(const std::string& packageName, std::string_view resourceName,
                            std::vector<std::uint8_t>& bytes, QfrFailMessage& failMessage);
    static bool TryGetBytes(const std::string& packageName, std::uint32_t resourceHash,
                            std::vector<std::uint8_t>& bytes, QfrFailMessage& failMessage);
    static bool TryGetBytes(const std::vector<std::uint8_t>* data, std::uint32_t resourceHash,
                            std::vector<std::uint8_t>& bytes, QfrFailMessage& failMessage);
    static bool TryGetBytes(QfrStream* stream, std::uint32_t resourceHash, std::vector<std::uint8_t>& bytes,
                            QfrFailMessage& failMessage);
    static bool TryGetBytes(const std::vector<std::uint8_t>* data, std::string_view resourceName,
                            std::vector<std::uint8_t>& bytes, QfrFailMessage& failMessage);
    static bool TryGetBytes(QfrStream* stream, std::string_view resourceName, std::vector<std::uint8_t>& bytes,
                            QfrFailMessage& failMessage);

    // The resource as UTF-8 text, from any source and resource form above.
    template <typename Source, typename Resource>
    static bool TryGetString(const Source& source, const Resource& resource, std::string& str,
                             QfrFailMessage& failMessage) {
        std::vector<std::uint8_t> bytes;
        if (!TryGetBytes(source, resource, bytes, failMessage)) {
            str.clear();
            return false;
        }
        str.assign(bytes.begin(), bytes.end());
        return true;
    }
};

}  // namespace Quillfern::QFR
