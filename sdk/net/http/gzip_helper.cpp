/*
 * Packs whole byte arrays into gzip and unpacks them with zlib, holding input and output in
 * memory. Packing runs deflate once into a buffer sized for the worst case; unpacking runs inflate
 * over 16 KiB pieces until the stream ends, fails or passes the caller's limit. Both directions
 * report failure as nullopt.
 */
#include "sdk/net/http/gzip_helper.h"

#include <zlib.h>

namespace Quillfern::Backend {

// An empty array is not a missing one: it gives a short gzip stream with no content.
std::optional<std::vector<std::uint8_t>> GZipHelper::Compress(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) {
        return std::nullopt;
    }
    z_stream stream{};
    // 15 is the largest window size; adding 16 makes zlib write the gzip header and trailer
    // instead of its own.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
    // deflateBound reads the settings of the stream, so it comes after deflateInit2. With this
    // much room a single Z_FINISH call can complete the stream.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes->size())) + 32);
    stream.next_in = const_cast<Bytef*>(bytes->data());
    stream.avail_in = static_cast<uInt>(bytes->size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const auto written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        return std::nullopt;
    }
    out.resize(written);
    return out;
}

std::optional<std::vector<std::uint8_t>> GZipHelper::Decompress(const std::optional<std::vector<std::uint8_t>>& bytes,
                                                                std::size_t maxBytes) {
    if (!bytes || bytes->empty()) {
        return std::nullopt;
    }
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    stream.next_in = const_cast<Bytef*>(bytes->data());
    stream.avail_in = static_cast<uInt>(bytes->size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof(chunk);
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            break;
        }
        const std::size_t produced = sizeof(chunk) - stream.avail_out;
        // out holds at most maxBytes, so the subtraction cannot wrap. With maxBytes 20000, a first
        // piece of 16384 leaves 3616, and a second piece of 5000 is refused before it is stored.
        if (produced > maxBytes - out.size()) {
            result = Z_BUF_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
        if (result == Z_OK && produced == 0 && stream.avail_in == 0) {
            result = Z_BUF_ERROR;  // input ended before the stream did
        }
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) {
        return std::nullopt;
    }
    return out;
}

}  // namespace Quillfern::Backend
