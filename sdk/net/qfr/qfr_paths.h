#pragma once
// Paths named by a package's content list ("/" + a path relative to the
// packed folder), resolved below a folder without ever leaving it.

#include <filesystem>
#include <optional>
#include <string>

namespace Quillfern::QFR {

// The target of a content-list path under `root`, or nothing when it would
// leave it (a ".." part, a NUL byte).
[[nodiscard]] std::optional<std::filesystem::path> ContainedPath(const std::filesystem::path& root,
                                                                 const std::string& relative);

}  // namespace Quillfern::QFR
