#pragma once
// The content list of a packed folder ("qfr_content.json", packed as the
// resource "qfr_content"), and the packing of a folder by its content list.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/core/result.h"

namespace Quillfern::QFR {

struct QfrContentData {
    struct Category {
        std::string category;  // folder path relative to the content folder; empty for the root
        int count = 0;         // files in that folder
    };
    struct Resource {
        std::string name;  // the resource name (hashed with HashValue)
        std::string path;  // "/" + the file's path relative to the content folder
    };

    std::string package_name;
    bool compress = true;
    std::vector<Category> categories;
    std::vector<Resource> resources;
};

void to_json(nlohmann::json& j, const QfrContentData::Category& value);
void from_json(const nlohmann::json& j, QfrContentData::Category& value);
void to_json(nlohmann::json& j, const QfrContentData::Resource& value);
void from_json(const nlohmann::json& j, QfrContentData::Resource& value);
void to_json(nlohmann::json& j, const QfrContentData& value);
void from_json(const nlohmann::json& j, QfrContentData& value);

// Packs the files the content list names, read below `dataFolder`, into one
// package at `packagePath`: one resource per entry (each gzip-compressed on
// its own when `compress`), one category record per listed folder. Fails on
// an entry whose path leaves `dataFolder` or whose file cannot be read.
[[nodiscard]] Core::Result<void> PackContent(const QfrContentData& content, const std::filesystem::path& dataFolder,
                                             const std::filesystem::path& packagePath);

}  // namespace Quillfern::QFR
