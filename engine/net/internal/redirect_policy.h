#pragma once
// Which redirects a request follows: only to the host it was sent to (any
// port, as an upgrade to https moves it), never from https to http, and only
// to http or https. The request's own headers (the device's ids among them)
// and body therefore never reach a host they were not meant for, and a
// secure exchange is never continued in the clear.

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Internal {

// `location` (a Location header, absolute or relative) resolved against the
// URL of the answer that carried it; nullopt when it is not a URL.
[[nodiscard]] std::optional<std::string> ResolveRedirect(std::string_view current, std::string_view location);

// Nullopt when the hop from `current` to `target` (both absolute) may be
// followed for a request first sent to `original`; otherwise why not.
[[nodiscard]] std::optional<std::string> RefuseRedirect(std::string_view original, std::string_view current,
                                                        std::string_view target);

}  // namespace Engine::Internal
