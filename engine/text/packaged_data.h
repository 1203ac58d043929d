#pragma once
// Where the packaged files made at build time live: the art (tools/art), the
// sounds (tools/sound) and the fonts (tools/fonts). An installed game keeps
// them in its app data folder; a build tree has them in build/<config>/data,
// since generated files are never put into the source tree.

#include <string>
#include <string_view>

namespace Engine {

// The path of `relative` (e.g. "art/cards/faces_1.png") under the app data
// folder when it exists there, else under the build's data folder. No I/O
// beyond the existence check.
[[nodiscard]] std::string PackagedDataPath(std::string_view relative);
// The build's own data folder (where the generators write).
[[nodiscard]] std::string BuildDataDirectory();

}  // namespace Engine
