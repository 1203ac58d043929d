/*
 * Packs and unpacks whole arrays with zlib. Compress does it in one call on a buffer sized for the
 * worst case, while DecompressFile cannot know the output size and so collects it in small pieces,
 * checking the limit at each. zlib's state is freed by hand, so a new exit after a successful init
 * must call the matching End function first.
 */
#include "sdk/persistence/stores/gzip_utils.h"

#include <zlib.h>

#include <string>

namespace Quillfern::DataManagement {

namespace {
constexpr int GzipWindowBits = 15 + 16;  // zlib: 16 selects the gzip wrapper
}

std::optional<std::vector<uint8_t>> GZipUtils::Compress(const std::optional<std::vector<uint8_t>>& data) {
    if (!data) {
        return std::nullopt;
    }
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw GZipException("gzip compressor could not start");
    }
    // With deflateBound's worst case available, one deflate call with Z_FINISH can take all the
    // input and reach Z_STREAM_END.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(data->size())) + 32);
    stream.next_in = const_cast<Bytef*>(data->data());  // zlib's API is not const-correct
    stream.avail_in = static_cast<uInt>(data->size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    const size_t written = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        throw GZipException("gzip compression failed");
    }
    out.resize(written);
    return out;
}

std::optional<std::vector<uint8_t>> GZipUtils::DecompressFile(const std::optional<std::vector<uint8_t>>& data,
                                                              size_t maxOutput) {
    if (!data || data->empty()) {
        return std::nullopt;
    }
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        throw GZipException("gzip decompressor could not start");
    }
    stream.next_in = const_cast<Bytef*>(data->data());
    stream.avail_in = static_cast<uInt>(data->size());
    std::vector<uint8_t> out;
    uint8_t piece[1024];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        stream.next_out = piece;
        stream.avail_out = sizeof(piece);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            const std::string message = stream.msg ? stream.msg : "the data is not valid gzip";
            inflateEnd(&stream);
            throw GZipException("gzip decompression failed: " + message);
        }
        const size_t produced = sizeof(piece) - stream.avail_out;
        // Checked before the piece is appended, so out never grows past maxOutput; output of
        // exactly maxOutput bytes is accepted.
        if (out.size() + produced > maxOutput) {
            inflateEnd(&stream);
            throw GZipException("gzip data inflates beyond " + std::to_string(maxOutput) + " bytes");
        }
        out.insert(out.end(), piece, piece + produced);
        // No output, no input left and no end marker means the stream was cut. The status is
        // tested because the final pass may also produce nothing, yet ends with Z_STREAM_END.
        if (status == Z_OK && produced == 0 && stream.avail_in == 0) {
            inflateEnd(&stream);
            throw GZipException("gzip decompression failed: the data ends early");
        }
    }
    inflateEnd(&stream);
    return out;
}

}  // namespace Quillfern::DataManagement
