/*
 * Records time and size at the same index as their path, so two stamps are equal only for the same
 * files in the same order.
 */
#include "engine/platform/file_stamp.h"

#include <system_error>
#include <utility>

namespace Engine {

FileStamp FileStamp::Of(std::vector<std::string> files) {
    FileStamp stamp;
    stamp.times.reserve(files.size());
    stamp.sizes.reserve(files.size());
    for (const auto& file : files) {
        std::error_code ec;
        stamp.times.push_back(std::filesystem::last_write_time(file, ec));
        if (ec) stamp.times.back() = {};
        ec.clear();
        stamp.sizes.push_back(std::filesystem::file_size(file, ec));
        // A failed file_size gives the largest uintmax_t, so 0 replaces it.
        if (ec) stamp.sizes.back() = 0;
    }
    stamp.files = std::move(files);
    return stamp;
}

}  // namespace Engine
