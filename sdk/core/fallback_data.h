#pragma once
// Error records: how content, download and storage flows tell their callers
// why something could not be done. Each has a code and a one-line JSON text
// form; texts in it are JSON-escaped, so callers may embed or parse it.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "sdk/core/type_key.h"

namespace Quillfern::Core {

enum class FallbackReason : std::int32_t {
    None = 0,
    Storage = 10001,
    Network = 10002,
    Exception = 10003,
    Message = 10004,
    Server = 10005,
};

class IFallbackData {
    QF_TYPE(IFallbackData);
    virtual ~IFallbackData() = default;
    [[nodiscard]] virtual int Code() const = 0;
    [[nodiscard]] virtual std::string ToString() const = 0;
};

using FallbackDelegate = std::function<void(const std::shared_ptr<IFallbackData>&)>;

class StorageFallbackData final : public IFallbackData {
    QF_TYPE(StorageFallbackData, IFallbackData);
    std::int64_t RequiredStorageSpace = 0;
    std::int64_t AvailableSpace = 0;
    [[nodiscard]] int Code() const override { return static_cast<int>(FallbackReason::Storage); }
    [[nodiscard]] std::string ToString() const override;
};

class NetworkFallbackData final : public IFallbackData {
    QF_TYPE(NetworkFallbackData, IFallbackData);
    [[nodiscard]] int Code() const override { return static_cast<int>(FallbackReason::Network); }
    [[nodiscard]] std::string ToString() const override;
};

class ExceptionFallbackData final : public IFallbackData {
    QF_TYPE(ExceptionFallbackData, IFallbackData);
    ExceptionFallbackData() = default;
    explicit ExceptionFallbackData(std::exception_ptr exception) : Exception(std::move(exception)) {}
    std::exception_ptr Exception;
    [[nodiscard]] int Code() const override { return static_cast<int>(FallbackReason::Exception); }
    // The message of the held error; empty when there is none.
    [[nodiscard]] std::string ExceptionMessage() const;
    [[nodiscard]] std::string ToString() const override;
};

class MessageFallbackData final : public IFallbackData {
    QF_TYPE(MessageFallbackData, IFallbackData);
    MessageFallbackData() = default;
    explicit MessageFallbackData(std::string message) : Message(std::move(message)) {}
    std::string Message;
    [[nodiscard]] int Code() const override { return static_cast<int>(FallbackReason::Message); }
    [[nodiscard]] std::string ToString() const override;
};

class ServerFallbackData final : public IFallbackData {
    QF_TYPE(ServerFallbackData, IFallbackData);
    std::string Url;
    std::int32_t ServerCode = 0;
    std::string Message;
    std::int32_t Time1s = 0;
    [[nodiscard]] int Code() const override { return static_cast<int>(FallbackReason::Server); }
    [[nodiscard]] std::string ToString() const override;
};

}  // namespace Quillfern::Core
