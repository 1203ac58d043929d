#include "sdk/net/qfr/qfr_stream.h"

#include <zlib.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/platform/file_system.h"
#include "sdk/net/qfr/qfr_format.h"

namespace Quillfern::QFR {

namespace {

class FileStream final : public QfrStream {
public:
    FileStream(std::FILE* file, std::uint64_t length) : _file(file), _length(length) {}
    ~FileStream() override { std::fclose(_file); }
    [[nodiscard]] std::uint64_t Length() const override { return _length; }
    std::size_t ReadAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t count) override {
        if (offset >= _length || count == 0) return 0;
        if (fseeko(_file, static_cast<off_t>(offset), SEEK_SET) != 0) return 0;
        return std::fread(buffer, 1, count, _file);
    }

private:
    std::FILE* _file;
    std::uint64_t _length;
};

class MemoryStream final : public QfrStream {
public:
    explicit MemoryStream(std::shared_ptr<const std::vector<std::uint8_t>> bytes) : _bytes(std::move(bytes)) {}
    [[nodiscard]] std::uint64_t Length() const override { return _bytes->size(); }
    std::size_t ReadAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t count) override {
        if (offset >= _bytes->size()) return 0;
        const std::size_t n = std::min<std::uint64_t>(count, _bytes->size() - offset);
        std::memcpy(buffer, _bytes->data() + offset, n);
        return n;
    }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> _bytes;
};

}  // namespace

std::unique_ptr<QfrStream> QfrStream::OpenFile(const std::string& path) {
    // Only a regular file: a FIFO in its place would hold the open for ever.
    const auto opened = Engine::FileSystem::OpenForReading(path);
    if (!opened) return nullptr;
    std::FILE* file = ::fdopen(*opened, "rb");
    if (file == nullptr) {
        ::close(*opened);
        return nullptr;
    }
    if (fseeko(file, 0, SEEK_END) != 0) {
        std::fclose(file);
        return nullptr;
    }
    const off_t length = ftello(file);
    if (length < 0) {
        std::fclose(file);
        return nullptr;
    }
    return std::make_unique<FileStream>(file, static_cast<std::uint64_t>(length));
}

std::unique_ptr<QfrStream> QfrStream::FromBytes(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    if (!bytes) return nullptr;
    return std::make_unique<MemoryStream>(std::move(bytes));
}

bool ReadResourceBytes(QfrStream& stream, std::uint64_t offset, std::uint32_t length, bool compressed,
                       std::vector<std::uint8_t>& out) {
    if (length > Constants::MaxResourceLength) return false;
    if (!compressed) {
        if (offset > stream.Length() || stream.Length() - offset < length) return false;
        out.assign(length, 0);
        return length == 0 || stream.ReadAt(offset, out.data(), length) == length;
    }
    // Inflated in pieces, so a damaged length cannot make us allocate before the data is there.
    // The stream must end (its trailer read and its CRC-32 and size checked by zlib) after
    // exactly `length` bytes: a stream cut short, or one that inflates to more, is damaged.
    out.clear();
    out.reserve(std::min<std::uint32_t>(length, 1u << 20));
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return false;
    std::uint8_t chunk[4096];
    std::uint8_t piece[16384];
    std::uint64_t position = offset;
    int status = Z_OK;
    while (status != Z_STREAM_END && out.size() <= length) {
        if (z.avail_in == 0) {
            const std::size_t n = stream.ReadAt(position, chunk, sizeof chunk);
            if (n == 0) break;
            position += n;
            z.next_in = chunk;
            z.avail_in = static_cast<uInt>(n);
        }
        // One byte more than promised may come out, to tell an over-long stream.
        const std::size_t want = std::min<std::size_t>(sizeof piece, std::size_t{length} + 1 - out.size());
        z.next_out = piece;
        z.avail_out = static_cast<uInt>(want);
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) break;
        out.insert(out.end(), piece, piece + (want - z.avail_out));
        if (status == Z_BUF_ERROR && z.avail_in != 0) break;
    }
    inflateEnd(&z);
    return status == Z_STREAM_END && out.size() == length;
}

}  // namespace Quillfern::QFR
