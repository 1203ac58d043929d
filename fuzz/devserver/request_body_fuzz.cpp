// The stand-in server's request bodies: the content service's id -> entity
// tag list arrives as a binary container from any client; every body decodes
// to a list or to nothing.

#include <cstddef>
#include <cstdint>
#include <string>

#include "devserver/lib/vexa_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Harrowdeck::DevServer::VexaService;
    const auto list = VexaService::DecodeRequest(std::string(reinterpret_cast<const char*>(data), size));
    if (list) {
        std::size_t bytes = 0;
        for (const auto& [id, tag] : *list) bytes += id.size() + tag.size();
        if (bytes > size) __builtin_trap();  // nothing is made up from outside the body
    }
    return 0;
}
