#pragma once
// A scratch folder for fuzz targets that go through files: one per process
// under the temp folder ($TMPDIR), removed when the process exits.
// tools/fuzz/run_all also gives every run its own $TMPDIR and removes it,
// so a run that dies on a fault leaves nothing behind either.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace HdFuzz {

inline const std::filesystem::path& TempFolder(std::string_view name) {
    static const std::filesystem::path folder = [name] {
        auto path = std::filesystem::temp_directory_path() /
                    ("hd_fuzz_" + std::string(name) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }();
    static const bool registered = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
        return true;
    }();
    (void)registered;
    return folder;
}

}  // namespace HdFuzz
