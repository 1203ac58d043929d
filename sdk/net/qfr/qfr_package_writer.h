#pragma once
// Writes QFR packages: our own packer, used by the data tools and tests.

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/core/result.h"
#include "sdk/net/qfr/qfr_format.h"

namespace Quillfern::QFR {

class QfrPackageWriter {
public:
    // Adds a resource named `name` (hashed with HashValue).
    void AddResource(const std::string& name, std::vector<std::uint8_t> bytes);
    void AddResource(std::uint32_t hash, std::vector<std::uint8_t> bytes);
    void AddCategory(const std::string& name, std::uint16_t count);
    // The package bytes; each resource is gzip-compressed on its own when asked.
    [[nodiscard]] Core::Result<std::vector<std::uint8_t>> Build(QFRDataType type) const;
    [[nodiscard]] Core::Result<void> Write(const std::string& path, QFRDataType type) const;

private:
    struct Entry {
        std::uint32_t hash;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Entry> _resources;
    std::vector<QFRCategoryHeader> _categories;
};

}  // namespace Quillfern::QFR
