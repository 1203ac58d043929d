// Feeds outside bytes as the journal of an unfinished save to its replay at
// start-up: it may apply only a journal of files directly in the save folder,
// drops (and reports) anything else, and never crashes, hangs or recurses
// deep.
//
//   build/fuzz/fuzz/save/journal_replay_fuzz -max_total_time=60

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/save/staged_save_files.h"
#include "game/save/testing/memory_save_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Harrowdeck::Core::Data;
    Testing::MemorySaveFiles disk;
    static_cast<void>(disk.Write("/save/%journal", std::vector<std::uint8_t>(data, data + size)));
    StagedSaveFiles files(disk, "/save", LazyReporter([]() -> IGameHandledExceptionReporter* { return nullptr; }));
    files.Replay([](const StagedSaveFiles::Preferences&) { return true; });
    for (const auto& [path, copies] : disk.Files) {
        if (path.rfind("/save/", 0) != 0 || path.find('/', 6) != std::string::npos) __builtin_trap();
    }
    return 0;
}
