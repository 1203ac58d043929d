#pragma once
// The kinds of message the engine's log reports.

namespace Harrowdeck::Tools {

enum class LogMessageType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

}  // namespace Harrowdeck::Tools
