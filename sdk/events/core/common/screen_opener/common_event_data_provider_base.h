#pragma once
// CommonEventDataProviderBase<T>: one persisted record of an event type, kept
// in one file of the type's syncable area (its files provider). Read never
// fails: a missing file gives fresh data silently; an unreadable, empty or
// undecodable file is reported as a handled error naming the path and also
// gives fresh data. Save writes the whole file at once (the provider's saves
// replace the file atomically), so a failed save leaves the old file whole.
//
//   class Progress : public CommonEventDataProviderBase<ProgressRecord> { ... };
//   progress.Initialize("quest_progress", "progress.bin");
//   progress.Read();
//   progress.Data().Level = 3;
//   progress.Save();

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/packages/common_event_binary_files_provider.h"

namespace Quillfern::Events::Core {

template <typename T>
class CommonEventDataProviderBase {
public:
    explicit CommonEventDataProviderBase(std::shared_ptr<CommonEventBinaryFilesProvider> files)
        : _files(std::move(files)) {}
    virtual ~CommonEventDataProviderBase() = default;

    void Initialize(std::string analyticsSubject, std::string path) {
        _analyticsSubject = std::move(analyticsSubject);
        _path = std::move(path);
    }

    [[nodiscard]] T& Data() { return _data; }
    [[nodiscard]] const T& Data() const { return _data; }
    void SetData(T data) { _data = std::move(data); }

    void Read() {
        if (!_files || !_files->IsFileExistsSyncable(_path)) {
            CreateNewData();
            return;
        }
        std::vector<std::uint8_t> bytes;
        std::string error;
        if (!_files->TryGetFileBytesSyncable(_path, bytes, error)) {
            Report(ExceptionReason::read_exception, error);
        } else if (bytes.empty()) {
            Report(ExceptionReason::read_exception, "data bytes are empty");
        } else {
            T record{};
            if (TryDeserialize(bytes, record, error)) {
                _data = std::move(record);
                AfterRead();
                return;
            }
            Report(ExceptionReason::parse_error, "deserialize error: " + error);
        }
        CreateNewData();
    }

    void Save() {
        if (!_files) return;
        const std::vector<std::uint8_t> bytes = Serialize(_data);
        std::string error;
        if (!_files->TrySaveFileSyncable(_path, bytes, error)) Report(ExceptionReason::write_exception, error);
    }

protected:
    // Sets Data to a fresh record.
    virtual void CreateNewData() = 0;
    virtual bool TryDeserialize(const std::vector<std::uint8_t>& bytes, T& record, std::string& error) = 0;
    [[nodiscard]] virtual std::vector<std::uint8_t> Serialize(const T& record) = 0;
    virtual void AfterRead() {}

    std::string _analyticsSubject;
    std::string _path;

private:
    void Report(ExceptionReason reason, const std::string& message) const {
        EventsCoreAnalytics::GameHandledExceptionInternal(_path, reason, _analyticsSubject, message);
    }

    std::shared_ptr<CommonEventBinaryFilesProvider> _files;
    T _data{};
};

}  // namespace Quillfern::Events::Core
