#pragma once
// Path utilities of the package tools: paths are "/"-separated texts.

#include <string>
#include <utility>

namespace Quillfern::QFR {

struct DataUtils {
    // The last folder name of a folder path ("a/b/c" and "a/b/c/" give "c").
    [[nodiscard]] static std::string GetDirectoryName(const std::string& path);
    // The text after the last "/"; empty for paths of one character or less.
    [[nodiscard]] static std::string FileName(const std::string& path);
    // Folder part and file name, split at the last "/"; both empty for paths of
    // one character or less. A path without "/" is all file name.
    [[nodiscard]] static std::pair<std::string, std::string> SeparatePath(const std::string& path);
    // The path from its first "Assets/" on; the whole path when there is none.
    [[nodiscard]] static std::string ToAssetsPath(const std::string& path);
};

}  // namespace Quillfern::QFR
