// A response body as the HTTP client hands it to a sink: the first byte picks the sink (memory
// or file), whether a length is declared and whether the transfer ends normally or is aborted;
// then the sink's bound and the declared length (two bytes each, little-endian), then the body
// in chunks, each a length byte and that many bytes (a chunk cut short by the input's end is
// sent as it is). The client stops at the first chunk a sink refuses. Any crash, sanitizer
// report or hang is a fault, and so is a sink that
//  - takes a declared length, or more bytes in all, than its bound, or refuses within it;
//  - refuses without saying why;
//  - ends a completed file transfer with other bytes than it took, or leaves its staged
//    ".part" file behind, or changes what lay at the file's name when the transfer fails.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/download_handler.h"
#include "fuzz/common/fuzz_temp.h"

namespace {

constexpr const char* Previous = "what lay there before";

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    const bool toFile = (data[0] & 1) != 0;
    const bool declares = (data[0] & 2) != 0;
    const bool aborts = (data[0] & 4) != 0;
    const std::uint64_t bound = data[1] | (data[2] << 8);
    const std::uint64_t declared = data[3] | (data[4] << 8);

    const auto path = HdFuzz::TempFolder("download_sink") / "body.bin";
    const std::string staged = path.string() + Engine::DownloadHandlerFile::StagingSuffix;
    std::unique_ptr<Engine::DownloadHandler> sink;
    if (toFile) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << Previous;
        sink = std::make_unique<Engine::DownloadHandlerFile>(path.string(), bound);
    } else {
        sink = std::make_unique<Engine::DownloadHandlerBuffer>(static_cast<std::size_t>(bound));
    }

    bool refused = false;
    std::string taken;
    if (declares) {
        refused = !sink->ExpectLength(declared);
        Check(refused == (declared > bound));
    }
    for (std::size_t at = 5; !refused && at < size;) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
        const uint8_t* chunk = data + at + 1;
        at += 1 + length;
        const bool fits = taken.size() + length <= bound;
        refused = !sink->ReceiveData(chunk, length);
        Check(refused == !fits);
        if (!refused) taken.append(reinterpret_cast<const char*>(chunk), length);
        Check(sink->ReceivedBytes() == taken.size());
    }
    Check(refused == !sink->Error().empty());
    if (!toFile) {
        Check(std::string(sink->Data().begin(), sink->Data().end()) == taken);
        return 0;
    }

    if (refused || aborts) {
        sink->Aborted();
        Check(Read(path) == Previous);
    } else {
        sink->Complete();
        while (!sink->Settled()) std::this_thread::yield();
        Check(sink->Error().empty());
        Check(Read(path) == taken);
    }
    Check(!std::filesystem::exists(std::filesystem::symlink_status(staged)));
    return 0;
}
