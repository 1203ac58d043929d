#pragma once
// Handled-failure reports of the serializer: "game_handled_exception" events
// of module "serializer", version "1.4.0".

#include <optional>
#include <string>
#include <string_view>

namespace Quillfern::Serializer::Analytics {

enum class Events { game_handled_exception = 0 };
enum class Parameters { module = 0, version = 1, source = 2, reason = 3, message = 4 };
enum class GameHandledException { parse_error = 0, serialize_error = 1 };

inline constexpr std::string_view ModuleName = "serializer";
inline constexpr std::string_view ModuleVersion = "1.4.0";

[[nodiscard]] std::string_view ToString(GameHandledException reason);

// Sends the event with "module", "version", "source", "reason", then
// "object" and "message" only when present, without consent parameters.
void SendGameHandledException(std::string_view source, GameHandledException reason,
                              const std::optional<std::string>& object, const std::optional<std::string>& message);

// The current call stack as text, one frame per line, each frame's module
// named by its file name only (StripFramePath): reports leave the device,
// and the folders the app is installed in are the player's.
[[nodiscard]] std::string CurrentStackTrace();

// A frame as the C library writes it ("/opt/x/libfoo.so(sym+0x1) [0x7f...]")
// with the module's folders left out ("libfoo.so(sym+0x1) [0x7f...]").
[[nodiscard]] std::string StripFramePath(std::string_view frame);

}  // namespace Quillfern::Serializer::Analytics
