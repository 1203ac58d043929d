#pragma once
// TournamentsPaths: where the module's files live in the backed-up local
// storage, and their names.

#include <string>
#include <string_view>

namespace Quillfern::Tournaments {

struct TournamentsPaths {
    static constexpr std::string_view Folder = "com.quillfern.tournaments";

    // Folder inside the host's ops-save directory (which the application
    // computes once and keeps).
    [[nodiscard]] static std::string Directory();

    struct FileNames {
        static constexpr std::string_view SavedGameResults = "saved_game_results";
        static constexpr std::string_view CachedResources = "cached_resources";
        static constexpr std::string_view UiData = "ui_data";
        static constexpr std::string_view LastRequest = "last_request";
        static constexpr std::string_view TournamentsResponse = "tournaments_response";
        static constexpr std::string_view UserToken = "user_token";
        static constexpr std::string_view TournamentInfo = "tournament_info";
        static constexpr std::string_view MigrationData = "migration_data";
        static constexpr std::string_view EventsProgress = "events_progress";
        static constexpr std::string_view PersistentData = "persistent_data";
        static constexpr std::string_view EdmData = "edm_data";
    };
};

}  // namespace Quillfern::Tournaments
