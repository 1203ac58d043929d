/*
 * Joins a relative path to a root purely by its text, without looking at the disk, so symbolic
 * links are not resolved.
 */
#include "sdk/net/qfr/qfr_paths.h"

#include <algorithm>

namespace Quillfern::QFR {

std::optional<std::filesystem::path> ContainedPath(const std::filesystem::path& root, const std::string& relative) {
    if (relative.find('\0') != std::string::npos) return std::nullopt;
    std::filesystem::path rel(relative);
    rel = rel.relative_path();  // "/a/b" in the content list is relative to the root
    for (const auto& part : rel) {
        if (part == "..") return std::nullopt;
    }
    auto full = (root / rel).lexically_normal();
    auto base = root.lexically_normal();
    auto [rootEnd, fullIt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    // A root such as "/data/" ends in an empty part, which mismatches the first part below it and
    // still counts as contained.
    if (rootEnd != base.end() && !rootEnd->empty()) return std::nullopt;
    return full;
}

}  // namespace Quillfern::QFR
