#pragma once
// AnalyticEvents: the local storage's reports, "game_handled_exception"
// events of module "local_data_storage" version "1.1.0" with "source",
// "reason" and "message". Reports are composed on the calling thread and
// sent on the main thread (through the main-thread dispatcher); they never
// throw. Paths are made relative to the persistent data folder, whose path
// inside messages becomes "_persistentDataPath" (and the home folder "~",
// so no user name leaves the device); messages are cut to 128
// characters unless the remote config's "lds_limit_logs" is 0.

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "sdk/persistence/storage/disk.h"
#include "sdk/persistence/storage/storage_results.h"
#include "sdk/persistence/storage/storage_services.h"

namespace Quillfern::LocalData {

struct MigrationInfo;
enum class MigrationFailureReason { Undefined = 0, InvalidMigrationInfo = 1, DataAlreadyExistsOnDisk = 2 };
[[nodiscard]] std::string_view ToString(MigrationFailureReason reason);

class AnalyticEvents : public std::enable_shared_from_this<AnalyticEvents> {
public:
    static constexpr size_t DefaultLengthLimit = 128;
    static constexpr int IncorrectNamingSentLimit = 20;
    static constexpr const char* LimitLogsParamName = "lds_limit_logs";

    explicit AnalyticEvents(LocalStorageServices services);

    void SendReadFailure(const ReadResult& result);
    void SendBackupSuccessfullyRestored(const ReadResult& mainResult, const std::string& fullPath);
    void SendBackupRestoreFailure(const ReadResult& result, const std::string& fullPath);
    void SendAllBackupsRestoreFailure(const std::string& fullPath);
    void SendDeserializationFailure(const std::string& fullPath);
    void SendDeleteFailure(const StorageError& error, const std::string& filePath);
    // `dataSize` in bytes, or nothing when there was no data. The free space
    // is asked on the main thread, where the event is sent; the task ends
    // then. Cancelled writes and every out-of-space failure after the
    // first of the process send nothing.
    Engine::Task<void> SendWriteFailureAsync(const WriteResult& result, const std::string& fullPath,
                                             std::optional<size_t> dataSize);
    // SendWriteFailureAsync without waiting; a failure of its task is
    // reported as an unexpected task error (when this reporter is shared).
    void SendWriteFailure(const WriteResult& result, const std::string& fullPath, std::optional<size_t> dataSize);
    void SendIncorrectBackupNamingError(const std::vector<std::string>& paths);
    void SendMigrationFailure(const MigrationInfo& info, MigrationFailureReason reason,
                              const std::optional<StorageError>& error);
    void SendIncorrectPathOnDataWrapperCreation(const std::string& directory, const std::string& fileName,
                                                const std::string& wrapperName, const std::string& error);
    void SendUnexpectedTaskException(const std::string& error);

    [[nodiscard]] std::string ValidateMessage(std::string message);
    [[nodiscard]] static std::string ValidateAnalyticValue(std::string value) { return value; }
    [[nodiscard]] bool IsLengthLimitEnabled();
    [[nodiscard]] std::string ExtractRelativePath(const std::string& path) const;
    [[nodiscard]] static std::string ExtractExceptionMessage(const std::optional<StorageError>& error);

    // Resets the process-wide limits (first out-of-space report, 20 naming
    // reports). For tests.
    static void ResetProcessLimits();

private:
    // The message rules and the event are applied here, the event is sent
    // on the main thread.
    void Send(std::optional<std::string> source, std::string reason, std::optional<std::string> message);
    struct MessageRules {
        std::string PersistentDataPath;
        std::string HomePath;  // "<home>/", or empty
        bool LengthLimit = true;
    };
    [[nodiscard]] MessageRules CurrentMessageRules();
    static std::string ApplyMessageRules(std::string message, const MessageRules& rules);

    LocalStorageServices _services;
    Disk _disk;
    std::string _persistentDataPath;
    std::string _homePath;
    std::mutex _cacheLock;
    bool _isConfigLoaded = false;
    bool _isLengthLimitEnabled = true;
};

}  // namespace Quillfern::LocalData
