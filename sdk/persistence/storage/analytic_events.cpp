/*
 * Reports storage failures and recoveries as "game_handled_exception" events. The public methods
 * shape a source, a reason and a message; Send cleans them on the calling thread, and SendAsync
 * queues the result for the main thread, where SendEvent builds the event. SendWriteFailureAsync
 * queues its own job instead, because it reads the free disk space there, and it returns a task
 * for the outcome. Two process-wide counters limit repeated reports, and the length-limit setting
 * is cached under _cacheLock once the configuration has loaded.
 */
#include "sdk/persistence/storage/analytic_events.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/platform/app_paths.h"
#include "engine/platform/file_system.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/native/config/i_config_controller.h"
#include "sdk/persistence/storage/migration.h"
#include "sdk/persistence/storage/task_extensions.h"

namespace Quillfern::LocalData {

namespace {
// Shared by every AnalyticEvents object in the process, so a new object does not reopen the
// limits; ResetProcessLimits does.
std::atomic<bool> OutOfDiskSpaceEventSent{false};
std::atomic<int> IncorrectNamingSentCount{0};

// The separator goes before each part but the first: {"a", "b"} gives "a | b", and an empty list
// gives an empty string.
std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        out += (i == 0 ? "" : " | ") + parts[i];
    }
    return out;
}

// Two decimals in units of 1024 bytes: 1536 gives "1.50 KB".
std::string Kilobytes(double bytes) {
    return fmt::format("{:.2f} KB", static_cast<float>(bytes * (1.0 / 1024)));
}

// Composes the event and sends it. Main thread.
void SendEvent(const std::optional<std::string>& source, const std::string& reason,
               const std::optional<std::string>& message) {
    auto& event = Native::QuillFernAnalytics::Create("game_handled_exception")
                      .AddParam("module", std::string_view("local_data_storage"))
                      .AddParam("version", std::string_view("1.1.0"));
    if (source) {
        event.AddParam("source", *source);
    }
    event.AddParam("reason", reason);
    if (message) {
        event.AddParamWithValidation("message", std::string_view(*message));
    }
    event.Send(false, "SendAsync");
}

// Hands the event to the main thread.
void SendAsync(std::optional<std::string> source, std::string reason, std::optional<std::string> message) {
    // The job owns its strings, since the caller's are gone by the time the main thread runs it.
    Core::MainThreadDispatcher::EnqueueStatic(
        [source = std::move(source), reason = std::move(reason), message = std::move(message)] {
            try {
                SendEvent(source, reason, message);
            } catch (const std::exception&) {
                // Analytics that cannot take a report must not break the frame.
            }
        });
}
}  // namespace

std::string_view ToString(MigrationFailureReason reason) {
    switch (reason) {
        case MigrationFailureReason::InvalidMigrationInfo:
            return "InvalidMigrationInfo";
        case MigrationFailureReason::DataAlreadyExistsOnDisk:
            return "DataAlreadyExistsOnDisk";
        default:
            return "Undefined";
    }
}

AnalyticEvents::AnalyticEvents(LocalStorageServices services)
    : _services(std::move(services)), _disk(_services.DiskSpace) {
    // A path given in the services wins over the platform's own.
    _persistentDataPath =
        _services.PersistentDataPath.empty() ? Engine::AppPaths::PersistentDataPath() : _services.PersistentDataPath;
    // As a folder prefix only ("<home>/"), so "/home/al" never touches "/home/alice".
    if (const char* home = std::getenv("HOME"); home != nullptr && std::string_view(home).size() > 1) {
        // The size test above leaves out a HOME of "/", which as a prefix would turn every slash
        // of a message into "~/".
        _homePath = std::string(home);
        if (_homePath.back() != '/') {
            _homePath += '/';
        }
    }
}

void AnalyticEvents::ResetProcessLimits() {
    OutOfDiskSpaceEventSent = false;
    IncorrectNamingSentCount = 0;
}

std::string AnalyticEvents::ExtractRelativePath(const std::string& path) const {
    if (path.empty()) {
        return {};
    }
    if (_persistentDataPath.empty()) {
        return path;
    }
    return Engine::FileSystem::RelativePath(_persistentDataPath, path);
}

// Gives "message | stack trace", or an empty string without an error, so the formatted messages
// keep their last column.
std::string AnalyticEvents::ExtractExceptionMessage(const std::optional<StorageError>& error) {
    return error ? error->Message + " | " + error->StackTrace : std::string();
}

