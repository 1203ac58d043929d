// The themes catalogue (packaged or downloaded JSON): any text gives a
// catalogue or none with a reason; any crash, sanitizer report or escaping
// exception is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sdk/services/themes/themes_catalog_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto catalog =
        Quillfern::Themes::ThemesCatalogLoader::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!catalog && error.empty()) std::abort();
    return 0;
}
