/*
 * Walks fixed-size table records in batches and turns category records into a list or a hash set.
 * ReadTableRecords does the reading, Parse decodes each category record on top of it, and the two
 * ParseHeaders methods differ only in the container they fill. A failed read gives no container at
 * all, even when some records were already decoded.
 */
#include "sdk/net/qfr/qfr_category_headers.h"

#include <algorithm>

namespace Quillfern::QFR {

namespace {

constexpr std::size_t BatchBytes = 4096;

// Records the stream can still hold from `position`: a bound for reserving,
// since the count comes from the package.
std::size_t Fitting(const QfrStream& stream, std::uint64_t position, std::uint32_t count, std::size_t size) {
    const std::uint64_t length = stream.Length();
    // Testing position first keeps the subtraction from wrapping. With length 100, position 13 and
    // size 6, room is 14, so a count of 1000 reserves 14.
    const std::uint64_t room = position < length ? (length - position) / size : 0;
    return static_cast<std::size_t>(std::min<std::uint64_t>(count, room));
}

}  // namespace

bool ReadTableRecords(QfrStream& stream, std::uint64_t position, std::uint32_t count, std::size_t recordSize,
                      std::size_t minimumRecordSize, const std::function<void(const std::uint8_t*)>& each) {
    // Zero is refused separately because the next line divides by recordSize and the minimum may
    // itself be zero.
    if (recordSize < minimumRecordSize || recordSize == 0) return false;
    // For 6-byte records this is 682 per batch, 4092 bytes; a record larger than 4096 bytes is
    // read alone.
    const std::size_t perBatch = std::max<std::size_t>(1, BatchBytes / recordSize);
    std::vector<std::uint8_t> batch;
    std::uint32_t left = count;
    while (left > 0) {
        const auto n = static_cast<std::uint32_t>(std::min<std::size_t>(left, perBatch));
        batch.resize(n * recordSize);
        // Records of earlier batches have already reached `each` when a later batch falls short.
        if (stream.ReadAt(position, batch.data(), batch.size()) != batch.size()) return false;
        // The pointer is good only during the call, because the next batch reuses the buffer.
        for (std::uint32_t i = 0; i < n; ++i) each(&batch[i * recordSize]);
        position += batch.size();
        left -= n;
    }
    return true;
}

bool QfrCategoryHeadersProvider::Parse(QfrStream& stream, std::uint64_t position,
                                       const std::function<void(const QFRCategoryHeader&)>& each) const {
    return ReadTableRecords(stream, position, _categoriesCount, _categoriesHeaderSize, Constants::CategoryHeaderSize,
                            [&each](const std::uint8_t* p) { each(ParseCategoryHeader(p)); });
}

std::optional<std::vector<QFRCategoryHeader>> QfrCategoryHeadersProvider::ParseHeaders(QfrStream& stream,
                                                                                       std::uint64_t position) const {
    std::vector<QFRCategoryHeader> headers;
    // Fitting divides by the size, and it runs before Parse can refuse a zero one.
    headers.reserve(Fitting(stream, position, _categoriesCount, std::max<std::size_t>(1, _categoriesHeaderSize)));
    if (!Parse(stream, position, [&headers](const QFRCategoryHeader& h) { headers.push_back(h); })) {
        return std::nullopt;
    }
    return headers;
}

std::optional<QfrCategoryHeaderSet> QfrCategoryHeadersProvider::ParseHeadersAsHashSet(QfrStream& stream,
                                                                                      std::uint64_t position) const {
    QfrCategoryHeaderSet headers;
    headers.reserve(Fitting(stream, position, _categoriesCount, std::max<std::size_t>(1, _categoriesHeaderSize)));
    if (!Parse(stream, position, [&headers](const QFRCategoryHeader& h) { headers.insert(h); })) {
        return std::nullopt;
    }
    return headers;
}

}  // namespace Quillfern::QFR
