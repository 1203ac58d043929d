#pragma once
// FileStamp: what a set of files looked like when something was read from them (each one's
// modification time and size), so a kept copy can be reused while the files stay as they were
// and read again once one changed. A missing file has its own stamp (no time, no size).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

struct FileStamp {
    std::vector<std::string> files;
    std::vector<std::filesystem::file_time_type> times;
    std::vector<std::uintmax_t> sizes;

    [[nodiscard]] static FileStamp Of(std::vector<std::string> files);
    bool operator==(const FileStamp&) const = default;
};

}  // namespace Engine
