#pragma once
// The few java.lang objects the game builds through raw calls: exceptions
// with stack frames, for crash reports.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "nativesdk/internal/stand_in_class.h"

namespace NativeSdk {

class StackFrameObject : public Engine::Android::NativeObject {
public:
    StackFrameObject(std::string cls, std::string method, std::string file, std::int32_t line);
    [[nodiscard]] nlohmann::json ToJson() const;

private:
    std::string _class, _method, _file;
    std::int32_t _line;
};

class ExceptionObject : public Engine::Android::NativeObject {
public:
    explicit ExceptionObject(std::string message);
    [[nodiscard]] std::string Message() const;
    // The frames set through setStackTrace, as JSON objects.
    [[nodiscard]] nlohmann::json Frames() const;
    [[nodiscard]] nlohmann::json ToJson() const;

private:
    mutable std::mutex _mutex;
    std::string _message;
    nlohmann::json _frames = nlohmann::json::array();
};

}  // namespace NativeSdk
