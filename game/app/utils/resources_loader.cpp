/*
 * Points the loader at a folder and turns its directory listing into the names that the header's
 * folder load asks for one by one. The store and the listing read from the same folder.
 */
#include "game/app/utils/resources_loader.h"

#include <algorithm>
#include <system_error>

#include "engine/core/world.h"

namespace Harrowdeck::Utils {

void ResourcesLoader::SetDataFolder(const std::filesystem::path& folder) {
    _folder = folder;
    _resources = std::make_unique<Engine::Assets::Resources>(folder.string());
    if (auto* world = Engine::World::Current()) _resources->AttachFrames(*world);
}

std::vector<std::string> ResourcesLoader::NamesIn(const std::string& path) const {
    std::vector<std::string> names;
    std::error_code error;
    std::string prefix = path;
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    // A folder that can't be opened sets the error code instead of throwing, so the result is then
    // empty.
    for (std::filesystem::directory_iterator it(_folder / path, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // "felt.sprite.json" is part of "felt": the name ends at the first dot.
        const std::string file = it->path().filename().string();
        const std::string stem = file.substr(0, file.find('.'));
        if (!stem.empty()) names.push_back(prefix + stem);
    }
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring repeats, so the sort has to come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace Harrowdeck::Utils
