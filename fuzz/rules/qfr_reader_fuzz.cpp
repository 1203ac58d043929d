// Every QFR reader over arbitrary package bytes: no crash, no unbounded allocation.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/net/qfr/qfr_package_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quillfern::QFR;
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
    // The lookup key comes from the input itself, so a mutation can make it match an entry as well
    // as miss. It spans bytes 13 to 16, hence the minimum of 17; a 16-byte input uses 0.
    const std::uint32_t probe = size >= 17 ? ReadU32(data + 13) : 0;
    QFRPackageParser full;
    if (full.Initialize(bytes)) {
        std::vector<std::uint8_t> out;
        // Hashes come from the parsed list rather than from the probe, so every listed resource is
        // requested even when the probe matches none.
        for (const auto& h : full.Resources()) (void)full.TryGetResourceBytes(h.hash_name, out);
        (void)full.CategoryCount(probe);
    }
    QuickQfrPackageParser quick;
    if (quick.Initialize(bytes)) (void)quick.ResourceBytes(probe);
    CategoriesOnlyQfrPackageParser categories;
    if (categories.Initialize(bytes)) (void)categories.CategoryCount(probe);
    SingleResourceQfrPackageParser single;
    auto stream = QfrStream::FromBytes(bytes);
    (void)single.Initialize(*stream, probe);
    std::vector<std::uint8_t> out;
    QfrFailMessage fail;
    (void)OptimizedSingleResourceQfrPackageParser::TryGetBytes(bytes.get(), probe, out, fail);
    return 0;
}
