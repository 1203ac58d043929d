/*
 * Builds the preparation event's folder paths as a chain, each from the one above it, and holds
 * the app controller pointer for the data controllers. Paths are computed anew on each call, so
 * they follow a change of the ops save folder; no folder is created here.
 */
#include "sdk/events/types/preparation/data/preparation_data_paths.h"

#include <filesystem>

#include "sdk/core/app/application_utils.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"

namespace Quillfern::Event::Preparation {

namespace {
Native::IQuillAppController* sessionAppController = nullptr;

// The name must be relative: joining an absolute one would drop the directory before it.
std::string Join(const std::string& directory, const char* name) {
    return (std::filesystem::path(directory) / name).string();
}
}  // namespace

std::string PreparationDataPaths::ModuleDirectory() {
    return Join(Core::ApplicationUtils::OpsSaveDirectory(), Constants::Path::ModuleDirectory);
}
std::string PreparationDataPaths::EventsDirectory() {
    return Join(ModuleDirectory(), Constants::Path::EventsDataPath);
}
std::string PreparationDataPaths::PackagesDirectory() {
    return Join(EventsDirectory(), Constants::Path::PackagesDataPath);
}
std::string PreparationDataPaths::ConfigsDirectory() {
    return Join(EventsDirectory(), Constants::Path::EventConfigPath);
}

void PreparationDataSession::SetAppController(Native::IQuillAppController* appController) {
    sessionAppController = appController;
}
Native::IQuillAppController* PreparationDataSession::AppController() {
    return sessionAppController;
}

}  // namespace Quillfern::Event::Preparation