// Until a loaded configuration is found, each call looks again and answers true without caching
// it. The lock is held while FindConfig runs, so FindConfig must not call back into this method.
bool AnalyticEvents::IsLengthLimitEnabled() {
    std::lock_guard guard(_cacheLock);
    if (_isConfigLoaded) {
        return _isLengthLimitEnabled;
    }
    std::shared_ptr<const Native::IConfigController> config;
    try {
        config = _services.FindConfig ? _services.FindConfig() : nullptr;
    } catch (const std::exception&) {
        config = nullptr;
    }
    if (!config || !config->IsConfigLoaded()) {
        return true;
    }
    _isLengthLimitEnabled = config->GetConfigValue<int>(LimitLogsParamName, 1) == 1;
    // Set after the value has been read: if the read throws, the next call tries again instead of
    // trusting an unset value.
    _isConfigLoaded = true;
    return _isLengthLimitEnabled;
}

namespace {
// An empty search text would match at every position and the loop would not end. The search
// resumes behind the inserted text, so a replacement that itself contains the search text is not
// replaced again.
void ReplaceAll(std::string& text, const std::string& what, std::string_view with) {
    if (what.empty()) {
        return;
    }
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}
}  // namespace

// The rules are a copy by value, so a queued job can apply them without this object.
AnalyticEvents::MessageRules AnalyticEvents::CurrentMessageRules() {
    return {_persistentDataPath, _homePath, IsLengthLimitEnabled()};
}

// The order matters when the data path lies under the home folder. With home "/home/al/" and data
// path "/home/al/game", "/home/al/game/a.dat" becomes "_persistentDataPath/a.dat"; replacing home
// first would give "~/game/a.dat", and the data path would no longer match. Cutting comes last, so
// the limit counts the replaced text and no path is cut before it can be recognised.
std::string AnalyticEvents::ApplyMessageRules(std::string message, const MessageRules& rules) {
    ReplaceAll(message, rules.PersistentDataPath, "_persistentDataPath");
    ReplaceAll(message, rules.HomePath, "~/");
    if (rules.LengthLimit && message.size() > DefaultLengthLimit) {
        message.resize(DefaultLengthLimit);
    }
    return message;
}

std::string AnalyticEvents::ValidateMessage(std::string message) {
    return ApplyMessageRules(std::move(message), CurrentMessageRules());
}

// The reason passes through unchanged, so callers give fixed words. An absent source or message
// stays absent and its parameter is left out of the event.
void AnalyticEvents::Send(std::optional<std::string> source, std::string reason, std::optional<std::string> message) {
    if (source) {
        source = ValidateAnalyticValue(std::move(*source));
    }
    if (message) {
        message = ValidateMessage(std::move(*message));
    }
    SendAsync(std::move(source), std::move(reason), std::move(message));
}

void AnalyticEvents::SendReadFailure(const ReadResult& result) {
    // A cancelled read is not reported as a failure.
    if (result.FailureReason == ReadFailureReason::OperationCanceled) {
        return;
    }
    Send(ExtractRelativePath(result.BackupsRing.FullPath()), "read_failure",
         fmt::format("failure: {0} | backups: {1} | {2}", ToString(result.FailureReason), result.BackupsRing.Count(),
                     ExtractExceptionMessage(result.Exception)));
}

// Takes the result of the main file, not of the backup: the message tells why a backup was needed
// at all.
void AnalyticEvents::SendBackupSuccessfullyRestored(const ReadResult& mainResult, const std::string& fullPath) {
    Send(ExtractRelativePath(fullPath), "restore_backup_success",
         fmt::format("main failure: {0}  | {1}", ToString(mainResult.FailureReason),
                     ExtractExceptionMessage(mainResult.Exception)));
}

void AnalyticEvents::SendBackupRestoreFailure(const ReadResult& result, const std::string& fullPath) {
    Send(ExtractRelativePath(fullPath), "restore_backup_failure",
         fmt::format("failure: {0}  | {1}", ToString(result.FailureReason), ExtractExceptionMessage(result.Exception)));
}

void AnalyticEvents::SendAllBackupsRestoreFailure(const std::string& fullPath) {
    Send(ExtractRelativePath(fullPath), "all_backups_restore_failure", std::nullopt);
}

void AnalyticEvents::SendDeserializationFailure(const std::string& fullPath) {
    Send(ExtractRelativePath(fullPath), "deserialization_failure", std::nullopt);
}

// Sends the error's message alone, without the stack trace that read and write failures carry.
void AnalyticEvents::SendDeleteFailure(const StorageError& error, const std::string& filePath) {
    Send(ExtractRelativePath(filePath), "delete_failure", error.Message);
}

