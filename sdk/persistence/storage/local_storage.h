#pragma once
// LocalStorage: the backed-up file storage every module saves its files
// through. Built once, on the main thread, by the composition root:
//
//   LocalStorage storage(LocalStorageConfig::Create(1), services);  // 2 copies
//   storage.IO().Write(path, bytes);
//   auto save = storage.CreateDataWrapper<GameSaveWrapper>(folder, "game");

#include <memory>
#include <string>

#include "sdk/core/exceptions.h"
#include "sdk/persistence/storage/analytic_events.h"
#include "sdk/persistence/storage/data_wrapper.h"
#include "sdk/persistence/storage/local_storage_io.h"
#include "sdk/persistence/storage/migration.h"
#include "sdk/persistence/type_name.h"

namespace Quillfern::LocalData {

struct LocalStorageConfig {
    int BackupsToKeep = 2;
    static LocalStorageConfig Create(int backupsToKeep) { return {backupsToKeep}; }
};

class LocalStorage {
public:
    LocalStorage(LocalStorageConfig config, LocalStorageServices services);

    // BackupsToKeep + 1 for 0..10, else 3.
    static int ExtractAndValidateSaveFilesCount(const LocalStorageConfig& config);

    [[nodiscard]] LocalStorageIO& IO() { return *_io; }
    [[nodiscard]] LocalData::Migration& Migration() { return *_migration; }
    [[nodiscard]] AnalyticEvents& Analytic() { return *_analytic; }

    // directory joined with fileName; throws Core::ArgumentException (after
    // reporting it) when either is empty, or when the file name would lead
    // out of the directory (rooted, a ".." part, a NUL character).
    template <typename TWrapper>
    std::string GetFullPath(const std::string& directory, const std::string& fileName) {
        std::string message;
        if (directory.empty() || fileName.empty()) {
            message = "directory or file name is null or empty. Dir: " + directory + ", file: " + fileName;
        } else if (LeavesDirectory(fileName)) {
            message = "file name leads out of the directory. Dir: " + directory + ", file: " + fileName;
        } else {
            return CombinePath(directory, fileName);
        }
        _analytic->SendIncorrectPathOnDataWrapperCreation(directory, fileName, Persistence::ShortTypeName<TWrapper>(),
                                                          message);
        throw Core::ArgumentException(message);
    }

    // A new wrapper of the logical file directory/fileName, initialized with
    // this storage's IO and reporter. Nothing is read yet.
    template <typename TWrapper>
    requires std::is_base_of_v<IDataWrapper, TWrapper> std::shared_ptr<TWrapper> CreateDataWrapper(
        const std::string& directory, const std::string& fileName) {
        const std::string fullPath = GetFullPath<TWrapper>(directory, fileName);
        auto wrapper = std::make_shared<TWrapper>();
        static_cast<IDataWrapper&>(*wrapper).Initialize(_io, _analytic, fullPath);
        return wrapper;
    }

private:
    static std::string CombinePath(const std::string& directory, const std::string& fileName);
    static bool LeavesDirectory(const std::string& fileName);

    std::shared_ptr<AnalyticEvents> _analytic;
    std::shared_ptr<LocalStorageIO> _io;
    std::unique_ptr<LocalData::Migration> _migration;
};

}  // namespace Quillfern::LocalData
