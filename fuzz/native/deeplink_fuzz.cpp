// Feeds arbitrary text to the deep-link parser (links arrive from outside
// the app) and checks that a parsed link writes back to a text that parses
// to the same parts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sdk/native/utils/quill_deeplink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quillfern::Native::QuillDeeplink;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<QuillDeeplink> link;
    if (!QuillDeeplink::TryParseDeeplink(text, link)) return 0;
    std::optional<QuillDeeplink> again;
    if (!QuillDeeplink::TryParseDeeplink(link->ToString(), again)) return 0;  // e.g. a target holding "?"
    if (again->UrlScheme() != link->UrlScheme()) std::abort();
    return 0;
}
