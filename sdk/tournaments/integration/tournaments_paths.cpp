/*
 * Builds the module's directory by joining the host's ops-save directory and the module's folder
 * name with a slash.
 */
#include "sdk/tournaments/integration/tournaments_paths.h"

#include "sdk/core/app/application_utils.h"

namespace Quillfern::Tournaments {

std::string TournamentsPaths::Directory() {
    return Core::ApplicationUtils::OpsSaveDirectory() + "/" + std::string(Folder);
}

}  // namespace Quillfern::Tournaments
