/*
 * Turns a package type and id into the path of its save file and lets the QFR parser pull one
 * resource out of it by hash. GetString is a text form of GetBytes, so both share the same failure
 * handling.
 */
#include "sdk/events/core/packages/qfr_reader.h"

#include <fmt/format.h>

#include "engine/platform/file_system.h"
#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/net/qfr/qfr_package_parser.h"

namespace Quillfern::Events::Core {

std::optional<std::vector<std::uint8_t>> QfrReader::GetBytes(std::uint32_t packageType, std::uint32_t packageId,
                                                             std::uint32_t resourceHash) const {
    const auto path = PackagesUtils::GetPackagePathSaveFull(packageType, packageId);
    // Tested before parsing so that a package not on disk stays silent instead of becoming a
    // reported parser failure.
    if (!Engine::FileSystem::FileExists(path)) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    QFR::QfrFailMessage failure;
    if (QFR::OptimizedSingleResourceQfrPackageParser::TryGetBytes(path, resourceHash, bytes, failure)) return bytes;
    // An absent resource is an ordinary answer. Other failures are reported under a name such as
    // "package_3_12" for type 3, id 12.
    if (failure.Reason != QFR::QfrFailReason::ResourceNotFound && _reporter) {
        _reporter->GameHandledExceptionInternal(path, ExceptionReason::read_exception,
                                                fmt::format("{0}_{1}_{2}", "package", packageType, packageId),
                                                failure.GetAsStringMessage().value_or(""));
    }
    return std::nullopt;
}

std::string QfrReader::GetString(std::uint32_t packageType, std::uint32_t packageId, std::uint32_t resourceHash) const {
    const auto bytes = GetBytes(packageType, packageId, resourceHash);
    // A missing resource and an empty one look alike here; GetBytes tells them apart.
    if (!bytes) return {};
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace Quillfern::Events::Core
