#pragma once
// Where the hint saves come from: the text assets packaged under "HintSaves"
// (through the resources loader), or the ".json" and ".txt" files directly in
// a folder (the persistent data folder), in the order the file system lists
// them; endings are compared exactly.

#include <filesystem>
#include <string>
#include <vector>

namespace Harrowdeck::Utils {
class ResourcesLoader;
}

namespace Harrowdeck::Tools {

inline constexpr const char* HintSavesFolder = "HintSaves";

struct HintSave {
    std::string Name;
    std::string Json;
};

// Nothing for a missing or unreadable folder; an unreadable file is skipped.
[[nodiscard]] std::vector<HintSave> FolderHintSaves(const std::filesystem::path& folder);
// The packaged saves in the loader's order (none without a loader).
[[nodiscard]] std::vector<HintSave> PackagedHintSaves(Utils::ResourcesLoader* loader);

}  // namespace Harrowdeck::Tools
