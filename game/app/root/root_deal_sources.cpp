#include "game/app/root/root_deal_sources.h"

#include <fstream>
#include <random>
#include <sstream>

#include "game/session/app/session_root.h"

namespace Harrowdeck::App {

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    return text.str();
}

}  // namespace

RootDealSources::RootDealSources(const std::filesystem::path& levelsDir, const std::filesystem::path& configsDir,
                                 const std::filesystem::path& persistentDir, Core::IValueStore& store,
                                 Core::IGameAnalytics* analytics, Session::SessionRoot& session)
    : Paths({{Core::GameDataProvider::DBRandomLevels::PackageName, 0}}, levelsDir.string(), persistentDir.string(),
            store, analytics),
      Levels(Paths, analytics),
      Random(std::random_device{}()),
      Factories(session.DealSources(Levels, ReadText(configsDir / WinrateTableName), &Random)) {}

}  // namespace Harrowdeck::App
