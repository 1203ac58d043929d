#pragma once
// TournamentsApiMigration: the tournament an older save belonged to
// ("tournament_info"). The back end keeps its id until the first accepted
// answer or a log-out, then deletes the file.

#include <memory>
#include <optional>
#include <string>

namespace Quillfern::LocalData {
class LocalStorage;
}

namespace Quillfern::Tournaments {

class TournamentInfoDataWrapper;

class TournamentsApiMigration {
public:
    // Opens "tournament_info" in `directory` (empty: the module's).
    explicit TournamentsApiMigration(LocalData::LocalStorage& storage, const std::string& directory = {});

    // The id in "tournament_info"; none when it is empty.
    [[nodiscard]] std::optional<std::string> GetTournamentIdToMigrate();
    // Deletes "tournament_info" with all its copies.
    void FinishMigration();

private:
    std::shared_ptr<TournamentInfoDataWrapper> _wrapper;
};

}  // namespace Quillfern::Tournaments
