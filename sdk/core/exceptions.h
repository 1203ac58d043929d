#pragma once
// The exception types of the container and the start protocol. Each carries
// only its message; the messages are fixed texts that callers and tests may
// compare.

#include <stdexcept>
#include <string>
#include <utility>

namespace Quillfern::Core {

// A programming error in how an operation was called.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message) : std::invalid_argument(message) {}
};

// A required argument was null. ParamName() names it (may be empty).
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName = {})
        : ArgumentException(paramName.empty() ? std::string("Value cannot be null.")
                                              : "Value cannot be null. (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName)) {}
    [[nodiscard]] const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

// An argument outside its allowed range. ParamName() names it.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string paramName)
        : ArgumentException("Specified argument was out of the range of valid values. (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName)) {}
    [[nodiscard]] const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

// An object could not be converted to the type asked for.
class InvalidCastException : public std::logic_error {
public:
    explicit InvalidCastException(const std::string& message) : std::logic_error(message) {}
};

#define QF_DECLARE_MESSAGE_EXCEPTION(Name)                                         \
    class Name : public std::runtime_error {                                       \
    public:                                                                        \
        explicit Name(const std::string& message) : std::runtime_error(message) {} \
    }

// A type bound a second time in one context; the message is its full name.
QF_DECLARE_MESSAGE_EXCEPTION(QMultipleInstanceException);
// A context registered twice; the message is the context class's short name.
QF_DECLARE_MESSAGE_EXCEPTION(QMultipleContextException);
// A service started or declared ready twice.
QF_DECLARE_MESSAGE_EXCEPTION(QMultipleInitializationException);
// A bad dependency handed to a resolver.
QF_DECLARE_MESSAGE_EXCEPTION(QDependencyException);
// A service or context used before it initialised; the message is a short
// class name.
QF_DECLARE_MESSAGE_EXCEPTION(QNotInitializedException);

#undef QF_DECLARE_MESSAGE_EXCEPTION

}  // namespace Quillfern::Core
