#pragma once
// The device's folders masked in what analytics sends: the persistent data
// folder becomes "_persistentDataPath" and the home folder "~", so that no
// report carries the user's name or the layout of their disk. Every event
// and log line goes through here on its way to the platform.

#include <string>
#include <string_view>

namespace Quillfern::Native::ReportPaths {

inline constexpr std::string_view PersistentDataPathMask = "_persistentDataPath";

// `text` with every whole-folder occurrence of `persistentDataPath` masked,
// then of `homeFolder` (a folder matches only where its name ends: "/home/al"
// is left alone in "/home/alice"). An empty or root folder masks nothing.
[[nodiscard]] std::string Mask(std::string text, std::string_view persistentDataPath, std::string_view homeFolder);
// The same with the folders written as inside a JSON string.
[[nodiscard]] std::string MaskJson(std::string json, std::string_view persistentDataPath, std::string_view homeFolder);

// Mask and MaskJson with this device's folders (AppPaths' persistent data
// folder and $HOME).
[[nodiscard]] std::string MaskDeviceFolders(std::string text);
[[nodiscard]] std::string MaskDeviceFoldersInJson(std::string json);

}  // namespace Quillfern::Native::ReportPaths
