/*
 * Decodes the packaged win-rate tables and builds the Klondike and Spider deal sources over them.
 * Members are initialised in the order they are declared, and that order matters: the level store
 * takes the paths, and the factories take the store and the random generator. The Spider chooser
 * is added last, in the constructor's body, and gets callbacks for the stage and suits mode
 * instead of fixed values.
 */
#include "game/app/root/root_deal_sources.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/platform/file_system.h"
#include "game/rules/deals/winrate_table.h"
#include "game/save/records/record_codecs.h"
#include "game/session/app/session_root.h"

namespace Harrowdeck::App {

Core::GameDataProvider::WinrateRows RootDealSources::ReadWinrateTable(const std::filesystem::path& file,
                                                                      Core::IGameAnalytics* analytics,
                                                                      const char* name) {
    // Each failure returns an empty pointer, which callers take as "no table". With null
    // `analytics` the failure is not reported.
    const auto fail = [&](const std::string& message) {
        if (analytics)
            analytics->SendGameHandledException("config", Core::ExceptionReason::converting_exception,
                                                std::string("Configs/") + name, file.string() + ": " + message);
        return Core::GameDataProvider::WinrateRows();
    };
    std::vector<std::uint8_t> bytes;
    if (!Engine::FileSystem::ReadAllBytes(file.string(), bytes)) return fail("cannot be read");
    std::optional<Core::Data::LevelsSequenceData> table;
    Quillfern::Serializer::SerializerError error;
    // A decoder that reports success but leaves no table also counts as a failure; the fixed text
    // is used when its message is empty.
    if (!Quillfern::Serializer::GeneratedContainer<Core::Data::LevelsSequenceData>::DeserializeContainerSafe(
            bytes, table, error) ||
        !table)
        return fail(error.Message.empty() ? "not a win-rate table" : error.Message);
    return std::make_shared<const Core::Data::LevelsSequenceData>(std::move(*table));
}

RootDealSources::RootDealSources(const std::filesystem::path& levelsDir, const std::filesystem::path& configsDir,
                                 const std::filesystem::path& persistentDir, Core::IValueStore& store,
                                 Core::IGameAnalytics* analytics, Session::SessionRoot& session,
                                 std::function<const Session::IQuestEventWinrates*()> questWinrates)
    : Paths({{Core::GameDataProvider::DBRandomLevels::PackageName, 0}}, levelsDir.string(), persistentDir.string(),
            store, analytics),
      Levels(Paths, analytics),
      Random(std::random_device{}()),
      Factories(session.DealSources(Levels, ReadWinrateTable(configsDir / WinrateTableName, analytics), &Random,
                                    std::move(questWinrates))),
      Spider(levelsDir.string(), persistentDir.string(), store, analytics) {
    // Without these stores `SpiderWinrates` stays null and Spider gets no win-rate table.
    if (session.Stores.Config == nullptr || session.Stores.Settings == nullptr) return;
    Session::IPlayerSettings& settings = *session.Stores.Settings;
    const auto suitsMode = [&settings] { return settings.CurrentSuitsMode(); };
    SpiderWinrates = std::make_unique<Session::HighscoreStagesWinratesProviderSpider>(*session.Stores.Config,
                                                                                      &session.Adaptive, suitsMode);
    // `SpiderWinrates` must exist before this, since the callback dereferences it. The callbacks
    // also hold `this`, the session and its settings by reference, so this object must stay at its
    // address and the session must outlive it.
    Spider.UseWinrateTable(
        ReadWinrateTable(configsDir / SpiderWinrateTableName, analytics,
                         Core::GameDataProvider::WinrateProvider::SpiderWinrateName),
        [this, &session] { return SpiderWinrates->GetWinratesForStage(session.SpiderHighScore.CurrentStage()); },
        suitsMode, &Random);
}

}  // namespace Harrowdeck::App
