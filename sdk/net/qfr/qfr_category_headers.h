#pragma once
// Hash-set keys of the QFR table records and the reader of a category table.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "sdk/net/qfr/qfr_format.h"
#include "sdk/net/qfr/qfr_stream.h"

namespace Quillfern::QFR {

// Records are equal when their hash_name is; a record hashes to its hash_name.
struct QfrResourceHeaderComparer {
    std::size_t operator()(const QFRResourceHeader& h) const { return h.hash_name; }
    bool operator()(const QFRResourceHeader& a, const QFRResourceHeader& b) const { return a.hash_name == b.hash_name; }
};

struct QfrCategoryHeaderComparer {
    std::size_t operator()(const QFRCategoryHeader& h) const { return h.hash_name; }
    bool operator()(const QFRCategoryHeader& a, const QFRCategoryHeader& b) const { return a.hash_name == b.hash_name; }
};

// A set keeps the first record of a hash that was inserted.
using QfrResourceHeaderSet =
    std::unordered_set<QFRResourceHeader, QfrResourceHeaderComparer, QfrResourceHeaderComparer>;
using QfrCategoryHeaderSet =
    std::unordered_set<QFRCategoryHeader, QfrCategoryHeaderComparer, QfrCategoryHeaderComparer>;

// Reads `count` records of `recordSize` bytes starting at `position` in
// batches of at most 4096 bytes (whole records) and hands each record's bytes
// to `each` in table order. False when the stream ends inside the table or
// a record is too small to hold its fields.
bool ReadTableRecords(QfrStream& stream, std::uint64_t position, std::uint32_t count, std::size_t recordSize,
                      std::size_t minimumRecordSize, const std::function<void(const std::uint8_t*)>& each);

// Reads a category table of `categoriesCount` records of
// `categoriesHeaderSize` bytes (the first 6 are the record's fields).
class QfrCategoryHeadersProvider {
public:
    QfrCategoryHeadersProvider(std::uint32_t categoriesCount,
                               std::size_t categoriesHeaderSize = Constants::CategoryHeaderSize)
        : _categoriesCount(categoriesCount), _categoriesHeaderSize(categoriesHeaderSize) {}

    // The records in table order; nothing when the table cannot be read.
    [[nodiscard]] std::optional<std::vector<QFRCategoryHeader>> ParseHeaders(QfrStream& stream,
                                                                             std::uint64_t position) const;
    // The records by hash (the first of a hash wins); nothing on failure.
    [[nodiscard]] std::optional<QfrCategoryHeaderSet> ParseHeadersAsHashSet(QfrStream& stream,
                                                                            std::uint64_t position) const;
    // Calls `each` once per record in table order; false on failure.
    bool Parse(QfrStream& stream, std::uint64_t position,
               const std::function<void(const QFRCategoryHeader&)>& each) const;

private:
    std::uint32_t _categoriesCount;
    std::size_t _categoriesHeaderSize;
};

}  // namespace Quillfern::QFR
