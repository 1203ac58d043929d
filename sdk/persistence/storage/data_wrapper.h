#pragma once
// Data wrappers: typed handles on one logical file of the local storage.
// A module derives from LazyDataWrapper<T> (or DataWrapperBase<T>) and
// supplies Create, TryDeserialize, Serialize and ValidateDataAfterRead;
// LocalStorage::CreateDataWrapper makes and initializes it.
//
//   class ProfileWrapper : public LazyDataWrapper<Profile> {
//   protected:
//       Profile Create() override { return {}; }
//       bool TryDeserialize(const std::vector<uint8_t>& b, Profile& out) override {...}
//       std::vector<uint8_t> Serialize(const Profile& p) override {...}
//       void ValidateDataAfterRead(Profile&) override {}
//   };
//
// A read takes the newest copy that deserializes, then older ones; when none
// does, OnReadFailed decides (by default a new record). Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/persistence/storage/local_storage_io.h"
#include "sdk/persistence/storage/task_extensions.h"

namespace Quillfern::LocalData {

template <typename T>
struct DeserializationResult {
    DeserializationResult(const ReadResult& read, std::optional<T> data)
        : IsSuccess(read.IsSuccess && data.has_value()),
          Data(std::move(data)),
          FailureReason(read.FailureReason),
          Exception(read.Exception) {}

    bool IsSuccess;
    std::optional<T> Data;
    ReadFailureReason FailureReason;
    std::optional<StorageError> Exception;
};

// The untyped base through which the storage initializes a wrapper.
class IDataWrapper : public std::enable_shared_from_this<IDataWrapper> {
public:
    virtual ~IDataWrapper() = default;

protected:
    friend class LocalStorage;
    virtual void Initialize(std::shared_ptr<LocalStorageIO> io, std::shared_ptr<AnalyticEvents> analytic,
                            std::string fullPath) = 0;
};

template <typename T>
class DataWrapperBase : public IDataWrapper {
public:
    // Forgets the cached record and deletes every copy (after queued writes).
    void Delete() {
        _data.reset();
        _io->DeleteFileWithBackups(_path);
    }
    [[nodiscard]] bool IsExistsOnDisk() const { return _io->IsExists(_path); }
    [[nodiscard]] const std::string& FullPath() const { return _path; }

protected:
    void Initialize(std::shared_ptr<LocalStorageIO> io, std::shared_ptr<AnalyticEvents> analytic,
                    std::string fullPath) override {
        _io = std::move(io);
        _analytic = std::move(analytic);
        _path = std::move(fullPath);
        OnInitialize();
    }

    virtual T Create() = 0;
    // True with the record when the bytes hold one.
    virtual bool TryDeserialize(const std::vector<uint8_t>& bytes, T& data) = 0;
    virtual std::vector<uint8_t> Serialize(const T& data) = 0;
    // Called with every record read successfully; may repair it.
    virtual void ValidateDataAfterRead(T& data) = 0;
    virtual T OnReadFailed(const DeserializationResult<T>& /*result*/) { return Create(); }
    virtual void OnWriteFailed(const WriteResult& /*result*/) {}
    virtual void OnInitialize() {}

    WriteResult Write(const T& data) {
        const auto bytes = Serialize(data);
        auto result = _io->Write(_path, bytes);
        if (!result.IsSuccess) {
            OnWriteFailed(result);
        }
        return result;
    }

    // Serializes now (a snapshot of the record), writes on a worker thread;
    // a failure runs OnWriteFailed on the main thread before the task ends.
    Engine::Task<WriteResult> WriteAsync(const T& data, Engine::CancellationToken token = {}) {
        return ReportedOnMainThread(_io->WriteAsync(_path, Serialize(data), token), token);
    }

    // As WriteAsync, but a later call replaces these bytes while the write has
    // not started: records written several times in a row reach the disk once.
    Engine::Task<WriteResult> WriteLatestAsync(const T& data) {
        return ReportedOnMainThread(_io->WriteLatestAsync(_path, Serialize(data)), {});
    }

    DeserializationResult<T> HandleReadResult(const ReadResult& read) {
        if (read.IsSuccess) {
            T data{};
            if (TryDeserialize(read.Bytes, data)) {
                return DeserializationResult<T>(read, std::move(data));
            }
            if (auto restored = TryRestoreFromBackups(read)) {
                return std::move(*restored);
            }
        }
        return DeserializationResult<T>(read, std::nullopt);
    }

    T ExtractAndValidateData(DeserializationResult<T> result) {
        if (result.IsSuccess) {
            T data = std::move(*result.Data);
            ValidateDataAfterRead(data);
            return data;
        }
        return OnReadFailed(result);
    }

    std::optional<T> _data;
    std::shared_ptr<LocalStorageIO> _io;
    std::shared_ptr<AnalyticEvents> _analytic;
    std::string _path;

private:
    // The write's task, ended on the main thread after OnWriteFailed when the write failed.
    Engine::Task<WriteResult> ReportedOnMainThread(Engine::Task<WriteResult> write, Engine::CancellationToken token) {
        QueuedTaskSource<WriteResult> source;
        auto done = source.GetTask();
        std::weak_ptr<IDataWrapper> weak = weak_from_this();
        write.ContinueWith([weak, source, token](const Engine::Task<WriteResult>& task) mutable {
            if (task.IsFaulted()) {
                source.Source().TrySetException(task.Exception());
                return;
            }
            const WriteResult result = task.Result();
            if (result.IsSuccess) {
                source.Source().TrySetResult(result);
                return;
            }
            Core::MainThreadDispatcher::EnqueueStatic([weak, source, token, result]() mutable {
                if (token.IsCancellationRequested()) {
                    source.Source().TrySetCanceled();
                    return;
                }
                if (auto self = std::static_pointer_cast<DataWrapperBase>(weak.lock())) {
                    self->OnWriteFailed(result);
                }
                source.Source().TrySetResult(result);
            });
        });
        return done;
    }

    std::optional<DeserializationResult<T>> TryRestoreFromBackups(const ReadResult& main) {
        auto next = main.GetBackups();
        while (auto copy = next()) {
            T data{};
            if (TryDeserialize(copy->Bytes, data)) {
                _analytic->SendBackupSuccessfullyRestored(main, _path);
                return DeserializationResult<T>(*copy, std::move(data));
            }
        }
        return std::nullopt;
    }
};

template <typename T>
class LazyDataWrapper : public DataWrapperBase<T> {
public:
    // The record: read on first use (newest copy that deserializes, then
    // older ones, else OnReadFailed), then kept.
    T& Data() {
        if (!this->_data) {
            this->_data = ReadOrCreate();
        }
        return *this->_data;
    }
    WriteResult Write() { return DataWrapperBase<T>::Write(Data()); }
    // A failure of the task is reported (unexpected task error) and passed on.
    Engine::Task<WriteResult> WriteAsync(Engine::CancellationToken token = {}) {
        return CatchAndLogFaulted(DataWrapperBase<T>::WriteAsync(Data(), token), this->_analytic);
    }
    Engine::Task<WriteResult> WriteLatestAsync() {
        return CatchAndLogFaulted(DataWrapperBase<T>::WriteLatestAsync(Data()), this->_analytic);
    }

private:
    T ReadOrCreate() {
        if (!this->_io->IsExists(this->_path)) {
            return this->Create();
        }
        return this->ExtractAndValidateData(this->HandleReadResult(this->_io->Read(this->_path)));
    }
};

}  // namespace Quillfern::LocalData
