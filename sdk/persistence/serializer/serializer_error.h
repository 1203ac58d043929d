#pragma once
// Errors raised by the binary serializer. Every failure of a read or write is
// thrown as a SerializerException; the Safe container operations and the
// facades catch it and hand back a SerializerError value instead.

#include <stdexcept>
#include <string>

namespace Quillfern::Serializer {

// The kind of a serializer failure, matching the error classes callers may
// want to tell apart.
enum class SerializerErrorKind {
    General,               // wrong marker, too-long values, repeated keys, unknown skipped type...
    UnsupportedOperation,  // a container version byte other than 1
    Argument,              // a class record missing from the stored description
    NullReference,         // an absent record given to a strict writer
    OutOfRange,            // an access outside the buffer (input cut short)
};

// The value form of a failure, as the Safe operations return it.
struct SerializerError {
    SerializerErrorKind Kind = SerializerErrorKind::General;
    std::string Message;
};

class SerializerException : public std::runtime_error {
public:
    SerializerException(SerializerErrorKind kind, const std::string& message)
        : std::runtime_error(message), _kind(kind) {}

    [[nodiscard]] SerializerErrorKind Kind() const { return _kind; }
    [[nodiscard]] SerializerError ToError() const { return {_kind, what()}; }

private:
    SerializerErrorKind _kind;
};

}  // namespace Quillfern::Serializer
