#pragma once

#include <stdexcept>
#include <string>

namespace Quillfern::Native {

// A service was queried before its data arrived (a programming error).
class QuillInitializationException : public std::runtime_error {
public:
    QuillInitializationException() : std::runtime_error("QuillInitializationException") {}
    explicit QuillInitializationException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Quillfern::Native
