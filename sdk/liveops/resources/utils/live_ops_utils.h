#pragma once
// LiveOpsUtils: comparison of version stamps and their file-name form.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace LiveOps {

class LiveOpsUtils {
public:
    // Compares two stamps read exactly by `format`: 1 when the new one is
    // later, 0 when equal, -1 when earlier. An empty old stamp gives 1 (0
    // when the new one is empty too); an empty new one gives -1. Throws
    // Quillfern::Core::ArgumentException on "versionOld" / "versionNew" with
    // "versionOld (…) can't be parsed by format …" for a stamp that does not
    // read.
    static int TimeVersionCompare(const std::optional<std::string>& versionOld,
                                  const std::optional<std::string>& versionNew, std::string_view format);
    // The text with every ":" replaced by "_", usable in a file name.
    [[nodiscard]] static std::string ToDateTimeStringNormalized(std::string_view text);
    // Reads `text` exactly by a pattern of "yyyy", "MM", "dd", "HH", "mm",
    // "ss" and literal characters (such as "yyyy-MM-ddTHH:mm:ssZ"); nullopt
    // when it does not match or spells no valid date.
    [[nodiscard]] static std::optional<Engine::DateTime> ParseExact(std::string_view text, std::string_view format);
};

}  // namespace LiveOps
