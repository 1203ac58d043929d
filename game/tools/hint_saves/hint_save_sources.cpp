/*
 * Collects hint saves as pairs of name and text from two places, a folder on disk or the packaged
 * assets. The text is not parsed here, so a malformed save is listed like any other and is only
 * refused when someone installs it.
 */
#include "game/tools/hint_saves/hint_save_sources.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/assets/resources.h"
#include "game/app/utils/resources_loader.h"

namespace Harrowdeck::Tools {

namespace {
bool EndsWith(const std::string& text, const std::string& end) {
    // The length is compared first because the subtraction is unsigned and would wrap for a text
    // shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

std::vector<HintSave> FolderHintSaves(const std::filesystem::path& folder) {
    std::vector<HintSave> saves;
    std::error_code code;
    // The error_code forms do not throw: a missing folder sets `code` and ends the loop before its
    // first pass.
    for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        const auto path = it->path().string();
        if (!EndsWith(path, ".json") && !EndsWith(path, ".txt")) continue;
        // A folder named like "old.json" passes the ending check and is dropped here.
        if (!it->is_regular_file(code)) continue;
        std::ifstream in(it->path(), std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        saves.push_back({it->path().filename().string(), text.str()});
    }
    return saves;
}

std::vector<HintSave> PackagedHintSaves(Utils::ResourcesLoader* loader) {
    std::vector<HintSave> saves;
    if (!loader) return saves;
    loader->LoadAssets<Engine::Assets::TextAsset>(
        HintSavesFolder, [&saves](std::vector<std::shared_ptr<Engine::Assets::TextAsset>> assets) {
            // The callback fills the local list by reference, so it has to run before this
            // function returns.
            for (const auto& asset : assets) saves.push_back({asset->name, asset->text});
        });
    return saves;
}

}  // namespace Harrowdeck::Tools
