// Arbitrary bytes as a QFR package through the table readers, the category
// table reader, the single-resource reader and the one-pass reader. Beyond
// no crash and no unbounded allocation, readers that open the same package
// must agree: the same bytes for every resource, the same category counts.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/net/qfr/qfr_category_headers.h"
#include "sdk/net/qfr/qfr_package_parser.h"

namespace {

using namespace Quillfern::QFR;
using Bytes = std::vector<std::uint8_t>;

// Aborts instead of asserting, so a disagreement still ends the run when NDEBUG is defined.
void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = std::make_shared<const Bytes>(data, data + size);

    SimpleQfrPackageParser simple;
    QuickQfrPackageParser quick;
    CategorizedSimpleQfrPackageParser categorizedSimple;
    CategorizedQuickQfrPackageParser categorizedQuick;
    CategoriesOnlyQfrPackageParser categoriesOnly;
    const bool opened = simple.Initialize(bytes);
    // The simple reader's verdict is the reference: the other table readers must accept or refuse
    // the same bytes as it does.
    Check(quick.Initialize(bytes) == opened);
    Check(categorizedSimple.Initialize(bytes) == opened);
    Check(categorizedQuick.Initialize(bytes) == opened);
    Check(categoriesOnly.Initialize(bytes) == opened);

    // The hashes the tables name, read by the full reader where it opens.
    QFRPackageParser full;
    std::vector<std::uint32_t> hashes;
    if (full.Initialize(bytes)) {
        for (const auto& h : full.Resources()) {
            hashes.push_back(h.hash_name);
            // Bounds the work for one input, since each hash goes through all the lookups below;
            // repeated hashes count towards the 64.
            if (hashes.size() == 64) break;
        }
    }
    // The input's own last four bytes serve as one more hash, so lookups also run when the full
    // reader refuses the package. A 17-byte input gives bytes 13 to 16.
    if (size >= 17) hashes.push_back(ReadU32(data + size - 4));

    for (std::uint32_t hash : hashes) {
        // Runs even if the package was refused; a missing resource must then be missing for all
        // four readers.
        const auto fromSimple = simple.ResourceBytes(hash);
        Check(quick.ResourceBytes(hash) == fromSimple);
        Check(categorizedSimple.ResourceBytes(hash) == fromSimple);
        Check(categorizedQuick.ResourceBytes(hash) == fromSimple);
        // This reader must deny every hash, including those the resource table names.
        Check(!categoriesOnly.ContainsHash(hash) && !categoriesOnly.ResourceBytes(hash));

        auto stream = QfrStream::FromBytes(bytes);
        SingleResourceQfrPackageParser single;
        const bool singleOpened = single.Initialize(*stream, hash);
        Bytes onePass;
        QfrFailMessage fail;
        const bool found = OptimizedSingleResourceQfrPackageParser::TryGetBytes(bytes.get(), hash, onePass, fail);
        Check(found == (fail.Reason == QfrFailReason::None));
        // The check runs one way: what the single reader delivers, the one-pass reader must find
        // too, but a one-pass hit alone passes.
        if (singleOpened && single.TryGetResourceBytes()) {
            Check(found && onePass == *single.TryGetResourceBytes());
            if (opened) Check(fromSimple == single.TryGetResourceBytes());
        }
        if (found && opened && fromSimple) Check(onePass == *fromSimple);
    }

    if (opened) {
        const auto& header = simple.Header();
        auto stream = QfrStream::FromBytes(bytes);
        const QfrCategoryHeadersProvider provider(header.categories_count);
        const auto list = provider.ParseHeaders(*stream, Constants::HeaderSize);
        const auto set = provider.ParseHeadersAsHashSet(*stream, Constants::HeaderSize);
        // The set may be smaller because equal entries collapse: three entries, two of them equal,
        // give 3 and 2. The loop below dereferences the list, relying on this check.
        Check(list.has_value() && set.has_value() && set->size() <= list->size());
        for (std::size_t i = 0; i < list->size() && i < 64; ++i) {
            const std::uint32_t hash = (*list)[i].hash_name;
            const int count = categorizedSimple.CategoryCount(hash);
            // A listed category may count 0 resources, but never fewer.
            Check(count >= 0 && categorizedQuick.CategoryCount(hash) == count &&
                  categoriesOnly.CategoryCount(hash) == count);
        }
    }
    return 0;
}
