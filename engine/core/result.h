#pragma once
// Result<T>: the value of a fallible operation on outside data, or the reason
// it failed. Used by file operations and by parsers of files, packages and
// server answers, which report problems instead of throwing across module
// boundaries. Value() is for a result that is Ok() and ErrorMessage() for one
// that is not; check Ok() first.

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Engine {

struct Error {
    std::string Message;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : _state(std::move(value)) {}      // NOLINT: implicit by design
    Result(Error error) : _state(std::move(error)) {}  // NOLINT

    static Result Fail(std::string message) { return Result(Error{std::move(message)}); }

    [[nodiscard]] bool Ok() const { return std::holds_alternative<T>(_state); }
    explicit operator bool() const { return Ok(); }

    T& Value() & { return std::get<T>(_state); }
    const T& Value() const& { return std::get<T>(_state); }
    T&& Value() && { return std::get<T>(std::move(_state)); }
    T* operator->() { return &std::get<T>(_state); }
    const T* operator->() const { return &std::get<T>(_state); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }

    [[nodiscard]] const std::string& ErrorMessage() const { return std::get<Error>(_state).Message; }

private:
    std::variant<T, Error> _state;
};

// Result of an operation with no value.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : _error(std::move(error)) {}  // NOLINT

    static Result Fail(std::string message) { return Result(Error{std::move(message)}); }

    [[nodiscard]] bool Ok() const { return !_error.has_value(); }
    explicit operator bool() const { return Ok(); }
    [[nodiscard]] const std::string& ErrorMessage() const { return _error->Message; }

private:
    std::optional<Error> _error;
};

}  // namespace Engine
