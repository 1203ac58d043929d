#pragma once
// Runs a program directly (no shell), with its arguments as separate words,
// and captures its standard output.

#include <string>
#include <vector>

namespace Quillfern::QFR {

struct ToolRun {
    int ExitCode = -1;  // -1 when the program could not be started or did not exit normally
    std::string Output;
};

[[nodiscard]] ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace Quillfern::QFR
