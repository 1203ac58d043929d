/*
 * Reads a folder's rule sets into memory and finds table layouts among them. Loading keeps only
 * the raw text; parsing waits until layouts are asked for, so a broken file shows up there and not
 * at load time. The search takes the first match in the sorted list, so file names decide which
 * game wins.
 */
#include "game/tools/rules_editor/editor/default_harrowdeck_games.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/platform/app_paths.h"

namespace Harrowdeck::Tools {

namespace fs = std::filesystem;

DefaultHarrowdeckGames DefaultHarrowdeckGames::FromFolder(const fs::path& folder) {
    DefaultHarrowdeckGames games;
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code overloads a missing folder does not throw: error is set and the loop
    // ends before its first pass.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == RulesExtension) files.push_back(it->path());
    }
    // Directory order is unspecified; sorting keeps the list the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        games.Games.push_back({file.stem().string(), text.str()});
    }
    return games;
}

DefaultHarrowdeckGames DefaultHarrowdeckGames::Packaged() {
    return FromFolder(fs::path(Engine::AppPaths::AppDataPath()) / "rules");
}

std::vector<std::string> DefaultHarrowdeckGames::Names() const {
    std::vector<std::string> names;
    for (const auto& game : Games) names.push_back(game.Name);
    return names;
}

std::vector<Core::GameViewData> DefaultHarrowdeckGames::FamilyLayouts(const Core::GameRules& rules) const {
    const auto sameShape = [&rules](const Core::GameRules& other) {
        return other.Foundations.size() == rules.Foundations.size() && other.Tableaux.size() == rules.Tableaux.size() &&
               other.Wastes.size() == rules.Wastes.size() && other.FreeCells.size() == rules.FreeCells.size();
    };
    for (const auto& game : Games) {
        auto setup = ReadRuleSet(game.Json, game.Name);
        // A set that fails to parse or has no variants is passed over and the search goes on.
        if (setup.Ok() && !setup.Value().Variants.empty() && sameShape(setup.Value().GameRules))
            return std::move(setup).Value().Variants;
    }
    return {};
}

}  // namespace Harrowdeck::Tools
