/*
 * Collects resources and categories in memory and lays them out as one package image. Names are
 * stored only as hashes, so the image holds no name text. Build works from the stored lists
 * without changing them, so it can run again with another type, and Write puts its result in a
 * file. Entries keep the order they were added in, and a repeated name gives a second entry.
 */
#include "sdk/net/qfr/qfr_package_writer.h"

#include <zlib.h>

#include <fstream>
#include <limits>

namespace Quillfern::QFR {

namespace {
// Low byte first whatever the host's byte order: 0x1234 is stored as 34 12.
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
bool Gzip(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out) {
    z_stream z{};
    // Adding 16 to MAX_WBITS selects the gzip wrapper, which ReadResourceBytes expects when it
    // inflates.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    // Sized up front so that one Z_FINISH call can take the whole input; any status but
    // Z_STREAM_END means an incomplete stream.
    out.resize(deflateBound(&z, static_cast<uLong>(in.size())) + 32);
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return status == Z_STREAM_END;
}
}  // namespace

void QfrPackageWriter::AddResource(const std::string& name, std::vector<std::uint8_t> bytes) {
    AddResource(HashValue::Hash(std::string_view(name)), std::move(bytes));
}

void QfrPackageWriter::AddResource(std::uint32_t hash, std::vector<std::uint8_t> bytes) {
    _resources.push_back({hash, std::move(bytes)});
}

void QfrPackageWriter::AddCategory(const std::string& name, std::uint16_t count) {
    QFRCategoryHeader c;
    c.hash_name = HashValue::Hash(std::string_view(name));
    c.count = count;
    _categories.push_back(c);
}

Core::Result<std::vector<std::uint8_t>> QfrPackageWriter::Build(QFRDataType type) const {
    std::vector<std::uint8_t> data;
    std::vector<QFRResourceHeader> headers;
    for (const auto& r : _resources) {
        if (data.size() > std::numeric_limits<std::uint32_t>::max() ||
            r.bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
            return Core::Result<std::vector<std::uint8_t>>::Fail("package data exceeds the format's 32-bit offsets");
        }
        QFRResourceHeader h;
        h.hash_name = r.hash;
        // Counted from the start of the data block, not of the package: raw resources of 10 and 5
        // bytes get offsets 0 and 10. The length below is the size before compression, which the
        // reader compares with what it inflated.
        h.offset = static_cast<std::uint32_t>(data.size());
        h.length = static_cast<std::uint32_t>(r.bytes.size());
        if (type == QFRDataType::TYPE_COMPRESSED) {
            std::vector<std::uint8_t> packed;
            if (!Gzip(r.bytes, packed)) return Core::Result<std::vector<std::uint8_t>>::Fail("gzip failed");
            data.insert(data.end(), packed.begin(), packed.end());
        } else {
            data.insert(data.end(), r.bytes.begin(), r.bytes.end());
        }
        headers.push_back(h);
    }
    // The fixed part takes 13 bytes, each category 6 and each resource header 12, so with one
    // category and two resources the data block starts at byte 43.
    std::vector<std::uint8_t> out;
    PutU16(out, Constants::QfrResourceDefinition);
    PutU16(out, Constants::QfrFormatVersion);
    out.push_back(static_cast<std::uint8_t>(type));
    PutU32(out, static_cast<std::uint32_t>(_categories.size()));
    PutU32(out, static_cast<std::uint32_t>(headers.size()));
    for (const auto& c : _categories) {
        PutU32(out, c.hash_name);
        PutU16(out, c.count);
    }
    for (const auto& h : headers) {
        PutU32(out, h.hash_name);
        PutU32(out, h.offset);
        PutU32(out, h.length);
    }
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

Core::Result<void> QfrPackageWriter::Write(const std::string& path, QFRDataType type) const {
    // Built before the file is opened, because trunc empties an existing file and a failed build
    // must leave it alone.
    auto bytes = Build(type);
    if (!bytes.Ok()) return Core::Result<void>::Fail(bytes.ErrorMessage());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.Value().data()), static_cast<std::streamsize>(bytes.Value().size()));
    if (!out) return Core::Result<void>::Fail("cannot write " + path);
    return {};
}

}  // namespace Quillfern::QFR
