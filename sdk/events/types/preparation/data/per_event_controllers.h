#pragma once
// The registry of one kind of per-event data controller: event id →
// controller, made on first request. A plain file left at the controller's
// path by the older single-file form is handed to the storage's migration
// first, so it becomes the first copy of the logical file.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "sdk/events/types/preparation/data/preparation_data_paths.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Quillfern::Event::Preparation {

// `TController::Directory()` names the folder of its files.
template <typename TController>
class PerEventControllers {
public:
    static std::shared_ptr<TController> GetOrCreate(LocalData::LocalStorage& storage, std::uint32_t eventId) {
        auto& map = Map();
        if (const auto found = map.find(eventId); found != map.end()) {
            return found->second;
        }
        auto controller = Make(storage, eventId);
        controller->Initialize(controller->FullPath());
        map.emplace(eventId, controller);
        return controller;
    }

    // A wrapper of the event's file that is neither kept nor subscribed.
    static std::shared_ptr<TController> MakeUnregistered(LocalData::LocalStorage& storage, std::uint32_t eventId) {
        return Make(storage, eventId);
    }

    static std::shared_ptr<TController> Find(std::uint32_t eventId) {
        const auto found = Map().find(eventId);
        return found == Map().end() ? nullptr : found->second;
    }
    static void Remove(std::uint32_t eventId) { Map().erase(eventId); }
    // Forgets every controller (a new storage or a new app folder).
    static void Clear() { Map().clear(); }

private:
    static std::map<std::uint32_t, std::shared_ptr<TController>>& Map() {
        static std::map<std::uint32_t, std::shared_ptr<TController>> controllers;
        return controllers;
    }

    static std::shared_ptr<TController> Make(LocalData::LocalStorage& storage, std::uint32_t eventId) {
        const std::string directory = TController::Directory();
        const std::string fileName = PreparationDataPaths::EventFileName(eventId);
        const std::string fullPath = (std::filesystem::path(directory) / fileName).string();
        std::error_code error;
        if (std::filesystem::is_regular_file(fullPath, error)) {
            LocalData::MigrationInfo info;
            info.TargetFileName = fileName;
            info.TargetDirectory = directory;
            info.FullPathsFromEarlyToLate = std::vector<std::string>{fullPath};
            storage.Migration().TryMigrate(info);  // a failure is reported by the storage
        }
        return storage.CreateDataWrapper<TController>(directory, fileName);
    }
};

}  // namespace Quillfern::Event::Preparation
