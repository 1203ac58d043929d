#pragma once
// QfrReader: single resources of a package's save file in the QFR format,
// looked up by name hash without loading the whole package. A missing file
// or resource gives nothing silently; every other failure is reported as
// read_exception and gives nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/packages/i_packages_reporter.h"

namespace Quillfern::Events::Core {

class QfrReader {
public:
    explicit QfrReader(std::shared_ptr<IPackagesReporter> reporter) : _reporter(std::move(reporter)) {}

    [[nodiscard]] std::optional<std::vector<std::uint8_t>> GetBytes(std::uint32_t packageType, std::uint32_t packageId,
                                                                    std::uint32_t resourceHash) const;
    // The resource as UTF-8 text; empty when missing.
    [[nodiscard]] std::string GetString(std::uint32_t packageType, std::uint32_t packageId,
                                        std::uint32_t resourceHash) const;

private:
    std::shared_ptr<IPackagesReporter> _reporter;
};

}  // namespace Quillfern::Events::Core
