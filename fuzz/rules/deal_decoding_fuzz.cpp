// Deal bytes and deal texts from outside: decoding fails cleanly or gives cards.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "game/rules/deals/card_data_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Harrowdeck::Core::DealEncoding;
    try {
        (void)DealEncoding::ParseCards(std::vector<std::uint8_t>(data, data + size));
    } catch (const std::out_of_range&) {
    }
    (void)DealEncoding::ParseCards(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
