#pragma once
// The harrowdeck command line: a table of options, each with its value's
// name, its help line and the function that checks and stores the value.
// A new option is one more row in the table (options.cpp).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/device_profile.h"

namespace App {

struct Options {
    long frames = -1;  // -1: run until quit
    const Engine::DeviceProfile* device = &Engine::DeviceProfiles().front();
    std::string dataDir;
    std::string nativeConfig;
    std::string screenshot;               // written at the end of the run when set
    std::optional<std::string> language;  // none: the device languages
    std::optional<std::string> services;  // none: the server settings' address
    // "GameEditor" or "TestScene": start in that development scene instead of the start-up.
    std::optional<std::string> startScene;
};

// The largest --frames value (about two days at 60 frames a second).
inline constexpr long MaxFrames = 10'000'000;

struct OptionRow {
    std::string_view name;   // "--frames"
    std::string_view value;  // "N"
    std::string_view help;
    // Stores the value; false, with the reason in `why`, when it is not valid.
    bool (*apply)(std::string_view value, Options& options, std::string& why);
};

[[nodiscard]] std::span<const OptionRow> OptionTable();

// Reads argv[1..argc); empty on success, else the error, naming the option.
[[nodiscard]] std::optional<std::string> ParseOptions(int argc, const char* const* argv, Options& options);

// The usage text: one line per option.
[[nodiscard]] std::string UsageText();

}  // namespace App
