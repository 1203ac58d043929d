// The native wrappers' slot files, as a damaged disk may leave them: the
// input lays out up to three slot files of one key (some of them folders, in
// write order), reads the key as text, bytes and a date, then saves a date
// and reads it back. Input: the backup count (0 to 2), a mask of the slots
// that are folders, two cut points, then the slots' bytes (cut there). Any
// crash, sanitizer report or hang is a fault, and so is a read that answers
// bytes no slot holds, or a saved date that does not read back.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/common/fuzz_temp.h"
#include "fuzz/persistence/fuzz_analytics.h"
#include "sdk/native/storage/wrapper_save_helper.h"

using Quillfern::Native::WrapperSaveHelper;

namespace {

namespace fs = std::filesystem;

constexpr const char* Key = "install_date";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    FuzzRecords::InstallDroppingAnalytics();
    const fs::path root = HdFuzz::TempFolder("wrapper_slots") / "wrappers";
    WrapperSaveHelper::SetRootFolder(root);
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(root / Key);

    const int backupCount = data[0] % 3;
    const std::uint8_t folders = data[1];
    const std::vector<std::uint8_t> rest(data + 4, data + size);
    std::size_t first = rest.empty() ? 0 : data[2] % (rest.size() + 1);
    std::size_t second = rest.empty() ? 0 : data[3] % (rest.size() + 1);
    if (second < first) std::swap(first, second);
    const std::array<std::vector<std::uint8_t>, 3> slots = {
        std::vector<std::uint8_t>(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(first)),
        std::vector<std::uint8_t>(rest.begin() + static_cast<std::ptrdiff_t>(first),
                                  rest.begin() + static_cast<std::ptrdiff_t>(second)),
        std::vector<std::uint8_t>(rest.begin() + static_cast<std::ptrdiff_t>(second), rest.end())};
    // Written long ago, slot 0 first, so any write of this run is the newest.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const fs::path slot = root / Key / (std::to_string(i) + ".bytes");
        if (folders & (1u << i)) {
            fs::create_directories(slot / "inner");
        } else {
            std::ofstream(slot, std::ios::binary)
                .write(reinterpret_cast<const char*>(slots[i].data()), static_cast<std::streamsize>(slots[i].size()));
        }
        fs::last_write_time(slot, longAgo + std::chrono::seconds(static_cast<int>(i)), ec);
    }

    const WrapperSaveHelper helper(backupCount);
    std::vector<std::uint8_t> bytes;
    if (helper.TryToRead(Key, bytes)) {
        bool held = false;
        for (std::size_t i = 0; i < slots.size(); ++i) held |= !(folders & (1u << i)) && slots[i] == bytes;
        if (!held || bytes.empty()) std::abort();
    }
    std::string text;
    (void)helper.TryToRead(Key, text);
    Engine::DateTime date;
    if (!helper.TryToRead(Key, date) && date.Ticks() != 0) std::abort();

    WrapperSaveHelper writer(backupCount);
    const auto saved = Engine::DateTime(2024, 6, 15, 13, 45, 30, 0, Engine::DateTimeKind::Utc);
    writer.Save(Key, saved);
    Engine::DateTime back;
    if (!writer.TryToRead(Key, back) || back.Ticks() != saved.Ticks()) std::abort();
    return 0;
}