// The task ends once the main-thread job has sent the event, and carries the exception if that job
// fails. A report that is skipped gives a task already completed.
Engine::Task<void> AnalyticEvents::SendWriteFailureAsync(const WriteResult& result, const std::string& fullPath,
                                                         std::optional<size_t> dataSize) {
    if (result.FailureReason == WriteFailureReason::OperationCanceled) {
        return Engine::Task<void>::Completed();
    }
    // exchange returns the earlier value, so the first full-disk failure sees false and goes on,
    // and later ones see true and stop. The reason is tested first, so other failures do not use
    // up this single report.
    if (result.FailureReason == WriteFailureReason::OutOfDiskSpace && OutOfDiskSpaceEventSent.exchange(true)) {
        return Engine::Task<void>::Completed();
    }
    // Everything but the free space is composed here.
    const std::string size = dataSize ? Kilobytes(static_cast<double>(*dataSize)) : "undefined";
    // The message is split in two around the free space, which is known only when the job runs.
    std::string head = fmt::format("failure: {0} | available: ", ToString(result.FailureReason));
    std::string tail = fmt::format(" | file size: {0} | {1}", size, ExtractExceptionMessage(result.Exception));
    std::string source = ValidateAnalyticValue(ExtractRelativePath(fullPath));
    // Taken now because the job captures copies and not this object, which may be gone by then.
    MessageRules rules = CurrentMessageRules();
    QueuedTaskSource<void> done;
    auto task = done.GetTask();
    Core::MainThreadDispatcher::EnqueueStatic([disk = _disk, rules = std::move(rules), head = std::move(head),
                                               tail = std::move(tail), source = std::move(source), done]() mutable {
        // Whatever is thrown, by the disk query too, ends in the task and not in the main thread's
        // loop.
        try {
            const std::string free = Kilobytes(static_cast<double>(disk.GetAvailableBytesSync()));
            // The rules run over the joined text, so the length limit covers the free-space figure
            // as well.
            SendEvent(source, "write_failure", ApplyMessageRules(head + free + tail, rules));
            done.Source().TrySetResult();
        } catch (...) {
            done.Source().TrySetException(std::current_exception());
        }
    });
    return task;
}

void AnalyticEvents::SendWriteFailure(const WriteResult& result, const std::string& fullPath,
                                      std::optional<size_t> dataSize) {
    (void)CatchAndLogFaulted(SendWriteFailureAsync(result, fullPath, dataSize), weak_from_this());
}

void AnalyticEvents::SendIncorrectBackupNamingError(const std::vector<std::string>& paths) {
    // fetch_add returns the count before this call: with a limit of 3, the calls that see 0, 1 and
    // 2 are sent and the one that sees 3 is dropped.
    if (IncorrectNamingSentCount.fetch_add(1) >= IncorrectNamingSentLimit) {
        return;
    }
    std::vector<std::string> relative;
    for (const auto& p : paths) {
        relative.push_back(ExtractRelativePath(p));
    }
    Send(Join(relative), "incorrect_backup_naming_failure", std::nullopt);
}

void AnalyticEvents::SendMigrationFailure(const MigrationInfo& info, MigrationFailureReason reason,
                                          const std::optional<StorageError>& error) {
    // Tells a missing path list ("null") from an empty one, which gives an empty source.
    std::string source = "null";
    if (info.FullPathsFromEarlyToLate) {
        std::vector<std::string> relative;
        for (const auto& p : *info.FullPathsFromEarlyToLate) {
            relative.push_back(ExtractRelativePath(p));
        }
        source = Join(relative);
    }
    Send(source, "migration_failure",
         fmt::format("failure: {0} | target file name: {1} | target directory: {2} | {3}", ToString(reason),
                     info.TargetFileName, ExtractRelativePath(info.TargetDirectory),
                     error ? error->Message : std::string()));
}

void AnalyticEvents::SendIncorrectPathOnDataWrapperCreation(const std::string& directory, const std::string& fileName,
                                                            const std::string& wrapperName, const std::string& error) {
    // The directory goes in as it was given, since it may be malformed; Send still replaces the
    // data path and the home folder in the message.
    Send(std::nullopt, "incorrect_path_on_data_wrapper_creation",
         fmt::format("directory: {0} | file name: {1} | wrapper name: {2} | {3}", directory, fileName, wrapperName,
                     error));
}

void AnalyticEvents::SendUnexpectedTaskException(const std::string& error) {
    // Keeps the "message | stack trace" form, with the second part empty.
    Send(std::nullopt, "unexpected_task_exception", error + " | ");
}

}  // namespace Quillfern::LocalData
