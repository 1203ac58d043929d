#pragma once
// EventPreparationLazyDataWrapper<T>: the common base of the preparation
// event's data controllers. Over the storage's lazily read wrapper it adds
// synchronous saving with validation (`Save`), saving when the play session
// reaches may_stop or stopped, and the "game_handled_exception" reports of
// failed reads (then a new record) and writes (the data in memory stays and
// goes out with the next save). T is a container record of the preparation
// event; a record that cannot be written (an absent nested record despite the
// validation) is refused as empty data and reported, never thrown.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/subscription.h"
#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"
#include "sdk/events/types/preparation/data/preparation_data_paths.h"
#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/storage/data_wrapper.h"

namespace Quillfern::Event::Preparation {

template <Serializer::ContainerRecord T>
class EventPreparationLazyDataWrapper : public LocalData::LazyDataWrapper<T> {
public:
    using Container = Serializer::GeneratedContainer<T>;

    // Validates the current data and writes it as the next copy. A storage
    // that throws (its folder cannot be made) counts as a failed write.
    LocalData::WriteResult Save() {
        ValidateData(this->Data());
        try {
            return this->Write();
        } catch (const std::exception& e) {
            auto result = LocalData::WriteResult::FromFailure(LocalData::WriteFailureReason::Undefined,
                                                              this->FullPath(), LocalData::StorageError{e.what(), {}});
            OnWriteFailed(result);
            return result;
        }
    }

    using LocalData::LazyDataWrapper<T>::Initialize;
    // Keeps the full path for reports and follows the play session.
    void Initialize(const std::string& fullPath) {
        _fullPath = fullPath;
        if (auto* app = PreparationDataSession::AppController()) {
            _onSessionStateChanged =
                app->SessionStateChanged().Subscribe([this](Native::QuillSessionState s) { OnSessionStateChanged(s); });
        }
    }

    void OnSessionStateChanged(Native::QuillSessionState state) {
        if (state == Native::QuillSessionState::may_stop || state == Native::QuillSessionState::stopped) {
            Save();
        }
    }

    [[nodiscard]] const std::string& FullPathForReports() const { return _fullPath; }

    // The record's type name as the reports give it.
    static std::string RecordTypeName() {
        return "Quillfern.Event.Preparation." + std::string(Serializer::DefinitionOf<T>.Name);
    }

protected:
    // Replaces absent parts with empty ones.
    virtual void ValidateData(T& data) = 0;

    void ValidateDataAfterRead(T& data) override { ValidateData(data); }

    // A new record with its defaults, validated.
    T Create() override {
        T data;
        ValidateData(data);
        return data;
    }

    // `flags` with the bit of `flag` set or cleared.
    template <typename E>
    static std::uint64_t WithFlag(std::uint64_t flags, E flag, bool on) {
        const auto bit = static_cast<std::uint64_t>(flag);
        return on ? (flags | bit) : (flags & ~bit);
    }

    bool TryDeserialize(const std::vector<std::uint8_t>& bytes, T& data) override {
        std::optional<T> read;
        Serializer::SerializerError error;
        if (!Container::DeserializeContainerSafe(bytes, read, error) || !read) {
            return false;
        }
        data = std::move(*read);
        return true;
    }

    std::vector<std::uint8_t> Serialize(const T& data) override {
        std::vector<std::uint8_t> bytes;
        Serializer::SerializerError error;
        Container::SerializeContainerSafe(data, bytes, error);
        return bytes;  // empty on failure: the storage refuses it as DataIsEmpty
    }

    T OnReadFailed(const LocalData::DeserializationResult<T>& result) override {
        EventPreparationAnalytics::GameHandledException(_fullPath, Events::Core::ExceptionReason::read_exception,
                                                        RecordTypeName(), LocalData::ToString(result.FailureReason));
        return this->Create();
    }

    void OnWriteFailed(const LocalData::WriteResult& result) override {
        EventPreparationAnalytics::GameHandledException(_fullPath, Events::Core::ExceptionReason::write_exception,
                                                        RecordTypeName(), LocalData::ToString(result.FailureReason));
    }

    // Stores `value` and saves when it differs from `field`.
    template <typename V>
    void SetAndSaveIfChanged(V& field, const V& value) {
        if (field != value) {
            field = value;
            Save();
        }
    }

private:
    std::string _fullPath;
    Core::Subscription _onSessionStateChanged;
};

}  // namespace Quillfern::Event::Preparation
